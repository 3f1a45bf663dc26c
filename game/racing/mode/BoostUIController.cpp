/*
 * Runs one boost button from a single timeline director: apart from a snap hide, its content
 * changes by playing a sequence asset, and OnDirectorStopped picks the next step from the asset
 * that ended. A collected pickup snaps the content away, swaps the icon and plays the collect
 * sequence, whose end enables the button and starts the idle loop. A tap that is accepted uses the
 * pickup and plays the hide sequence. Init has to come first, because it supplies the vehicle, the
 * race context, the face material and the two callbacks that CleanUp removes. ShowButton and
 * HideButton work on whole game objects, separately from the content.
 */
#include "game/racing/mode/BoostUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

void BoostUIController::PickupItemVisualData::SetActiveStatus(eVehiclePowerupPickupType type) const {
    // Inactive visuals are switched off by the same call, so running this over the whole list with
    // one type leaves just the matching entries on.
    if (Engine::GameObject* visual = m_VisualObject.get()) visual->SetActive(type == m_PickupType);
}

void BoostUIController::PickupItemVisualData::DescribeFields(Engine::FieldTable<PickupItemVisualData>& f) {
    f.Field("m_VisualObject", &PickupItemVisualData::m_VisualObject);
    f.Field("m_PickupType", &PickupItemVisualData::m_PickupType);
}

void BoostUIController::Init(VehicleContext* vehicleContext) {
    // A null context leaves the vehicle empty; HeldPickup then returns NONE, ShowButton returns at
    // once and taps are ignored.
    m_Vehicle = vehicleContext != nullptr ? vehicleContext->Vehicle() : nullptr;
    m_RacingModeContext = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
    if (UI::UIButton* button = m_BoostUIButton.get())
        button->ButtonFiredResponse.Add({this, &BoostUIController::OnBoostButtonFire});
    Engine::MeshRenderer* face = m_BoostButtonRenderer.get();
    // A repeated Init keeps the copy it already has; without this test it would duplicate the
    // duplicate, as the face's shared material is by then the copy.
    if (face != nullptr && !m_BoostButtonDuplicatedMaterial) {
        MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
        if (duplicator != nullptr && face->sharedMaterial()) {
            // The instance ID keeps two faces with the same object name in different groups: name
            // "Face" with ID 42 gives "Face42". CleanUp deletes the group by this same string, so
            // it is stored, not rebuilt.
            m_MaterialGroupId = std::string(face->gameObject()->name()).append(std::to_string(face->GetInstanceID()));
            m_BoostButtonDuplicatedMaterial = duplicator->DuplicateMaterial(face->sharedMaterial(), m_MaterialGroupId);
            face->setSharedMaterial(m_BoostButtonDuplicatedMaterial);
        } else {
            // On this path the group id stays empty, which is how CleanUp knows there is no
            // duplicator group to delete.
            m_BoostButtonDuplicatedMaterial = face->material();
        }
        // The wavelength is read once and cached. UpdateUIElements scrolls by the cached value, so
        // a later change to z in the material does not alter the scrolling until the material is
        // set up again.
        if (m_BoostButtonDuplicatedMaterial)
            m_BoostButtonWaveWavelength = m_BoostButtonDuplicatedMaterial->GetVector(BOOST_BUTTON_CLIP_HEIGHT_NAME).z;
    }
    if (Engine::Director* director = m_TimelineDirector.get())
        director->stopped.Add({this, &BoostUIController::OnDirectorStopped});
    // Comes after the material is set up, because the snap hide also resets the fill, and
    // UpdateFillingRatio does nothing without a material.
    HideButtonContent(true);
}

