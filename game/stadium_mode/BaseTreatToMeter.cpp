/*
 * Moves an object out of the 3D view into the interface camera's space and flies it to a target
 * along a randomly chosen path. TriggerBehavior does the whole set-up in one call, then
 * UpdateBehaviour advances the path and calls OnTreatReachedMeter once it is done. m_CurrentPath
 * links the two: while it is null, updates do nothing here. The subclass's arrival code is
 * expected to call CleanUpPath, or a finished path would report arrival on every update.
 */
#include "game/stadium_mode/BaseTreatToMeter.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/extensions/IListExtensions.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"

namespace RXN::WorldObjects {

void BaseTreatToMeter::DescribeFields(Engine::FieldTable<BaseTreatToMeter>& fields) {
    fields.Field("m_TriggerOnActivate", &BaseTreatToMeter::m_TriggerOnActivate);
    fields.Field("m_PathsToMeter", &BaseTreatToMeter::m_PathsToMeter);
    fields.Field("m_TreatToMeterSFX", &BaseTreatToMeter::m_TreatToMeterSFX);
    fields.Field("m_AudioClipOverrides", &BaseTreatToMeter::m_AudioClipOverrides);
}

// By default activation starts the flight; with the flag off, the flight waits for a call to
// TriggerBehavior.
void BaseTreatToMeter::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void BaseTreatToMeter::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    Engine::Transform* toMove = ToMove();
    // Nothing to move means no flight, no sound and no arrival call.
    if (toMove == nullptr) return;
    const Engine::Camera* worldCamera = GetMainCamera();
    const Engine::Camera* interfaceCamera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                                ? nullptr
                                                : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    const Engine::Vector3 target = GetTreatTarget();
    Engine::Vector3 start = toMove->position();
    // Both cameras are needed for the conversion. If one is missing, the object keeps its position
    // and rotation, but is still scaled, moved to the UI layer and flown from where it stands.
    if (worldCamera != nullptr && interfaceCamera != nullptr) {
        // The same spot on screen, at the depth of the meter.
        start = interfaceCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(toMove->position()));
        // The converted point carries a depth that comes from the world camera, so it is replaced
        // to keep the flight level with the target.
        start.z = target.z;
        toMove->setPosition(start);
        // The same apparent orientation: the directions as the 3D camera sees them, seen by the interface camera.
        const Engine::Transform* from = worldCamera->transform();
        const Engine::Transform* to = interfaceCamera->transform();
        // An object facing exactly along the world camera's forward ends up facing along the
        // interface camera's forward, however the two cameras are turned.
        const Engine::Vector3 forward = to->TransformDirection(from->InverseTransformDirection(toMove->forward()));
        const Engine::Vector3 up = to->TransformDirection(from->InverseTransformDirection(toMove->up()));
        toMove->setRotation(Engine::Quaternion::LookRotation(forward, up));
    }
    // The factor multiplies the scale the object has now: 0.5 with the default factor of 100
    // becomes 50.
    toMove->setLocalScale(toMove->localScale() * WorldToUIScale());
    Tamsel::Extensions::SceneNodeExtensions::SetLayer(toMove->gameObject(), KOVA::LayerConstants::LayerNames::UI, true);
    if (Engine::TrailRenderer* trail = TrailRenderer()) trail->setEnabled(true);
    if (Engine::ParticleSystem* particles = TrailParticles()) particles->gameObject()->SetActive(true);
    // Reset first, so that with an empty path list the test at the end sees null and not the path
    // of an earlier flight.
    m_CurrentPath = nullptr;
    if (!m_PathsToMeter.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(m_PathsToMeter.size()));
        // This points into the vector itself, so PathsToMeter must not be resized or reassigned
        // during a flight.
        m_CurrentPath = &m_PathsToMeter[static_cast<std::size_t>(index)];
        m_CurrentPath->Initialize(start, target, toMove, UITarget(), false, false);
    }
    PlaySFX();
    // The hook runs before the arrival call below, so a subclass sees trigger and arrival in that
    // order even without a path.
    OnPostTrigger();
    if (m_CurrentPath == nullptr) OnTreatReachedMeter();  // no path to fly: arrived at once
}

void BaseTreatToMeter::UpdateBehaviour(float deltaTime) {
    WorldObjectBehavior::UpdateBehaviour(deltaTime);
    KOVA::Utilities::PathLerp* path = m_CurrentPath;
    if (path == nullptr || !path->IsInitialized()) return;
    path->UpdatePosition(deltaTime);
    if (path->IsDone()) OnTreatReachedMeter();
}

// Can be called with no path in flight; it then changes nothing.
void BaseTreatToMeter::CleanUpPath() {
    if (m_CurrentPath != nullptr) m_CurrentPath->CleanUp();
    m_CurrentPath = nullptr;
}

// Overrides replace the normal sounds as a whole and are not mixed with them. A clip that is
// already playing is not started again, so several objects collected together do not stack the
// same sound.
void BaseTreatToMeter::PlaySFX() {
    const auto& clips = m_AudioClipOverrides.empty() ? m_TreatToMeterSFX : m_AudioClipOverrides;
    if (clips.empty()) return;
    const std::shared_ptr<Engine::AudioClip> clip = Tamsel::Extensions::IListExtensions::GetRandom(clips);
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (clip && audio != nullptr && !audio->IsSFXPlaying(clip)) audio->PlaySFX(clip);
}

}  // namespace RXN::WorldObjects
