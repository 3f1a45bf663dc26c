/*
 * Turns the car's speed and rotation speed into local rotations of the visual's anchors, and
 * blinks the body during invincibility. Wheels and drift share one path: a curve of the race input
 * data gives a signed target, and SmoothVisualRatio eases the steering and lean ratios toward
 * theirs, while the drift angle moves at a limited speed instead. The wheelie and the blink are
 * tween sequences, and each kills its old sequence before building a new one. Anchors come from
 * the visual elements accessor, and without it the controllers move nothing.
 */
#include "game/vehicles/VehicleBodyControllers.h"

#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"

namespace Tamsel::Racing {

using Engine::Mathf;
using Engine::Vector3;
namespace Tw = Engine::Tweening;

// The member pointer selects the curve, and one curve over positive speeds serves both directions.
// With a speed of -0.5 and a curve value of 10 at 0.5, the result is -10.
float SignedRotationCurveValue(const VehicleComponent* car, Engine::AnimationCurve VehicleRaceInputData::*curve) {
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    if (follower == nullptr) return 0.0f;
    const float speed = follower->NormalizedRotationSpeed();
    return (follower->RaceInputData().*curve).Evaluate(std::fabs(speed)) * Mathf::Sign(speed);
}

// The velocity is carried from call to call through the reference, so each smoothed ratio needs a
// variable of its own; sharing one would mix their motions. The infinite limit leaves the speed of
// the move uncapped.
float SmoothVisualRatio(float current, float target, float& velocity) {
    return Mathf::SmoothDamp(current, target, velocity, VehicleWheelsController::FRONT_WHEELS_LERP_TIME,
                             std::numeric_limits<float>::infinity(), Engine::Time::deltaTime());
}

// --- Wheels

void VehicleWheelsController::Initialize(VehicleController* vehicleController) {
    m_VehicleController = vehicleController;
}

void VehicleWheelsController::CleanUp() { m_VehicleController = nullptr; }

void VehicleWheelsController::UpdateWheelRotation(float velocity, bool canPivot) {
    VehicleVisualElementsAccessor* accessor = m_VehicleVisualElementsAccessor.get();
    // At zero velocity the method leaves before the steering part too, so the front wheels keep
    // the yaw they had when the car stopped.
    if (accessor == nullptr || accessor->CarWheels().IsNull() || velocity == 0.0f) return;
    const CarWheelsData::CarWheels& wheels = accessor->CarWheels();
    const float frameTime = Engine::Time::deltaTime();
    // Speed over circumference gives turns per second. With velocity 4, circumference 2 and a
    // frame of 0.02 s, the wheel turns 2 * 0.02 * 360 = 14.4 degrees. A zero circumference gives
    // no spin instead of a division by zero.
    const auto spin = [&](float circumference) {
        return circumference != 0.0f ? velocity / circumference * frameTime * REV_TO_DEG : 0.0f;
    };
    const float frontSpin = spin(accessor->FrontWheelsCircumference());
    const float rearSpin = spin(accessor->RearWheelsCircumference());
    const auto turn = [](const CarWheelsData::CarWheelTransforms& wheel, float degrees) {
        if (wheel.m_WheelRotation) wheel.m_WheelRotation->Rotate(Vector3(degrees, 0, 0), Engine::Space::Self);
    };
    turn(wheels.m_FrontRightWheel, frontSpin);
    turn(wheels.m_FrontLeftWheel, frontSpin);
    turn(wheels.m_RearLeftWheel, rearSpin);
    turn(wheels.m_RearRightWheel, rearSpin);
    // Middle wheels are optional and turn only as a pair, using the rear wheels' circumference.
    if (wheels.m_MiddleRightWheel.m_WheelRotation && wheels.m_MiddleLeftWheel.m_WheelRotation) {
        turn(wheels.m_MiddleRightWheel, rearSpin);
        turn(wheels.m_MiddleLeftWheel, rearSpin);
    }
    VehicleController* controller = m_VehicleController.get();
    // The previous point starts as NaN, so the first moving frame only records a position and
    // steering begins on the next one.
    if (!std::isnan(m_PreviousPoint.x) && canPivot && controller != nullptr &&
        controller->GetVehicleComponent() != nullptr) {
        UpdateFrontWheelsRotationRatio();
        const auto& range =
            controller->GetVehicleComponent()->VehicleBase() != nullptr
                ? controller->GetVehicleComponent()->VehicleBase()->RaceInputData().m_WheelYRotationRange
                : VehicleRaceInputData().m_WheelYRotationRange;
        const float ratio = m_CurrentSignedFrontWheelsRotationRatio;
        // The side comes from the chosen end of the range, so only the ratio's size is used,
        // capped at 1. With a range of -30 to 30, a ratio of -0.5 gives -30 * 0.5 = -15 degrees.
        const float yaw = (ratio < 0.0f ? range.Min : range.Max) * std::min(std::fabs(ratio), 1.0f);
        for (const auto* wheel : {&wheels.m_FrontRightWheel, &wheels.m_FrontLeftWheel}) {
            // Steering sets the pivot's whole local rotation, while the spin above adds to a
            // separate transform, so neither overwrites the other.
            if (wheel->m_WheelPivot) wheel->m_WheelPivot->setLocalEulerAngles(Vector3(0, yaw, 0));
        }
    }
    if (controller != nullptr) m_PreviousPoint = controller->transform()->position();
}

// Without a car the ratio drops to 0 at once; with a car that has no follower the target is 0 and
// the ratio eases there.
void VehicleWheelsController::UpdateFrontWheelsRotationRatio() {
    VehicleComponent* car = m_VehicleController ? m_VehicleController->GetVehicleComponent() : nullptr;
    if (car == nullptr) {
        m_CurrentSignedFrontWheelsRotationRatio = 0.0f;
        return;
    }
    m_FrontWheelsRotationRatioTarget =
        SignedRotationCurveValue(car, &VehicleRaceInputData::m_RotationSpeedToWheelRotation);
    m_CurrentSignedFrontWheelsRotationRatio =
        SmoothVisualRatio(m_CurrentSignedFrontWheelsRotationRatio, m_FrontWheelsRotationRatioTarget,
                          m_FrontWheelsRotationSmoothDampVelocity);
}

// --- Drift

Engine::Transform* VehicleDriftController::DriftTransform() const {
    return m_VehicleVisualElementsAccessor ? m_VehicleVisualElementsAccessor->DriftAnchor() : nullptr;
}

// The anchor must be at rest here, because its current rotation becomes the zero point for every
// later drift angle and for the reset.
void VehicleDriftController::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    if (Engine::Transform* anchor = DriftTransform()) m_StartAngle = anchor->localEulerAngles();
}

