/*
 * Drives three kinds of track piece effect on one car: a timed boost, a police siren bar on the
 * roof and money effects at the rear wheels. Initialize supplies the car and hooks the boost
 * timer; from then on UpdateController must be called regularly, since it holds the acceleration
 * up and moves the timer along to StopTrackBoost. The siren path leads into the boost:
 * AttachPoliceSirens starts a flight, its completion calls TriggerTrackBoost, and
 * StartPoliceLightSequence later runs the lights until the bar is let go. Callbacks capture this
 * object, so Cleanup cuts them off.
 */
#include "game/vehicles/VehicleTrackPieceAnimationController.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

// Does nothing for a car that has no racing camera of its own, so callers need not check for one.
void ShowPoliceSirenCameraVignette(const VehicleComponent* vehicleComponent) {
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(vehicleComponent))
        camera->ShowPoliceSirenCameraVignette();
}

void HidePoliceSirenCameraVignette(const VehicleComponent* vehicleComponent) {
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(vehicleComponent))
        camera->HidePoliceSirenCameraVignette();
}

/// Looping on or off for a money effect and its children.
void SetLooping(Engine::ParticleSystem* system, bool loop) {
    for (Engine::ParticleSystem* part : system->GetComponentsInChildren<Engine::ParticleSystem>(true))
        part->main().loop = loop;
}

}  // namespace

void VehicleTrackPieceAnimationController::DescribeFields(
    Engine::FieldTable<VehicleTrackPieceAnimationController>& fields) {
    using C = VehicleTrackPieceAnimationController;
    // The text and the member pointer are independent, so renaming a member leaves its field name
    // as it was.
    fields.Field("m_TrackPieceAnimationsAnchor", &C::m_TrackPieceAnimationsAnchor);
    fields.Field("m_PoliceSirensAnchor", &C::m_PoliceSirensAnchor);
    fields.Field("m_LeftBackWheelAnchor", &C::m_LeftBackWheelAnchor);
    fields.Field("m_RightBackWheelAnchor", &C::m_RightBackWheelAnchor);
}

VehicleTrackPieceAnimationController::VehicleTrackPieceAnimationController() {
    m_BoostTimer.SetIsHandlingPauseManager(true);
}

void VehicleTrackPieceAnimationController::Initialize(Engine::Transform* parent, VehicleComponent* vehicleComponent) {
    // With either the anchor or the parent missing, the anchor stays where it is and the rest of
    // the setup still runs.
    if (m_TrackPieceAnimationsAnchor && parent != nullptr) m_TrackPieceAnimationsAnchor->SetParent(parent, false);
    m_VehicleComponent = vehicleComponent;
    m_BoostTimer.SetIsHandlingPauseManager(true);
    // The callback holds a bare pointer to this object, which is why Cleanup clears it again.
    m_BoostTimer.OnDone = [this] { StopTrackBoost(); };
}

