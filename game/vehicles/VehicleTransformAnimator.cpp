/*
 * Moves the car body through tweens on two transforms: the root, for the start shake, the squash
 * and the speed bump rocking, and the shell, for the landing bob and the lean in curves.
 * Initialize records the root's rest pose and subscribes to landings; UpdateTransformAnimator then
 * has to run regularly for the rocking speed, the landing drift timer and the lean. Each landing
 * is drawn from a small pool and becomes either a bob, which suspends the lean until it completes,
 * or a short manual drift ended by the timer. CleanUp undoes the subscription and kills the held
 * tweens, whose callbacks point to this object.
 */
#include "game/vehicles/VehicleTransformAnimator.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/audio/GameAudioEvents.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

using Engine::Vector3;
namespace Tw = Engine::Tweening;

// Null before Initialize and after CleanUp, so callers test the result each time.
Engine::Transform* VehicleTransformAnimator::AnimationTransform() const {
    return m_Accessor ? m_Accessor->RootTransform() : nullptr;
}

void VehicleTransformAnimator::Initialize(VehicleComponent* vehicle, VehicleVisualElementsAccessor* accessor,
                                          VehicleDriftController* driftController) {
    m_Vehicle = vehicle;
    m_Accessor = accessor;
    m_DriftController = driftController;
    if (accessor != nullptr) m_ShellTransformInfo = accessor->GetShellTransformInfo();
    // The pose found now becomes the rest pose that later resets return to, so the root must not
    // be in the middle of an animation here.
    if (Engine::Transform* root = AnimationTransform()) {
        m_InitialLocalPosition = root->localPosition();
        m_InitialLocalEulerAngles = root->localEulerAngles();
        m_InitialLocalScale = root->localScale();
    }
    // The flag keeps a repeated Initialize from adding the handler twice, which would play two
    // landings per touchdown.
    if (vehicle != nullptr && !m_IsSubscribed) {
        vehicle->GetVehicleSimulationController().OnSimulationAttachToTrack().Add(
            Tamsel::Delegate<void(Gameplay::Tracks::Track::TrackPath*, Vector3)>(
                this, &VehicleTransformAnimator::OnSimulationControllerAttachToTrack));
        m_IsSubscribed = true;
    }
    m_LandingAnimationResetTimer.SetIsHandlingPauseManager(true);
    m_LandingAnimationResetTimer.OnDone = [this] { OnLandingDriftResetTimerDone(); };
}

// Also run by the destructor, so it has to bear being called twice; the second time the flag is
// down and the references are empty.
void VehicleTransformAnimator::CleanUp() {
    if (m_IsSubscribed && m_Vehicle) {
        // Removal goes by an equal delegate, built from the same object and method as in
        // Initialize. It must come before m_Vehicle is emptied below.
        m_Vehicle->GetVehicleSimulationController().OnSimulationAttachToTrack().Remove(
            Tamsel::Delegate<void(Gameplay::Tracks::Track::TrackPath*, Vector3)>(
                this, &VehicleTransformAnimator::OnSimulationControllerAttachToTrack));
    }
    m_IsSubscribed = false;
    m_InitialBoostTween.Kill();
    m_AnimationSequence.Kill();
    m_SpeedBumpSequence.Kill();
    m_LandingUpDownAnimationSequence.Kill();
    m_LandingAnimationResetTimer.OnDone = nullptr;
    m_LandingAnimationResetTimer.Stop();
    m_Vehicle = nullptr;
    m_Accessor = nullptr;
    m_DriftController = nullptr;
    m_ShellTransformInfo = {};
}

void VehicleTransformAnimator::UpdateTransformAnimator(float deltaTime) {
    // The rocking follows the car's speed: at 20 it runs at twice its normal rate, at 5 at half,
    // and at a standstill it freezes in place.
    if (m_SpeedBumpSequence.IsActive() && m_Vehicle)
        m_SpeedBumpSequence.SetTimeScale(m_Vehicle->CurrentVelocity() / SpeedBumpParams::REFERENCE_SPEED);
    // The timer goes before the lean, so when it ends the manual drift, the lean in this same
    // update already uses the drift controller's new ratio.
    m_LandingAnimationResetTimer.UpdateTimer(deltaTime);
    TryAutoAnimateCarShell();
}

void VehicleTransformAnimator::ResetToInitialState() {
    m_AnimationSequence.Kill();
    if (Engine::Transform* root = AnimationTransform()) {
        root->setLocalPosition(m_InitialLocalPosition);
        root->setLocalEulerAngles(m_InitialLocalEulerAngles);
        root->setLocalScale(m_InitialLocalScale);
    }
}