void BoostUIController::UpdateUIElements(float deltaTime) {
    if (Engine::Material* material = m_BoostButtonDuplicatedMaterial.get()) {
        // The whole vector is read, one component changed and the vector written back, so the fill
        // height that UpdateFillingRatio keeps in x survives the scroll.
        Engine::Vector4 wave = material->GetVector(BOOST_BUTTON_CLIP_HEIGHT_NAME);
        const float lambda = m_BoostButtonWaveWavelength;
        if (lambda > 0.0f) {
            // Moves the phase back by one wavelength per m_ClipWaveAnimPerWaveDuration seconds and
            // wraps it into 0..lambda. With lambda 80, a duration of 1 and a delta of 0.25 the
            // step is 20, so a phase of 10 goes to -10 and wraps to 70. The wrap keeps the number
            // small however long the button is up.
            wave.w = Engine::Mathf::Repeat(wave.w - deltaTime / m_ClipWaveAnimPerWaveDuration * lambda, lambda);
            material->SetVector(BOOST_BUTTON_CLIP_HEIGHT_NAME, wave);
        }
    }
    const Engine::Director* director = m_TimelineDirector.get();
    Engine::Transform* icon = m_PickupAnimationAnchor.get();
    // The icon is driven from here only during the collect sequence. The last test matters when
    // both the director's asset and the field are null, since those would compare equal.
    if (director == nullptr || icon == nullptr || !director->isPlaying() ||
        director->playableAsset() != m_PickupShowPlayableAsset || !m_PickupShowPlayableAsset)
        return;
    // Scales the recorded start offset down to the parent's origin: a start x of 200 gives 150 at
    // progress 0.25 and 0 at progress 1. X and Y have their own progress, so the path can curve,
    // and the clamp stops an overshooting curve from carrying the icon past either end.
    icon->setLocalPosition({m_ShowPickupMovementStartPositionX * (1.0f - std::clamp(m_PickupShowMovementX, 0.0f, 1.0f)),
                            m_ShowPickupMovementStartPositionY * (1.0f - std::clamp(m_PickupShowMovementY, 0.0f, 1.0f)),
                            0.0f});
}

void BoostUIController::SwitchVisuals(eVehiclePowerupPickupType type) {
    m_CurrentPickupType = type;
    for (const PickupItemVisualData& visual : m_PickupItemVisualDatas) visual.SetActiveStatus(type);
    // Clears any rotation left on this transform, so a new icon does not begin at the old one's
    // angle.
    if (Engine::Transform* idle = m_IdleRotationTransform.get()) idle->setLocalRotation(Engine::Quaternion::identity);
}

void BoostUIController::OnPickupCollected(eVehiclePowerupPickupType pickupType) {
    m_CurrentPickupType = pickupType;
    // Hides the old content before the icon changes, so the swap is not seen. The steps after it
    // also depend on order: SwitchVisuals and the start position must be done before the sequence
    // begins.
    HideButtonContent(true);
    SwitchVisuals(pickupType);
    Engine::Transform* icon = m_PickupAnimationAnchor.get();
    if (const Engine::Transform* start = m_PickupAnchorStartPosition.get(); icon != nullptr && start != nullptr) {
        // Placing the icon in world space and reading it back as local converts the start marker
        // into the space of the icon's parent, which is the space UpdateUIElements writes in. Only
        // x and y are kept, since the flight sets z to 0. If either transform is missing, the
        // earlier start values stay.
        icon->setPosition(start->position());
        m_ShowPickupMovementStartPositionX = icon->localPosition().x;
        m_ShowPickupMovementStartPositionY = icon->localPosition().y;
    }
    ShowButtonContent(true);
}

void BoostUIController::Play(const std::shared_ptr<Engine::SequenceAsset>& asset, bool loop) {
    Engine::Director* director = m_TimelineDirector.get();
    // With no director or no asset nothing is started, so callers need not check for an unset
    // sequence.
    if (director == nullptr || !asset) return;
    // A sequence that does not loop ends by itself, and that ending is what OnDirectorStopped
    // waits for; looping is used for the idle content, which has to last until something else is
    // played.
    director->Play(asset, loop ? Engine::DirectorWrapMode::Loop : Engine::DirectorWrapMode::None);
}

Engine::Animator* BoostUIController::GetCurrentPickupAnimator() const {
    switch (m_CurrentPickupType) {
        case eVehiclePowerupPickupType::NITRO:
            return m_NitroAnimator.get();
        case eVehiclePowerupPickupType::OIL:
            return m_OilAnimator.get();
        case eVehiclePowerupPickupType::QUAKE:
            return m_ShockwaveAnimator.get();
        case eVehiclePowerupPickupType::SHIELD:
            return m_ShieldAnimator.get();
        case eVehiclePowerupPickupType::ROCKET:
            return m_RocketAnimator.get();
        default:
            // NONE and types without an animator end up here, and ShowButtonContent then binds the
            // track to null.
            return nullptr;
    }
}

