// Moves a scene object, or a camera, from where it is to a target placement
// over a duration with one of five easing curves, then reports completion.
// Each animation is a short-lived object of its own, a child of what it
// animates, carrying this component and a pause handler that holds the
// animation during the global pause (when the animation may pause). The
// animation starts one frame after StartAnimation and steps once a frame;
// once it reaches its target (or is stopped) its own object is destroyed.
// Start angles are taken the short way round towards the target angles.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/animations/interpolation/InterpolationEaseInOutType.h"

namespace Tamsel::Animations::Interpolation {

/// The completion call, with the animated object (the camera's object for cameras).
using InterpolationCompleteDelegate = std::function<void(Engine::GameObject*)>;

class InterpolationAnimation : public Engine::Behaviour {
public:
    InterpolationCompleteDelegate InterpolationCompleted;  // the completion call
    Engine::Vector3 NewPosition;                           // target position
    Engine::Vector3 NewAngle;                              // target Euler angles, degrees
    Engine::Vector3 NewLocalScale;                         // target local scale (objects only)
    float NewCameraSize = 0.0f;                            // target orthographic size and field of view (cameras only)
    float Duration = 0.0f;                                 // seconds
    InterpolationEaseInOutType EaseInOutType = InterpolationEaseInOutType::Linear;  // easing curve
    bool IsLocal = true;      // local instead of world position and angles
    bool IsAnchored = false;  // objects only: the UI rectangle's anchored position (before IsLocal)

    /// A new, not started animation of the object on a child named after it
    /// with "_interpolation".
    static InterpolationAnimation* InterpolateObject(Engine::GameObject* animatedObj, Engine::Vector3 newPosition,
                                                     Engine::Vector3 newAngle, Engine::Vector3 newScale, float duration,
                                                     InterpolationEaseInOutType easeInOutType,
                                                     InterpolationCompleteDelegate interpolationCompleteDelegate,
                                                     bool canPause, bool useUnscaleTime);
    /// The same for a camera: position, angles, orthographic size and field of view.
    static InterpolationAnimation* InterpolateCamera(Engine::Camera* animatedCamera, Engine::Vector3 newPosition,
                                                     Engine::Vector3 newAngle, float newSize, float duration,
                                                     InterpolationEaseInOutType easeInOutType,
                                                     InterpolationCompleteDelegate interpolationCompleteDelegate,
                                                     bool canPause);

    /// Starts once; an object animation starts only while its own object is active.
    void StartAnimation();
    /// Ends a started animation at once, with or without the completion call.
    void StopAnimation(bool callCompleteDelegate);
    /// Holds or releases the animation; a hold is refused while it cannot pause.
    void Pause(bool paused);

    bool IsStarted() const { return _isStarted; }
    bool IsStopped() const { return _isStopped; }
    bool IsPaused() const { return _isPaused; }
    bool CanPause() const { return _canPause; }
    Engine::GameObject* AnimatedObject() const { return _animatedObj.get(); }
    Engine::Camera* AnimatedCamera() const { return _animatedCamera.get(); }

    /// The eased share of the way from start to end that `current` has
    /// covered, in [0, 1].
    static float GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                       InterpolationEaseInOutType type);
    /// old + (new - old) * ratio, with the ratio kept in [0, 1].
    static Engine::Vector3 GetInterpolationVector3(Engine::Vector3 oldValue, Engine::Vector3 newValue, float ratio);
    /// The angle in [0, 360].
    static float GetUniversalAngle(float angle);
    /// The angle in [0, 360], moved by a turn when that makes the way to `otherAngle` shorter.
    static float GetUniversalAngle(float currentAngle, float otherAngle);
    static Engine::Vector3 GetUniversalAngles(Engine::Vector3 angles);
    static Engine::Vector3 GetUniversalAngles(Engine::Vector3 currentAngles, Engine::Vector3 otherAngles);

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<InterpolationAnimation>& f);

private:
    Engine::Routine InterpolateObjectRoutine();
    Engine::Routine InterpolateCameraRoutine();
    float FrameTime() const;
    void EndAnimation(Engine::GameObject* target, bool callCompleteDelegate);

    Engine::Ref<Engine::GameObject> _animatedObj;  // the object animated
    Engine::Ref<Engine::Camera> _animatedCamera;   // the camera animated
    bool _isStarted = false;
    bool _isStopped = false;
    bool _isPaused = false;
    bool _canPause = false;             // whether a hold is accepted
    bool _isUsingUnscaledTime = false;  // advance with unscaled frame time
};

}  // namespace Tamsel::Animations::Interpolation