void VehicleTrackPieceAnimationController::Cleanup() {
    m_VehicleComponent = nullptr;
    m_BoostTimer.Stop();
    m_BoostTimer.OnDone = nullptr;
    m_IsPlayingTrackBoost = false;
    // A flight cut off here must not reach its completion, which would start a new boost on a car
    // already let go.
    m_PoliceSirensScaleTween.Kill();
    m_PoliceSirensPositionTween.Kill();
    // The effects stop emitting but stay held, so a later AttachCashVFX finds them and hangs them
    // up again.
    for (Engine::ParticleSystem* cash : {m_LeftBackWheelCashVFX.get(), m_RightBackWheelCashVFX.get()})
        if (cash != nullptr) cash->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

void VehicleTrackPieceAnimationController::UpdateController() {
    // Set again on each update while the boost runs. As this comes before the timer, the update in
    // which the timer ends still gets full acceleration, and the next one leaves the engine alone.
    if (m_IsPlayingTrackBoost && m_VehicleComponent != nullptr)
        m_VehicleComponent->GetVehicleSimulationController().SetEngineAcceleration(
            m_VehicleComponent->GetVehicleStatsHandler().GetMaxAcceleration(), true);
    m_BoostTimer.Update();
}

void VehicleTrackPieceAnimationController::DispatchBoostState(const char* stateId) {
    VehicleContextChangeStateEvent changed(m_VehicleComponent, stateId, true);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

// A trigger during a running boost dispatches SPEED_BOOST once more, so listeners must cope with
// hearing it twice without a NORMAL_RACING between.
void VehicleTrackPieceAnimationController::TriggerTrackBoost(float boostDuration) {
    m_BoostTimer.Start(boostDuration);
    DispatchBoostState("SPEED_BOOST");
    m_IsPlayingTrackBoost = true;
}

void VehicleTrackPieceAnimationController::StopTrackBoost() {
    DispatchBoostState("NORMAL_RACING");
    m_IsPlayingTrackBoost = false;
}

void VehicleTrackPieceAnimationController::AttachPoliceSirens(PoliceSirensAnimation* sirens,
                                                              Engine::Vector3 startPosition) {
    if (sirens == nullptr) return;
    // The bar counts as attached from the start of its flight, so a second one arriving within
    // those 0.3 s already takes the path below.
    if (m_AttachedPoliceSirens.get() == nullptr) {
        m_AttachedPoliceSirens = sirens;
        SetupPoliceSirens(sirens, startPosition, [this] { OnPoliceSirensLerpDone(); });
        return;
    }
    m_AttachedPoliceSirens->AddTime(sirens->AnimationLength());
    // The bar can be gone before its flight ends, so the callback keeps a reference and tests it
    // before destroying. It does not call OnPoliceSirensLerpDone, so a further bar brings no
    // second sound, vignette or boost.
    Engine::Ref<Engine::GameObject> node = sirens->gameObject();
    SetupPoliceSirens(sirens, startPosition, [node] {
        if (node.get() != nullptr) Engine::Object::Destroy(node.get());
    });
}

void VehicleTrackPieceAnimationController::SetupPoliceSirens(PoliceSirensAnimation* sirens,
                                                             Engine::Vector3 startPosition,
                                                             std::function<void()> onComplete) {
    Engine::Transform* node = sirens->transform();
    sirens->gameObject()->SetActive(true);
    // Parenting comes first because the rotation and scale below are local to the anchor. The
    // start position is a world position, and the move then runs to the anchor's own origin.
    node->SetParent(m_PoliceSirensAnchor.get(), true);
    node->setPosition(startPosition);
    node->setLocalEulerAngles(Engine::Vector3::zero);
    node->setLocalScale(Engine::Vector3::one);
    using Engine::Tweening::Ease;
    m_PoliceSirensScaleTween =
        Engine::Tweening::DOLocalRotate(node, Engine::Vector3::zero, SIRENS_LERP_ATTACH_TIME).SetEase(Ease::InOutQuad);
    // Only the move carries the completion callback, so it runs once per flight although two
    // tweens are started.
    m_PoliceSirensPositionTween = Engine::Tweening::DOLocalMove(node, Engine::Vector3::zero, SIRENS_LERP_ATTACH_TIME)
                                      .SetEase(Ease::InOutQuad)
                                      .OnComplete(std::move(onComplete));
}

void VehicleTrackPieceAnimationController::OnPoliceSirensLerpDone() {
    PoliceSirensAnimation* sirens = m_AttachedPoliceSirens.get();
    if (sirens == nullptr) return;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::POLICE_LIGHT,
                                                  m_VehicleComponent, -1, -1.0f);
    // The lights are only prepared here; StartPoliceLightSequence sets them going.
    sirens->InitLightSequence();
    ShowPoliceSirenCameraVignette(m_VehicleComponent);
    // The boost lasts as long as the bar's own animation, not DEFAULT_BOOST_DURATION.
    TriggerTrackBoost(sirens->AnimationLength());
}

void VehicleTrackPieceAnimationController::StartPoliceLightSequence() {
    if (PoliceSirensAnimation* sirens = m_AttachedPoliceSirens.get())
        sirens->StartLightSequence([this] { OnPoliceSirensAnimationComplete(); });
}

void VehicleTrackPieceAnimationController::OnPoliceSirensAnimationComplete() {
    HidePoliceSirenCameraVignette(m_VehicleComponent);
    // Letting go of the bar makes the next one a first bar again, with its own boost.
    m_AttachedPoliceSirens = nullptr;
}

void VehicleTrackPieceAnimationController::AttachCashVFX(Engine::ParticleSystem* leftBackWheelCashVFX,
                                                         Engine::ParticleSystem* rightBackWheelCashVFX) {
    // Handles one wheel by itself, so one side can keep its old effect while the other takes a new
    // one. Being given the effect it already holds changes nothing and must not destroy it.
    const auto take = [](Engine::Ref<Engine::ParticleSystem>& held, Engine::ParticleSystem* given,
                         Engine::Transform* anchor) {
        if (given != nullptr) {
            if (held.get() == nullptr)
                held = given;
            else if (given != held.get())
                Engine::Object::Destroy(given->gameObject());
        }
        // Runs even when nothing was given, so a call with null puts a held effect back at its
        // anchor.
        if (Engine::ParticleSystem* effect = held.get()) {
            Engine::Transform* node = effect->transform();
            node->SetParent(anchor, false);
            node->setLocalPosition(Engine::Vector3::zero);
            node->setLocalRotation(Engine::Quaternion::identity);
            node->setLocalScale(Engine::Vector3::one);
        }
    };
    take(m_LeftBackWheelCashVFX, leftBackWheelCashVFX, m_LeftBackWheelAnchor.get());
    take(m_RightBackWheelCashVFX, rightBackWheelCashVFX, m_RightBackWheelAnchor.get());
}

void VehicleTrackPieceAnimationController::PlayCashVFX() {
    m_IsPlayingWheelCashVFX = true;
    for (Engine::ParticleSystem* cash : {m_LeftBackWheelCashVFX.get(), m_RightBackWheelCashVFX.get()}) {
        if (cash == nullptr) continue;
        // StopCashVFX leaves the object inactive and its looping off, so both are undone before
        // playing.
        cash->gameObject()->SetActive(true);
        SetLooping(cash, true);
        cash->Play(true);
    }
}

void VehicleTrackPieceAnimationController::StopCashVFX() {
    m_IsPlayingWheelCashVFX = false;
    for (Engine::ParticleSystem* cash : {m_LeftBackWheelCashVFX.get(), m_RightBackWheelCashVFX.get()}) {
        if (cash == nullptr) continue;
        SetLooping(cash, false);
        cash->gameObject()->SetActive(false);
    }
}

}  // namespace Tamsel::Racing