void VehicleDriftController::UpdateDriftPosition(float /*velocity*/, float deltaTime) {
    Engine::Transform* anchor = DriftTransform();
    if (anchor == nullptr) return;
    const TRVehicleBase* follower = m_VehicleComponent ? m_VehicleComponent->VehicleBase() : nullptr;
    std::optional<VehicleRaceInputData> fallback;  // made only for a car without a follower
    // The fallback lives until the end of the method, so the reference to it stays valid
    // throughout.
    const VehicleRaceInputData& input = follower != nullptr ? follower->RaceInputData() : fallback.emplace();
    const float target =
        m_IsManualDrifting
            ? m_ManualDriftTargetAngle
            : SignedRotationCurveValue(m_VehicleComponent.get(), &VehicleRaceInputData::m_RotationSpeedToDriftAngle);
    // Euler angles may be read back as 0 to 360, so the offset is wrapped to a signed angle: 350
    // with a start of 0 becomes -10. Without this, the size comparison below would take a small
    // left swing for a huge one.
    const float current = Mathf::DeltaAngle(0.0f, anchor->localEulerAngles().y - m_StartAngle.y);
    const float speed =
        std::fabs(current) > std::fabs(target) ? input.m_DriftResetMaxAngularSpeed : input.m_DriftMaxAngularSpeed;
    const float maxStep = speed * deltaTime;
    const float difference = Mathf::DeltaAngle(current, target);
    // The last step lands exactly on the target instead of overshooting. At 90 degrees per second
    // and 0.02 s the step is at most 1.8, so a gap of 1 closes fully and a gap of 5 shrinks to
    // 3.2. The exact landing matters, since the drift particles stop only at an angle of exactly
    // 0.
    const float angle = std::fabs(difference) <= maxStep ? target : current + Mathf::Sign(difference) * maxStep;
    anchor->setLocalEulerAngles(m_StartAngle + Vector3(0, angle, 0));
    TryPlayDriftParticles(angle);
    UpdateCarShellAnimationRatio();
    UpdateCameraTiltRatio();
}

