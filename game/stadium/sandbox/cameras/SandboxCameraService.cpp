/*
 * Chooses which virtual camera shows the current character and layers the boost and stab effects
 * on top. Each update looks for zones around the character, switches between the live zone, the
 * remembered priority zone and the default camera, and then points the cameras in use at the
 * character. m_PreviousZoneCamera holds the live ordinary zone and m_PriorityCameraZone the last
 * priority zone touched; both persist between updates. The effects don't choose cameras: they
 * write offsets into the handlers of whatever cameras the brain is showing or blending.
 */
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"

#include <algorithm>
#include <span>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/CameraOffset.h"
#include "engine/rig/VirtualCameraBase.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/cameras/CameraDownScaler.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"
#include "game/stadium/sandbox/cameras/VirtualCameraHandler.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"

namespace KOVA {

namespace {

// The zones are looked up in a sphere of this radius around the character.
constexpr float kZoneQueryRadius = 1.0f;

/// The tier manager's low-memory verdict, as it hands it to the sandbox.
bool LowMemoryDevice() { return Culling::LODHelper::IsLowEnd(); }

}  // namespace

SandboxCameraService::SandboxCameraService() = default;

SandboxCameraService::~SandboxCameraService() = default;

void SandboxCameraService::Initialize() {
    BaseCameraService::Initialize();
    m_CharacterService = Services::Locator::Get<Characters::CharacterService>();
    Engine::Camera* main = m_MainCamera.get();
    // The check for an existing scaler keeps a repeated Initialize from adding a second one to the
    // same camera.
    if (main != nullptr && LowMemoryDevice() && main->gameObject()->GetComponent<CameraDownScaler>() == nullptr)
        main->gameObject()->AddComponent<CameraDownScaler>();
}

void SandboxCameraService::CleanUp() {
    BaseCameraService::CleanUp();
    m_Colliders.fill(nullptr);
    m_CharacterService.reset();
}

void SandboxCameraService::UpdateService(float deltaTime) {
    // Zones come first, so a camera switch is requested before the stab timer and the offset ratio
    // are advanced.
    UpdateSandboxCamera();
    m_StabTimer.UpdateTimer(deltaTime);
    UpdateWorldSpaceCameraOffsetRatio();
}

// --- Zones ------------------------------------------------------------------

void SandboxCameraService::RegisterCameraZone(Zones::CameraZone* zone) {
    if (zone == nullptr) return;
    // Registering the same zone twice keeps one entry, but still refreshes its targets below.
    if (std::none_of(m_RegisteredCameraZones.begin(), m_RegisteredCameraZones.end(),
                     [zone](const auto& registered) { return registered.get() == zone; }))
        m_RegisteredCameraZones.emplace_back(zone);
    const Characters::CharacterService* characters = m_CharacterService.get();
    // A zone can register before Initialize has stored the character service, so it is looked up
    // directly in that case.
    if (characters == nullptr) characters = Services::Locator::Get<Characters::CharacterService>();
    const Characters::Character* character = characters != nullptr ? characters->CurrentCharacter() : nullptr;
    if (character != nullptr) {
        zone->SetFollowAtTarget(character->LookAtAnchor());
        zone->SetLookAtTarget(character->LookAtAnchor());
    }
}

void SandboxCameraService::UnregisterCameraZone(Zones::CameraZone* zone) {
    // Also drops entries whose zone reads as null, so the list doesn't gather dead references.
    std::erase_if(m_RegisteredCameraZones,
                  [zone](const auto& registered) { return registered.get() == zone || registered.get() == nullptr; });
}

// Runs the whole camera choice for one frame. Without a current character nothing is switched, and
// the last choice stays in place. The order matters: the live zone is validated first, because the
// default camera, the tie rule and the final switch all depend on whether one is still live.
void SandboxCameraService::UpdateSandboxCamera() {
    const Characters::CharacterService* characters = m_CharacterService.get();
    Characters::Character* character = characters != nullptr ? characters->CurrentCharacter() : nullptr;
    if (character != nullptr) {
        Zones::CameraZone* live = m_PreviousZoneCamera.get();
        // 1. A live zone that was switched off hands the view back.
        if (live != nullptr && !live->IsEnabled()) {
            SetVirtualCameraActive(live, false);
            live->SetIsInUse(false);
            m_PreviousZoneCamera.reset();
            live = nullptr;
        }
        // 2. The configured default camera.
        if (m_DefaultVirtualCamera.get() != m_CurrentDefaultVirtualCamera.get()) {
            SetVirtualCameraActive(m_CurrentDefaultVirtualCamera.get(), false);
            // While a zone is live the new default is only recorded; it gets switched on later,
            // when no zone is left.
            if (live == nullptr) SetVirtualCameraActive(m_DefaultVirtualCamera.get(), true);
            m_CurrentDefaultVirtualCamera = m_DefaultVirtualCamera.get();
        }
        // 3, 4. The zones around the character.
        const int count =
            Engine::Physics::OverlapSphereNonAlloc(character->transform()->position(), kZoneQueryRadius, m_Colliders,
                                                   LayerConstants::LayerMasks().CAMERA_ZONE_DETECTION);
        Zones::CameraZone* best = nullptr;
        bool liveIsCandidate = false;
        for (int i = 0; i < count; ++i) {
            const Engine::Collider* collider = m_Colliders[static_cast<std::size_t>(i)];
            Zones::CameraZone* zone =
                collider != nullptr ? collider->gameObject()->GetComponent<Zones::CameraZone>() : nullptr;
            // The collider's own object must carry the zone component; other hits are ignored.
            if (zone == nullptr || !zone->IsEnabled()) continue;
            if (auto* priorityZone = dynamic_cast<Zones::PriorityCameraZone*>(zone)) {
                Zones::CameraZone* remembered = m_PriorityCameraZone.get();
                // Only one priority zone is remembered. Touching a different one drops the former
                // camera to priority 0 at once, so the two don't compete.
                if (remembered != nullptr && remembered != priorityZone && remembered->VirtualCamera() != nullptr)
                    remembered->VirtualCamera()->SetPriority(NO_PRIORITY);
                m_PriorityCameraZone = priorityZone;
                // Priority zones never enter the contest for best. They serve as a replacement for
                // the default camera, which is why they persist after the character has left them.
                continue;
            }
            if (zone == live) liveIsCandidate = true;
            // The strict comparison keeps the first of several equal zones in the order the query
            // returned them.
            if (best == nullptr || zone->Priority() > best->Priority()) best = zone;
        }
        // 5. Ties keep the live zone.
        Zones::CameraZone* result = best;
        // Keeps the view from flickering between overlapping zones. With the live zone at 20,
        // another at 20 doesn't take over, but one at 30 does. If liveIsCandidate is true, best
        // can't be null, since the live zone itself went through the comparison above.
        if (liveIsCandidate && !(best->Priority() > live->Priority())) result = live;
        // 6.
        if (live != nullptr && live != result) live->SetIsInUse(false);
        if (result != nullptr) result->SetIsInUse(true);
        // 7.
        if (result == nullptr) {
            // The character stands in no ordinary zone: the live one is released and the fallback
            // camera takes over. This branch repeats each frame until a zone is found.
            if (live != nullptr) SetVirtualCameraActive(live, false);
            m_PreviousZoneCamera.reset();
            EnableDefaultOrPriorityVirtualCamera(true);
        } else if (result != live) {
            // A new zone takes over: the fallback and the old zone are switched off before the new
            // camera is switched on. When the result is the live zone, neither branch runs and no
            // camera is switched.
            EnableDefaultOrPriorityVirtualCamera(false);
            if (live != nullptr) SetVirtualCameraActive(live, false);
            m_PreviousZoneCamera = result;
            SetVirtualCameraActive(result, true);
        }
        // 8. Every camera in use watches the character.
        Engine::Transform* anchor = character->LookAtAnchor();
        // Set again each frame, so a change of the current character reaches the cameras without
        // further notice.
        if (Engine::Rig::VirtualCameraBase* camera = m_CurrentDefaultVirtualCamera.get()) {
            camera->SetLookAt(anchor);
            camera->SetFollow(anchor);
        }
        if (Zones::CameraZone* zone = m_PreviousZoneCamera.get()) {
            zone->SetLookAtTarget(anchor);
            zone->SetFollowAtTarget(anchor);
        }
        // 9.
        UpdateBoostFOVOffset();
    }
    // The buffer is a member reused by each query; clearing it leaves no collider pointers behind
    // between frames.
    m_Colliders.fill(nullptr);
}

// Switches the fallback view, used when no ordinary zone is live. A remembered priority zone takes
// the place of the default camera. The configured default is switched off first in either case,
// and comes back on only when active is true and no priority zone is remembered.
void SandboxCameraService::EnableDefaultOrPriorityVirtualCamera(bool active) {
    SetVirtualCameraActive(m_DefaultVirtualCamera.get(), false);
    Zones::CameraZone* priorityZone = m_PriorityCameraZone.get();
    if (priorityZone == nullptr) {
        SetVirtualCameraActive(m_CurrentDefaultVirtualCamera.get(), active);
        return;
    }
    SetVirtualCameraActive(priorityZone, active);
    // Held at 0 even when active is true, so the default can't outrank the priority zone's camera.
    if (Engine::Rig::VirtualCameraBase* camera = m_CurrentDefaultVirtualCamera.get()) camera->SetPriority(NO_PRIORITY);
}

// --- Boost field of view, stab and screen offset ----------------------------

void SandboxCameraService::UpdateBoostFOVOffset() {
    float target = 0.0f;
    const Characters::CharacterService* characters = m_CharacterService.get();
    const Characters::Character* character = characters != nullptr ? characters->CurrentCharacter() : nullptr;
    if (const auto* speed = character != nullptr
                                ? character->GetCharacterController<Characters::CharacterSpeedController>()
                                : nullptr) {
        const float s = speed->NormalizedSpeed();
        const float b = speed->MaxNormalizedBoost();
        // A maximum boost of exactly 1 leaves no range to divide by; the target then stays 0.
        if (b != 1.0f) {
            const float r = (s - 1.0f) / (b - 1.0f);
            target = r < 0.0f ? 0.0f : r > 1.0f ? MAX_FOV_OFFSET : MAX_FOV_OFFSET * r;
        }
    }
    // m_FOVVelocity carries the damping's momentum from frame to frame, so it must be neither
    // reset nor shared with another value.
    m_CurrentFOVOffset = Engine::Mathf::SmoothDamp(m_CurrentFOVOffset, target, m_FOVVelocity, FOV_SMOOTH_DAMP_TIME,
                                                   Engine::Mathf::Infinity, Engine::Time::deltaTime());
    // During a blend both cameras get the same offset, so the boost carries through the
    // transition. Handlers without a lens extension are skipped.
    for (VirtualCameraHandler* handler : GetCurrentCameraHandlers())
        if (Utilities::FramerigLensOffset* lens = handler != nullptr ? handler->LensOffset() : nullptr)
            lens->m_Offset.FieldOfView = m_CurrentFOVOffset;
}

void SandboxCameraService::TriggerCameraStab() {
    // The callbacks are attached at each trigger because OnCameraStabDone removes them.
    m_StabTimer.OnUpdate = [this] { UpdateCameraStab(); };
    m_StabTimer.OnDone = [this] { OnCameraStabDone(); };
    m_StabTimer.Start(m_CameraStabDuration);
}

void SandboxCameraService::UpdateCameraStab() {
    // Moves the camera along the up axis by curve times intensity: a curve value of 0.5 with
    // intensity 2 gives an offset of 1.
    const Engine::Vector3 offset =
        Engine::Vector3::up * (m_CameraStabCurve.Evaluate(m_StabTimer.Ratio()) * m_CameraStabIntensity);
    for (VirtualCameraHandler* handler : GetCurrentCameraHandlers())
        if (Engine::Rig::CameraOffset* cameraOffset = handler != nullptr ? handler->CameraOffset() : nullptr)
            cameraOffset->m_Offset = offset;
}

void SandboxCameraService::OnCameraStabDone() {
    // Applies the curve once more at the timer's final ratio, so the offset ends on the curve's
    // last value rather than on that of the previous frame.
    UpdateCameraStab();
    m_StabTimer.OnUpdate = nullptr;
    m_StabTimer.OnDone = nullptr;
}

// Only constrains the ratio and doesn't compute it: x and z are clamped to the shared limits and y
// is forced to 0. With no character, or with the screen offset off, the stored ratio is discarded.
void SandboxCameraService::UpdateWorldSpaceCameraOffsetRatio() {
    const Characters::CharacterService* characters = m_CharacterService.get();
    const Characters::Character* character = characters != nullptr ? characters->CurrentCharacter() : nullptr;
    if (character == nullptr || !m_ApplyScreenOffset) {
        m_WorldSpaceCameraOffsetRatio = Engine::Vector3::zero;
        return;
    }
    m_WorldSpaceCameraOffsetRatio = {std::clamp(m_WorldSpaceCameraOffsetRatio.x, WORLD_SPACE_CAMERA_OFFSET_RATIO_MIN,
                                                WORLD_SPACE_CAMERA_OFFSET_RATIO_MAX),
                                     0.0f,
                                     std::clamp(m_WorldSpaceCameraOffsetRatio.z, WORLD_SPACE_CAMERA_OFFSET_RATIO_MIN,
                                                WORLD_SPACE_CAMERA_OFFSET_RATIO_MAX)};
}

void SandboxCameraService::ResetBrain() {
    if (Engine::Rig::CameraBrain* brain = m_FramerigBrain.get()) {
        // The brain ends up enabled whatever its state was before; a missing brain is ignored.
        brain->setEnabled(false);
        brain->setEnabled(true);
    }
}

void SandboxCameraService::DescribeFields(Engine::FieldTable<SandboxCameraService>& fields) {
    // Only the anchor and the stab's tuning are described; zones, timers and damping state are
    // built at runtime.
    fields.Field("m_VirtualCamerasAnchor", &SandboxCameraService::m_VirtualCamerasAnchor);
    fields.Field("m_CameraStabCurve", &SandboxCameraService::m_CameraStabCurve);
    fields.Field("m_CameraStabIntensity", &SandboxCameraService::m_CameraStabIntensity);
    fields.Field("m_CameraStabDuration", &SandboxCameraService::m_CameraStabDuration);
}

}  // namespace KOVA