void VehicleTransformAnimator::OnInitialBoost(float ratio) {
    Engine::Transform* root = AnimationTransform();
    // A shake in progress is left to finish, so a new ratio takes effect only with the next shake.
    // A ratio of 0.5 gives a strength of 3 around the y axis.
    if (root == nullptr || m_InitialBoostTween.IsPlaying()) return;
    m_InitialBoostTween = Tw::DOShakeRotation(root, InitialBoostParams::INITIAL_BOOST_SHAKE_DURATION,
                                              InitialBoostParams::INITIAL_BOOST_SHAKE_MAX_STRENGTH * ratio,
                                              InitialBoostParams::INITIAL_BOOST_SHAKE_VIBRATIO, 90.0f, true);
}

void VehicleTransformAnimator::OnInitialBoostEnded() {
    m_InitialBoostTween.Kill();
    // Killing the shake leaves the body at whatever angle it had reached, so the rest angles are
    // put back by hand.
    if (Engine::Transform* root = AnimationTransform()) root->setLocalEulerAngles(m_InitialLocalEulerAngles);
}

// Without the reset, the squash starts from the pose the last animation left behind. Either way
// the old sequence is ended first, so two of them never pull at the scale together.
void VehicleTransformAnimator::PlayCrushedAnimation(float duration, bool resetToInitialStateBeforeHand) {
    if (resetToInitialStateBeforeHand)
        ResetToInitialState();
    else
        m_AnimationSequence.Kill();
    Engine::Transform* root = AnimationTransform();
    if (root == nullptr) return;
    m_AnimationSequence = Tw::Tweens::NewSequence().Append(
        Tw::DOScale(root, Vector3(1.0f, 0.5f, 1.0f), duration).SetEase(Tw::Ease::OutElastic));
}

void VehicleTransformAnimator::PlayCrushRestoredAnimation(float duration) {
    // The sound comes before the check for a root, so it is triggered even when there is no body
    // to animate.
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_RESET_FROM_CRUSH,
                                                  m_Vehicle.get());
    m_AnimationSequence.Kill();
    Engine::Transform* root = AnimationTransform();
    if (root == nullptr) return;
    // Returns to the recorded scale rather than to one, so a body with another rest scale gets its
    // own size back.
    m_AnimationSequence = Tw::Tweens::NewSequence().Append(
        Tw::DOScale(root, m_InitialLocalScale, duration).SetEase(Tw::Ease::OutElastic));
}

void VehicleTransformAnimator::StartSpeedBumpSequence() {
    m_IsOnSpeedBump = true;
    Engine::Transform* root = AnimationTransform();
    m_SpeedBumpSequence.Kill();
    if (root == nullptr) return;
    // The turn back started by StopSpeedBumpSequence is not kept in a field, so it is ended
    // through its target; otherwise it could work against the new rocking.
    Tw::Tweens::Kill(root);
    m_SpeedBumpSequence = Tw::Tweens::NewSequence();
    // Two turns of about 0.167 s each, to -3 and then 3 degrees, make a loop of about a third of a
    // second at the reference speed of 10.
    for (const Vector3& target : SpeedBumpParams::ROTATE_TARGETS)
        m_SpeedBumpSequence.Append(Tw::DOLocalRotate(root, target, SpeedBumpParams::ROTATE_DURATION));
    m_SpeedBumpSequence.SetLoops(-1);
    if (m_Vehicle) m_SpeedBumpSequence.SetTimeScale(m_Vehicle->CurrentVelocity() / SpeedBumpParams::REFERENCE_SPEED);
}

void VehicleTransformAnimator::StopSpeedBumpSequence() {
    m_IsOnSpeedBump = false;
    m_SpeedBumpSequence.Kill();
    // The rocking swings around zero, so zero is where the body settles.
    if (Engine::Transform* root = AnimationTransform())
        Tw::DOLocalRotate(root, Vector3(), SpeedBumpParams::STOP_DURATION);
}