// Moves only the anchor; the lean ratios and the particle flag stay as they are until
// UpdateDriftPosition runs again.
void VehicleDriftController::ResetDriftPosition() {
    if (Engine::Transform* anchor = DriftTransform()) anchor->setLocalEulerAngles(m_StartAngle);
}

// The manual angle replaces only the curve's target: the turning speed limits still apply, and the
// lean ratios still follow the car's rotation speed.
void VehicleDriftController::SetManualDrift(bool isActivated, float newTargetAngle) {
    m_IsManualDrifting = isActivated;
    m_ManualDriftTargetAngle = newTargetAngle;
}

void VehicleDriftController::TryPlayDriftParticles(float driftAngle) {
    if (!m_VehicleComponent) return;
    auto& particles = m_VehicleComponent->GetVehicleParticleSystemHandler();
    if (driftAngle != 0.0f) {
        // The flag makes one drift start the effect once, although this runs on every drift
        // update; only the intensity is sent each time.
        if (!m_HasStartedParticles) {
            particles.PlayParticles(GameEnums::eVFXType::DRIFTING, Engine::Color{1, 1, 1, 1}, std::nullopt);
            m_HasStartedParticles = true;
        }
        const TRVehicleBase* follower = m_VehicleComponent->VehicleBase();
        // The curve's value at full rotation speed is the reference for the intensity, so 15
        // degrees out of 30 gives 0.5. A missing follower or a zero reference gives 0 and avoids
        // the division.
        const float full =
            follower != nullptr ? follower->RaceInputData().m_RotationSpeedToDriftAngle.Evaluate(1.0f) : 0.0f;
        particles.SetParticlesIntensity(GameEnums::eVFXType::DRIFTING, full != 0.0f ? driftAngle / full : 0.0f);
    } else if (m_HasStartedParticles) {
        particles.StopParticles(GameEnums::eVFXType::DRIFTING, false);
        m_HasStartedParticles = false;
    }
}

// Runs after the anchor has turned but reads the rotation speed rather than the drift angle, so a
// manual drift does not change the lean.
void VehicleDriftController::UpdateCarShellAnimationRatio() {
    m_CarShellAnimationRatioTarget =
        SignedRotationCurveValue(m_VehicleComponent.get(), &VehicleRaceInputData::m_RotationSpeedToCarShellAnimation);
    m_CurrentCarShellAnimationRatio = SmoothVisualRatio(m_CurrentCarShellAnimationRatio, m_CarShellAnimationRatioTarget,
                                                        m_CarShellAnimationSmoothDampVelocity);
}

void VehicleDriftController::UpdateCameraTiltRatio() {
    m_CameraTiltRatioTarget =
        SignedRotationCurveValue(m_VehicleComponent.get(), &VehicleRaceInputData::m_RotationSpeedToCameraTilt);
    m_CurrentCameraTiltRatio =
        SmoothVisualRatio(m_CurrentCameraTiltRatio, m_CameraTiltRatioTarget, m_CameraTiltSmoothDampVelocity);
}

