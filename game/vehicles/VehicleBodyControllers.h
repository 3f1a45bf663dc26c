// The small controllers that move a car visual's anchors with its driving:
// the wheels spin with the speed and the front wheels steer, the body swings
// around the drift anchor and leans, the nose lifts in a wheelie, and the
// body blinks while the car is invincible.
#pragma once

#include <limits>

#include "engine/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleController;
class VehicleRaceInputData;

/// A steering curve's value at the car's absolute normalised rotation speed, with that
/// speed's sign (0 counts as positive); 0 without a follower.
float SignedRotationCurveValue(const VehicleComponent* car, Engine::AnimationCurve VehicleRaceInputData::*curve);

/// A critically damped move toward the target over the smoothing time of the visual controllers.
float SmoothVisualRatio(float current, float target, float& velocity);

class VehicleWheelsController : public BaseVehicleVisualController {
public:
    static constexpr float REV_TO_DEG = 360.0f;
    static constexpr float FRONT_WHEELS_LERP_TIME = 0.2f;

    void Initialize(VehicleController* vehicleController);
    void CleanUp();
    /// Spins every wheel by the distance driven this frame; with `canPivot` the front wheels
    /// also steer. A car standing exactly still is left alone.
    void UpdateWheelRotation(float velocity, bool canPivot);
    void UpdateFrontWheelsRotationRatio();
    float CurrentSignedFrontWheelsRotationRatio() const { return m_CurrentSignedFrontWheelsRotationRatio; }

private:
    Engine::Vector3 m_PreviousPoint{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::quiet_NaN()};
    Engine::Ref<VehicleController> m_VehicleController;
    float m_CurrentSignedFrontWheelsRotationRatio = 0.0f;
    float m_FrontWheelsRotationRatioTarget = 0.0f;
    float m_FrontWheelsRotationSmoothDampVelocity = 0.0f;
};

class VehicleDriftController : public BaseVehicleVisualController {
public:
    static constexpr float CURVE_ANGLE_LERP_TIME = 0.2f;

    void Initialize(VehicleComponent* vehicleComponent);
    void CleanUp() {}
    /// Turns the drift anchor toward the drift angle (the shorter way round), faster when
    /// swinging back, and updates the drift particles and the lean ratios.
    void UpdateDriftPosition(float velocity, float deltaTime);
    void ResetDriftPosition();
    void SetManualDrift(bool isActivated, float newTargetAngle);
    void TryPlayDriftParticles(float driftAngle);
    void UpdateCarShellAnimationRatio();
    void UpdateCameraTiltRatio();

    float CurrentSignedCarShellAnimationRatio() const { return m_CurrentCarShellAnimationRatio; }
    float CurrentSignedCameraTiltRatio() const { return m_CurrentCameraTiltRatio; }
    Engine::Transform* DriftTransform() const;

private:
    Engine::Vector3 m_StartAngle;
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    bool m_IsManualDrifting = false;
    float m_ManualDriftTargetAngle = 0.0f;
    float m_CarShellAnimationRatioTarget = 0.0f;
    float m_CurrentCarShellAnimationRatio = 0.0f;
    float m_CarShellAnimationSmoothDampVelocity = 0.0f;
    float m_CameraTiltRatioTarget = 0.0f;
    float m_CurrentCameraTiltRatio = 0.0f;
    float m_CameraTiltSmoothDampVelocity = 0.0f;
    bool m_HasStartedParticles = false;
};

class VehicleWheelieController : public BaseVehicleVisualController {
public:
    /// The nose 40 degrees up.
    static constexpr Engine::Vector3 WHEELIE_ANGLE{320.0f, 0.0f, 0.0f};

    void Initialize() {}
    /// Up to the wheelie angle in half the duration and back in the other half; replaces a
    /// running wheelie.
    void DoWheelie(float wheelieDuration);
    /// The nose down at once.
    void StopWheelie();
    void OnDestroy() override { StopWheelie(); }
    Engine::Transform* WheelieTransform() const;
    bool IsDoingWheelie() const { return m_WheelieSequence.IsActive(); }

private:
    Engine::Tweening::Sequence m_WheelieSequence;
};

/// The body blinking four times a second while the car is invincible.
class VehicleInvincibleFXController : public Engine::Behaviour {
public:
    static constexpr float BLINK_INTERVAL = 0.125f;

    void Initialize(VehicleVisualElementsAccessor* vehicleVisualElementsAccessor);
    void PlayInvincibilityFX(float duration);
    void ResetFX();
    /// Switches the node above the shell on or off.
    void SetVisualActive(bool val);
    void UpdateAnimation(float deltaTime) { m_InvincibilityFXTimer.UpdateTimer(deltaTime); }
    void CleanUp();
    bool IsPlaying() const { return m_InvincibleSequence.IsActive(); }

private:
    void OnTimerDone();

    ManualUpdateTimer m_InvincibilityFXTimer;
    Engine::Tweening::Sequence m_InvincibleSequence;
    Engine::Ref<VehicleVisualElementsAccessor> m_VehicleVisualElementsAccessor;
};

}  // namespace Tamsel::Racing