void VehicleTransformAnimator::OnSimulationControllerAttachToTrack(Gameplay::Tracks::Track::TrackPath* /*trackPath*/,
                                                                   Vector3 /*attachPosition*/) {
    // A car coming down from a jump trick lands in its trick, without a landing of its own.
    if (m_Vehicle && m_Vehicle->GetVehicleStatsHandler().TrickState().m_PerformingTrick) return;
    // Landings are drawn without putting them back, and the pool is refilled only once empty. Each
    // group of three therefore holds every type once, but the last of one group can equal the
    // first of the next, as in left, bob, right, right.
    if (m_AvailableLandingTypes.empty())
        m_AvailableLandingTypes = {eLandingAnimationType::UP_DOWN, eLandingAnimationType::DRIFT_LEFT,
                                   eLandingAnimationType::DRIFT_RIGHT};
    // The index is used directly on the pool, so it has to stay below the pool's size.
    const int index = Engine::Random::Range(0, static_cast<int>(m_AvailableLandingTypes.size()));
    const eLandingAnimationType type = m_AvailableLandingTypes[static_cast<size_t>(index)];
    m_AvailableLandingTypes.erase(m_AvailableLandingTypes.begin() + index);
    m_LastLandingType = type;
    auto* particles = m_Vehicle ? &m_Vehicle->GetVehicleParticleSystemHandler() : nullptr;
    if (type == eLandingAnimationType::UP_DOWN) {
        PlayLandingUpDownAnimation();
    } else {
        if (m_DriftController)
            m_DriftController->SetManualDrift(
                true, type == eLandingAnimationType::DRIFT_LEFT ? -LANDING_DRIFT_ANGLE : LANDING_DRIFT_ANGLE);
        // Ends the manual drift after 0.35 s through OnLandingDriftResetTimerDone; the bob ends
        // itself through its sequence instead.
        m_LandingAnimationResetTimer.Start(LANDING_DRIFT_DURATION);
    }
    if (particles != nullptr)
        particles->PlayParticles(GameEnums::eVFXType::JUMP_LANDING, Engine::Color{1, 1, 1, 1}, std::nullopt);
}

void VehicleTransformAnimator::PlayLandingUpDownAnimation() {
    if (!m_ShellTransformInfo.m_ShellTransform) return;
    m_LandingUpDownAnimationSequence.Kill();
    // Suspends the lean in TryAutoAnimateCarShell until the bob's completion switches it on again.
    m_IsAnimatingShellOnCurve = false;
    m_LandingUpDownAnimationSequence = Tw::Tweens::NewSequence();
    // Nine steps of 0.15 s make a bob of 1.35 s. The swings shrink from the fifth step on, and the
    // last target of 0 leaves the ratio level for the next landing.
    for (float target : LandingUpDownAnimationParams::SHELL_X_RATIO_TARGETS) {
        m_LandingUpDownAnimationSequence.Append(
            Tw::Tweens::To<float>([this] { return m_CurrentShellXAngleSignedRatio; },
                                  [this](float value) { m_CurrentShellXAngleSignedRatio = value; }, target,
                                  LandingUpDownAnimationParams::ANIMATION_PER_TARGET_DURATION));
    }
    // The tweens change only the ratio; this callback is what carries it over to the shell.
    m_LandingUpDownAnimationSequence.OnUpdate([this] { UpdateShellXAnimation(); });
    m_LandingUpDownAnimationSequence.OnComplete([this] { OnLandingUpDownAnimaitionComplete(); });
}

void VehicleTransformAnimator::UpdateShellXAnimation() {
    Engine::Transform* shell = m_ShellTransformInfo.m_ShellTransform.get();
    if (shell == nullptr) return;
    Vector3 angles = shell->localEulerAngles();
    // Replaces x alone, so the lean around z stays as it was when the bob began.
    angles.x = m_ShellTransformInfo.GetLocalEulerAngle(m_CurrentShellXAngleSignedRatio).x;
    shell->setLocalEulerAngles(angles);
}

void VehicleTransformAnimator::OnLandingUpDownAnimaitionComplete() {
    m_IsAnimatingShellOnCurve = true;
    if (m_Vehicle) m_Vehicle->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::JUMP_LANDING, false);
}

void VehicleTransformAnimator::OnLandingDriftResetTimerDone() {
    if (m_DriftController) m_DriftController->SetManualDrift(false, 0.0f);
    if (m_Vehicle) m_Vehicle->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::JUMP_LANDING, false);
}

void VehicleTransformAnimator::TryAutoAnimateCarShell() {
    Engine::Transform* shell = m_ShellTransformInfo.m_ShellTransform.get();
    if (!m_IsAnimatingShellOnCurve || shell == nullptr || !m_DriftController) return;
    Vector3 angles = shell->localEulerAngles();
    // Replaces z alone, so the pitch left by the landing bob is not disturbed.
    angles.z = m_ShellTransformInfo.GetLocalEulerAngle(m_DriftController->CurrentSignedCarShellAnimationRatio()).z;
    shell->setLocalEulerAngles(angles);
}

}  // namespace Tamsel::Racing