// --- Wheelie

Engine::Transform* VehicleWheelieController::WheelieTransform() const {
    return m_VehicleVisualElementsAccessor ? m_VehicleVisualElementsAccessor->WheelieAnchor() : nullptr;
}

void VehicleWheelieController::DoWheelie(float wheelieDuration) {
    // Killed before the anchor check, so two sequences never turn the same anchor, and a running
    // wheelie ends even if the anchor is gone.
    m_WheelieSequence.Kill();
    Engine::Transform* anchor = WheelieTransform();
    if (anchor == nullptr) return;
    m_WheelieSequence = Tw::Tweens::NewSequence()
                            .Append(Tw::DOLocalRotate(anchor, WHEELIE_ANGLE, wheelieDuration * 0.5f))
                            .Append(Tw::DOLocalRotate(anchor, Vector3(), wheelieDuration * 0.5f));
}

void VehicleWheelieController::StopWheelie() {
    m_WheelieSequence.Kill();
    // A wheelie may be killed halfway up, so the anchor is set to the rotation at which DoWheelie
    // would have ended.
    if (Engine::Transform* anchor = WheelieTransform()) anchor->setLocalEulerAngles(Vector3());
}

// --- Invincibility blink

void VehicleInvincibleFXController::Initialize(VehicleVisualElementsAccessor* vehicleVisualElementsAccessor) {
    m_VehicleVisualElementsAccessor = vehicleVisualElementsAccessor;
    m_InvincibilityFXTimer.SetIsHandlingPauseManager(true);
    // The blink loops without an end of its own, so this callback is what ends it on time;
    // Initialize therefore has to run before PlayInvincibilityFX.
    m_InvincibilityFXTimer.OnDone = [this] { OnTimerDone(); };
}

// A new call restarts both the timer and the blink, so durations do not add up. One loop takes two
// intervals, 0.25 s, so a duration of 2 s shows 8 blinks. The timer advances only through
// UpdateAnimation.
void VehicleInvincibleFXController::PlayInvincibilityFX(float duration) {
    m_InvincibilityFXTimer.Start(duration);
    SetVisualActive(false);
    m_InvincibleSequence.Kill();
    m_InvincibleSequence = Tw::Tweens::NewSequence()
                               .AppendCallback([this] { SetVisualActive(true); })
                               .AppendInterval(BLINK_INTERVAL)
                               .AppendCallback([this] { SetVisualActive(false); })
                               .AppendInterval(BLINK_INTERVAL)
                               .SetLoops(-1);
}

void VehicleInvincibleFXController::OnTimerDone() {
    // The sequence goes first, then the body is shown: the timer can run out in a hidden half, and
    // a callback still running could hide the body again.
    m_InvincibleSequence.Kill();
    SetVisualActive(true);
}

void VehicleInvincibleFXController::ResetFX() {
    m_InvincibilityFXTimer.Stop();
    m_InvincibleSequence.Kill();
    SetVisualActive(true);
}

void VehicleInvincibleFXController::SetVisualActive(bool val) {
    if (!m_VehicleVisualElementsAccessor) return;
    Engine::Transform* shell = m_VehicleVisualElementsAccessor->GetShellTransformInfo().m_ShellTransform.get();
    // Switches the shell's parent, so everything under that node disappears together and the
    // shell's own active state is untouched. A shell without a parent is left as it is.
    if (shell != nullptr && shell->parent() != nullptr) shell->parent()->gameObject()->SetActive(val);
}

// Both the timer callback and the sequence's callbacks hold this object's pointer, so they are
// dropped here; Initialize has to set the timer callback again before further use.
void VehicleInvincibleFXController::CleanUp() {
    m_InvincibilityFXTimer.OnDone = nullptr;
    m_InvincibleSequence.Kill();
}

}  // namespace Tamsel::Racing