void BoostUIController::ShowButtonContent(bool playFullPickupAnimation) {
    if (!playFullPickupAnimation) {
        // The short variant needs no binding, as it has no flying icon; ShowButton and EnableBoost
        // use it for a pickup the car already holds.
        Play(m_ShowPlayableAsset, false);
        return;
    }
    Engine::Director* director = m_TimelineDirector.get();
    if (director == nullptr || !m_PickupShowPlayableAsset) return;
    // The asset is set before Bind so that the track name is looked up in the collect sequence and
    // not in whichever sequence ran last. The animator depends on m_CurrentPickupType, so that
    // must already be up to date.
    director->setPlayableAsset(m_PickupShowPlayableAsset);
    director->Bind(PICKUP_ANIMATION_TRACK, GetCurrentPickupAnimator());
    Play(m_PickupShowPlayableAsset, false);
}

void BoostUIController::HideButtonContent(bool snap) {
    if (!snap) {
        Play(m_HidePlayableAsset, false);
        return;
    }
    // The scale is ignored because content may be at zero scale while hidden, and a scaled range
    // would then shrink to 0..0. Unscaled, a ratio of 1 gives the full height of 100.
    UpdateFillingRatio(1.0f, true);
    for (const Engine::Ref<Engine::Transform>& scaling : m_ScalingVisualTransforms)
        if (Engine::Transform* t = scaling.get()) t->setLocalScale(Engine::Vector3::zero);
    // This class never sets these scales to anything but zero, so making the content visible again
    // is up to the sequences played later.
    if (Engine::Transform* container = m_ButtonContainer.get()) container->setLocalScale(Engine::Vector3::zero);
    if (Engine::ParticleSystem* trail = m_CircularTrailParticles.get()) trail->Stop();
}

void BoostUIController::IdleButtonContent() { Play(m_IdlePlayableAsset, true); }

void BoostUIController::OnDirectorStopped(Engine::Director* director) {
    if (director == nullptr) return;
    const std::shared_ptr<Engine::SequenceAsset>& asset = director->playableAsset();
    if (!asset) return;
    // Assets are told apart by pointer, so show, hide and idle need to be separate asset objects.
    // The idle asset matches neither branch, and its stopping has no effect.
    if (asset == m_ShowPlayableAsset || asset == m_PickupShowPlayableAsset) {
        if (UI::UIButton* button = m_BoostUIButton.get()) button->SetEnabled(true);
        if (Engine::ParticleSystem* trail = m_CircularTrailParticles.get()) trail->Play();
        IdleButtonContent();
    } else if (asset == m_HidePlayableAsset) {
        if (Engine::ParticleSystem* trail = m_CircularTrailParticles.get()) trail->Stop();
        // Refills once the hide sequence is over, so the next show starts from a full button and
        // the jump is not visible during the animation.
        UpdateFillingRatio(1.0f, true);
    }
}

void BoostUIController::UpdateFillingRatio(float ratio, bool ignoreCurrentScale) {
    Engine::Material* material = m_BoostButtonDuplicatedMaterial.get();
    const Engine::MeshRenderer* face = m_BoostButtonRenderer.get();
    if (material == nullptr || face == nullptr) return;
    // The wave centre is a world position, refreshed with each fill change; moving the face alone
    // does not update it.
    const Engine::Vector3 centre = face->transform()->position();
    material->SetVector(BOOST_BUTTON_WAVE_CENTER_NAME, {centre.x, centre.y, centre.z, 0.0f});
    float min = BOOST_BUTTON_CLIP_HEIGHT_MIN_DEFAULT;
    float max = BOOST_BOTTON_CLIP_HEIGHT_MAX_DEFAULT;
    // The default range of -80..100 is for a face at scale 1. At a world scale of 0.5 it becomes
    // -40..50.
    if (!ignoreCurrentScale) {
        const float scale = face->transform()->lossyScale().y;
        min *= scale;
        max *= scale;
    }
    Engine::Vector4 wave = material->GetVector(BOOST_BUTTON_CLIP_HEIGHT_NAME);
    // Linear between the two ends: unscaled, a ratio of 0.5 gives -80 + 0.5 * 180 = 10. Ratios
    // outside 0..1 are clamped to the ends.
    wave.x = min + std::clamp(ratio, 0.0f, 1.0f) * (max - min);
    material->SetVector(BOOST_BUTTON_CLIP_HEIGHT_NAME, wave);
}

