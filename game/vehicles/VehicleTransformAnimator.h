// The car body's short reactions as a whole: the shake while the start is
// charged, the squash under a monster truck and its recovery, the rocking
// over speed bumps, the landing after a jump (a nose bob or a sideways
// drift, never the same twice in a row of three) and the lean in curves.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleDriftController;

class VehicleTransformAnimator {
public:
    enum class eLandingAnimationType { NONE = 0, UP_DOWN = 1, DRIFT_LEFT = 2, DRIFT_RIGHT = 3 };

    struct SpeedBumpParams {
        static constexpr Engine::Vector3 ROTATE_TARGETS[2] = {{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
        static constexpr float ROTATE_DURATION = 0.16666667f;
        static constexpr float STOP_DURATION = 0.1f;
        static constexpr float REFERENCE_SPEED = 10.0f;
    };
    struct InitialBoostParams {
        static constexpr Engine::Vector3 INITIAL_BOOST_SHAKE_MAX_STRENGTH{0.0f, 6.0f, 0.0f};
        static constexpr int INITIAL_BOOST_SHAKE_VIBRATIO = 5;
        static constexpr float INITIAL_BOOST_SHAKE_DURATION = 0.5f;
    };
    struct LandingUpDownAnimationParams {
        static constexpr float SHELL_X_RATIO_TARGETS[9] = {1.0f, -1.0f, 1.0f, -1.0f, 0.8f, -0.7f, 0.6f, -0.5f, 0.0f};
        static constexpr float ANIMATION_PER_TARGET_DURATION = 0.15f;
    };
    static constexpr float LANDING_DRIFT_ANGLE = 25.0f;
    static constexpr float LANDING_DRIFT_DURATION = 0.35f;

    VehicleTransformAnimator() = default;
    VehicleTransformAnimator(const VehicleTransformAnimator&) = delete;
    VehicleTransformAnimator& operator=(const VehicleTransformAnimator&) = delete;
    ~VehicleTransformAnimator() { CleanUp(); }

    /// Takes the car, the body's parts and its drift controller, records the body's rest pose and
    /// listens for landings.
    void Initialize(VehicleComponent* vehicle, VehicleVisualElementsAccessor* accessor,
                    VehicleDriftController* driftController);
    void CleanUp();
    void UpdateTransformAnimator(float deltaTime);
    /// The body back at its rest pose.
    void ResetToInitialState();
    void StopAnimation() { m_AnimationSequence.Kill(); }
    void ClearInitialBoostTween() { m_InitialBoostTween.Kill(); }

    // --- The start charge.
    void OnInitialBoost(float ratio);
    void OnInitialBoostEnded();
    // --- Under a monster truck.
    void PlayCrushedAnimation(float duration, bool resetToInitialStateBeforeHand);
    void PlayCrushRestoredAnimation(float duration);
    // --- Speed bumps.
    void StartSpeedBumpSequence();
    /// Stops the rocking; the body turns back in 0.1 s.
    void StopSpeedBumpSequence();
    bool IsSpeedBumpSequencePlaying() const { return m_IsOnSpeedBump; }
    float SpeedBumpTimeScale() const { return m_SpeedBumpSequence.IsActive() ? m_SpeedBumpSequence.TimeScale() : 0.0f; }
    // --- Landing.
    void OnSimulationControllerAttachToTrack(Gameplay::Tracks::Track::TrackPath* trackPath,
                                             Engine::Vector3 attachPosition);
    void PlayLandingUpDownAnimation();
    void UpdateShellXAnimation();
    void OnLandingUpDownAnimaitionComplete();
    void OnLandingDriftResetTimerDone();
    /// The landing last played (NONE before the first).
    eLandingAnimationType LastLandingType() const { return m_LastLandingType; }
    bool IsPlayingLanding() const { return m_LandingUpDownAnimationSequence.IsActive(); }
    // --- Curves.
    void TryAutoAnimateCarShell();

    Engine::Transform* AnimationTransform() const;

private:
    Engine::Ref<VehicleComponent> m_Vehicle;
    Engine::Ref<VehicleVisualElementsAccessor> m_Accessor;
    Engine::Ref<VehicleDriftController> m_DriftController;
    ShellTransformInfo m_ShellTransformInfo;
    Engine::Vector3 m_InitialLocalPosition;
    Engine::Vector3 m_InitialLocalEulerAngles;
    Engine::Vector3 m_InitialLocalScale{1.0f, 1.0f, 1.0f};
    Engine::Tweening::Sequence m_AnimationSequence;
    Engine::Tweening::Tween m_InitialBoostTween;
    Engine::Tweening::Sequence m_SpeedBumpSequence;
    Engine::Tweening::Sequence m_LandingUpDownAnimationSequence;
    ManualUpdateTimer m_LandingAnimationResetTimer;
    bool m_IsAnimatingShellOnCurve = true;
    float m_CurrentShellXAngleSignedRatio = 0.0f;
    std::vector<eLandingAnimationType> m_AvailableLandingTypes;
    eLandingAnimationType m_LastLandingType = eLandingAnimationType::NONE;
    bool m_IsOnSpeedBump = false;
    bool m_IsSubscribed = false;
};

}  // namespace Tamsel::Racing