// Asks the car, while m_CurrentPickupType is what the button last displayed. The two can differ,
// for instance after a use, and ShowButton brings them together.
eVehiclePowerupPickupType BoostUIController::HeldPickup() const {
    const VehicleComponent* car = m_Vehicle.get();
    const VehiclePickupHandler* pickups = car != nullptr ? car->PickupHandler() : nullptr;
    return pickups != nullptr ? pickups->CurrentPickup() : eVehiclePowerupPickupType::NONE;
}

void BoostUIController::OnBoostButtonFire() {
    const RacingModeContext* race = m_RacingModeContext.get();
    // A tap refused here or by CanUsePickUp changes nothing, so the button stays up and can be
    // tapped again.
    if (race == nullptr || race->RaceStateId() != eRacingModeStateID::PLAY) return;
    const VehicleComponent* car = m_Vehicle.get();
    VehiclePickupHandler* pickups = car != nullptr ? car->PickupHandler() : nullptr;
    if (pickups == nullptr || !pickups->CanUsePickUp()) return;
    pickups->UsePickup(-1.0f);
    // Turns the button off at once and not at the end of the hide sequence, so the animation does
    // not leave time for a second tap.
    DisableBoost();
}

void BoostUIController::ShowButton() {
    if (!m_Vehicle) return;
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(true);
    if (UI::UIButton* button = m_BoostUIButton.get()) button->gameObject()->SetActive(true);
    const eVehiclePowerupPickupType held = HeldPickup();
    if (held != eVehiclePowerupPickupType::NONE) {
        // Catches a pickup that changed without going through OnPickupCollected, which would
        // otherwise show the old icon.
        if (held != m_CurrentPickupType) SwitchVisuals(held);
        // An interrupted sequence is resumed below from where it was; playing the show sequence
        // here as well would replace it.
        if (!m_TimelineWasPlaying) ShowButtonContent(false);
    }
    if (m_TimelineWasPlaying) {
        if (Engine::Director* director = m_TimelineDirector.get()) director->Resume();
        // Cleared so that another ShowButton without a HideButton between them does not resume
        // again.
        m_TimelineWasPlaying = false;
    }
}

void BoostUIController::HideButton() {
    const Engine::Director* director = m_TimelineDirector.get();
    // Read before the objects are switched off, because deactivating them could itself stop a
    // director placed under them.
    m_TimelineWasPlaying = director != nullptr && director->isPlaying();
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(false);
    if (UI::UIButton* button = m_BoostUIButton.get()) button->gameObject()->SetActive(false);
}

bool BoostUIController::IsShown() const {
    const Engine::GameObject* container = m_VisualContainer.get();
    const UI::UIButton* button = m_BoostUIButton.get();
    // Looks at the objects' own active flags, so an inactive parent does not make this false.
    // Content that is merely scaled to zero also still counts as shown.
    return container != nullptr && button != nullptr && container->activeSelf() && button->gameObject()->activeSelf();
}

void BoostUIController::SetButtonEnable(bool enable) {
    if (UI::UIButton* button = m_BoostUIButton.get())
        button->SetEnabled(enable && HeldPickup() != eVehiclePowerupPickupType::NONE);
}

// Unlike SetButtonEnable, this does not check for a held pickup, and the button is on before the
// show sequence has finished.
void BoostUIController::EnableBoost() {
    if (UI::UIButton* button = m_BoostUIButton.get()) button->SetEnabled(true);
    ShowButtonContent(false);
}

// Leaves m_CurrentPickupType as it was, so CurrentPickupType keeps reporting the last displayed
// type after a use.
void BoostUIController::DisableBoost() {
    if (UI::UIButton* button = m_BoostUIButton.get()) button->SetEnabled(false);
    HideButtonContent(false);
}

void BoostUIController::PlayPickupExplosionParticles() {
    const RacingModeContext* race = m_RacingModeContext.get();
    // The vignette goes to the camera that belongs to this button's vehicle; with no race or no
    // such camera nothing is shown.
    if (RacingModeCameraController* camera =
            race != nullptr ? race->GetRacingCameraControllerByVehicle(m_Vehicle.get()) : nullptr)
        camera->ShowTrackEffectVignette(RacingModeCameraController::eTrackEffectVignette::PICKUP_EXPLOSION);
}

void BoostUIController::PlayPickupImplosionParticles() {
    const RacingModeContext* race = m_RacingModeContext.get();
    if (RacingModeCameraController* camera =
            race != nullptr ? race->GetRacingCameraControllerByVehicle(m_Vehicle.get()) : nullptr)
        camera->ShowTrackEffectVignette(RacingModeCameraController::eTrackEffectVignette::PICKUP_IMPLOSION);
}

void BoostUIController::PlayPickUpToUISFX() {
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::COLLECT_PICK_UP_UI,
                                                  m_Vehicle.get());
}

void BoostUIController::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                 const Engine::Marker& marker) {
    // The marker names in the sequence must match these strings exactly. Any other marker is
    // ignored without a message, so renaming one here or in the asset silently drops its effect.
    if (marker.name == "PlayPickupExplosionParticles")
        PlayPickupExplosionParticles();
    else if (marker.name == "PlayPickupImplosionParticles")
        PlayPickupImplosionParticles();
    else if (marker.name == "PlayPickUpToUISFX")
        PlayPickUpToUISFX();
}

void BoostUIController::CleanUp() {
    m_Vehicle = nullptr;
    m_RacingModeContext = nullptr;
    if (UI::UIButton* button = m_BoostUIButton.get())
        button->ButtonFiredResponse.Remove({this, &BoostUIController::OnBoostButtonFire});
    if (Engine::Director* director = m_TimelineDirector.get())
        director->stopped.Remove({this, &BoostUIController::OnDirectorStopped});
    if (m_BoostButtonDuplicatedMaterial) {
        // The group is deleted while its id is still known, and both are cleared afterwards. That
        // lets a later Init make a new copy, and lets OnDestroy run CleanUp again without deleting
        // the group twice.
        if (!m_MaterialGroupId.empty())
            if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>())
                duplicator->DeleteGroupMaterial(m_MaterialGroupId);
        m_BoostButtonDuplicatedMaterial.reset();
        m_MaterialGroupId.clear();
    }
}

void BoostUIController::OnDestroy() { CleanUp(); }

// Lists the members set with the scene. Runtime state such as the vehicle, the material copy and
// the current type is left out, since Init and the pickup calls fill it in.
void BoostUIController::DescribeFields(Engine::FieldTable<BoostUIController>& f) {
    f.Field("m_PickupItemVisualDatas", &BoostUIController::m_PickupItemVisualDatas);
    f.Field("m_BoostUIButton", &BoostUIController::m_BoostUIButton);
    f.Field("m_BoostButtonRenderer", &BoostUIController::m_BoostButtonRenderer);
    f.Field("m_ClipWaveAnimPerWaveDuration", &BoostUIController::m_ClipWaveAnimPerWaveDuration);
    f.Field("m_VisualContainer", &BoostUIController::m_VisualContainer);
    f.Field("m_IdleRotationTransform", &BoostUIController::m_IdleRotationTransform);
    f.Field("m_CircularTrailParticles", &BoostUIController::m_CircularTrailParticles);
    f.Field("m_ScalingVisualTransforms", &BoostUIController::m_ScalingVisualTransforms);
    f.Field("m_ButtonContainer", &BoostUIController::m_ButtonContainer);
    f.Field("m_TimelineDirector", &BoostUIController::m_TimelineDirector);
    f.Field("m_ShowPlayableAsset", &BoostUIController::m_ShowPlayableAsset);
    f.Field("m_HidePlayableAsset", &BoostUIController::m_HidePlayableAsset);
    f.Field("m_IdlePlayableAsset", &BoostUIController::m_IdlePlayableAsset);
    f.Field("m_PickupShowPlayableAsset", &BoostUIController::m_PickupShowPlayableAsset);
    f.Field("m_PickupAnimationAnchor", &BoostUIController::m_PickupAnimationAnchor);
    f.Field("m_PickupAnchorStartPosition", &BoostUIController::m_PickupAnchorStartPosition);
    f.Field("m_PickupShowMovementX", &BoostUIController::m_PickupShowMovementX);
    f.Field("m_PickupShowMovementY", &BoostUIController::m_PickupShowMovementY);
    f.Field("m_NitroAnimator", &BoostUIController::m_NitroAnimator);
    f.Field("m_OilAnimator", &BoostUIController::m_OilAnimator);
    f.Field("m_RocketAnimator", &BoostUIController::m_RocketAnimator);
    f.Field("m_ShieldAnimator", &BoostUIController::m_ShieldAnimator);
    f.Field("m_ShockwaveAnimator", &BoostUIController::m_ShockwaveAnimator);
}

}  // namespace Tamsel::Racing
