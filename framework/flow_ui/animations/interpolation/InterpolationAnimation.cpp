/*
 * Builds a helper object under the thing to animate and drives that target from a coroutine until
 * it sits at the goal. A factory fills in the settings, the caller may still adjust the public
 * fields, and StartAnimation picks the object or the camera routine. Both routines record the
 * starting placement once and compute each step from it, so rounding errors do not build up from
 * frame to frame. Finishing and stopping both go through EndAnimation, which stops the routine,
 * has the helper destroyed and makes the completion call at most once.
 */
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "engine/content/FieldTable.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimationPauseHandler.h"
#include "framework/flow_ui/animations/interpolation/TransformStrategies.h"

namespace Tamsel::Animations::Interpolation {

namespace {

constexpr float kPi = 3.1415927f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The helper gets the animated object's transform as its parent, and its name is built from that
// object's: "Door" gives "Door_interpolation".
InterpolationAnimation* MakeAnimation(Engine::GameObject* animated) {
    Engine::GameObject* holder = Engine::GameObject::Create(animated->name() + "_interpolation", animated->transform());
    return holder->AddComponent<InterpolationAnimation>();
}

}  // namespace

// ---- creation ------------------------------------------------------------------

InterpolationAnimation* InterpolationAnimation::InterpolateObject(
    Engine::GameObject* animatedObj, Engine::Vector3 newPosition, Engine::Vector3 newAngle, Engine::Vector3 newScale,
    float duration, InterpolationEaseInOutType easeInOutType,
    InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause, bool useUnscaleTime) {
    // Callers must be ready for a null result when the target is already gone; no helper is
    // created then.
    if (!Engine::IsAlive(animatedObj)) return nullptr;
    InterpolationAnimation* animation = MakeAnimation(animatedObj);
    animation->InterpolationCompleted = std::move(interpolationCompleteDelegate);
    animation->_animatedObj = animatedObj;
    animation->_animatedCamera = nullptr;
    animation->NewPosition = newPosition;
    animation->NewAngle = newAngle;
    animation->NewLocalScale = newScale;
    animation->Duration = duration;
    animation->EaseInOutType = easeInOutType;
    animation->_canPause = canPause;
    animation->_isUsingUnscaledTime = useUnscaleTime;
    return animation;
}

InterpolationAnimation* InterpolationAnimation::InterpolateCamera(
    Engine::Camera* animatedCamera, Engine::Vector3 newPosition, Engine::Vector3 newAngle, float newSize,
    float duration, InterpolationEaseInOutType easeInOutType,
    InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause) {
    if (!Engine::IsAlive(animatedCamera)) return nullptr;
    InterpolationAnimation* animation = MakeAnimation(animatedCamera->gameObject());
    animation->InterpolationCompleted = std::move(interpolationCompleteDelegate);
    animation->_animatedCamera = animatedCamera;
    animation->_animatedObj = nullptr;
    animation->NewPosition = newPosition;
    animation->NewAngle = newAngle;
    animation->NewCameraSize = newSize;
    animation->Duration = duration;
    animation->EaseInOutType = easeInOutType;
    animation->_canPause = canPause;
    return animation;
}

// Adding the handler from here means the animation is already on the object when the handler looks
// it up.
void InterpolationAnimation::Awake() { gameObject()->GetOrAddComponent<InterpolationAnimationPauseHandler>(); }

// Drops the completion call without making it, so a helper destroyed from outside ends silently.
void InterpolationAnimation::OnDestroy() {
    StopAllCoroutines();
    InterpolationCompleted = nullptr;
    _animatedObj = nullptr;
    _animatedCamera = nullptr;
}

// ---- control -------------------------------------------------------------------

void InterpolationAnimation::StartAnimation() {
    // The flag is not cleared again, so one component runs at most one animation.
    if (_isStarted) return;
    _isStarted = true;
    StopAllCoroutines();
    if (_animatedObj) {
        if (gameObject()->activeInHierarchy()) StartCoroutine(InterpolateObjectRoutine());
    } else if (_animatedCamera) {
        StartCoroutine(InterpolateCameraRoutine());
    }
}

void InterpolationAnimation::StopAnimation(bool callCompleteDelegate) {
    if (!_isStarted || _isStopped) return;
    // Set before EndAnimation so that a completion call which itself calls StopAnimation returns
    // at once.
    _isStopped = true;
    Engine::GameObject* target = _animatedCamera ? _animatedCamera->gameObject() : _animatedObj.get();
    EndAnimation(target, callCompleteDelegate);
}

void InterpolationAnimation::Pause(bool paused) {
    // Only a hold can be refused; a release is accepted whatever _canPause says.
    if (paused && !_canPause) return;
    _isPaused = paused;
}

// Shared end of both routines and StopAnimation. It does not move the target, so a stopped
// animation leaves it where the last step put it. Members are still used after Destroy, which
// relies on this component outliving that call.
void InterpolationAnimation::EndAnimation(Engine::GameObject* target, bool callCompleteDelegate) {
    StopAllCoroutines();
    Engine::Object::Destroy(gameObject());
    // Taken out of the member before the call, so a second pass through here finds nothing to
    // call. The explicit null is needed because a moved-from std::function has no specified
    // content.
    InterpolationCompleteDelegate completed = std::move(InterpolationCompleted);
    InterpolationCompleted = nullptr;
    if (completed && callCompleteDelegate) completed(target);
    _canPause = true;
    _animatedObj = nullptr;
    _animatedCamera = nullptr;
}

// Camera animations use scaled time, since InterpolateCamera takes no option for the other.
float InterpolationAnimation::FrameTime() const {
    return _isUsingUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

// ---- the routines ----------------------------------------------------------------

Engine::Routine InterpolationAnimation::InterpolateObjectRoutine() {
    // IsLocal, IsAnchored and the targets are read after this wait, so a caller can still set them
    // right after StartAnimation.
    co_await Engine::NextFrame{};
    Engine::GameObject* animated = _animatedObj.get();
    if (animated == nullptr) co_return;
    Engine::Transform* transform = animated->transform();
    // All three strategies live in the coroutine frame, so the reference chosen below stays valid
    // across every wait. The choice is made once; changing IsAnchored or IsLocal later has no
    // effect on this run.
    AnchoredTransformStrategy anchored(transform);
    LocalTransformStrategy local(transform);
    WorldTransformStrategy world(transform);
    ITransformStrategy& strategy = IsAnchored ? static_cast<ITransformStrategy&>(anchored)
                                   : IsLocal  ? static_cast<ITransformStrategy&>(local)
                                              : static_cast<ITransformStrategy&>(world);
    float remaining = Duration;
    float ratio = 0.0f;
    const Engine::Vector3 oldPosition = strategy.GetPosition();
    // The start angle may fall outside [0, 360] so that plain interpolation takes the short way:
    // from 350 towards 10 it becomes -10, a turn of 20 degrees instead of 340.
    const Engine::Vector3 oldAngle = GetUniversalAngles(strategy.GetEuler(), NewAngle);
    const Engine::Vector3 oldScale = transform->localScale();
    while (true) {
        // The target can be destroyed during any wait, so it is tested before the cached pointers
        // are used again. This exit makes no completion call.
        if (!_animatedObj) co_return;
        const bool atTarget = oldPosition == NewPosition && oldAngle == NewAngle && oldScale == NewLocalScale;
        // A hold delays the finish too, even when the last step has already reached ratio 1.
        if ((ratio >= 1.0f || Duration <= 0.0f || atTarget) && !_isPaused) {
            strategy.SetPosition(NewPosition);
            strategy.SetEuler(NewAngle);
            EndAnimation(animated, true);
            co_return;
        }
        if (!_isPaused) {
            remaining -= FrameTime();
            // Duration - remaining is the time elapsed. With a Duration of 2 and frames of 0.5,
            // the first step passes 0.5 and a linear curve gives 0.25; the fourth gives 1, and the
            // pass after it finishes.
            ratio = GetInterpolationRatio(0.0f, Duration, Duration - remaining, EaseInOutType);
            strategy.SetPosition(GetInterpolationVector3(oldPosition, NewPosition, ratio));
            strategy.SetEuler(GetInterpolationVector3(oldAngle, NewAngle, ratio));
            transform->setLocalScale(GetInterpolationVector3(oldScale, NewLocalScale, ratio));
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine InterpolationAnimation::InterpolateCameraRoutine() {
    co_await Engine::NextFrame{};
    Engine::Camera* camera = _animatedCamera.get();
    if (camera == nullptr) co_return;
    Engine::Transform* transform = camera->transform();
    float remaining = Duration;
    float ratio = 0.0f;
    const Engine::Vector3 oldPosition = IsLocal ? transform->localPosition() : transform->position();
    const Engine::Vector3 oldAngle =
        GetUniversalAngles(IsLocal ? transform->localEulerAngles() : transform->eulerAngles(), NewAngle);
    const float oldSize = camera->orthographicSize;
    const float oldFieldOfView = camera->fieldOfView;
    // Reads IsLocal on each call, while the start values are read once, so the flag must not
    // change while the routine runs.
    const auto place = [&](Engine::Vector3 position, Engine::Vector3 angles) {
        if (IsLocal) {
            transform->setLocalPosition(position);
            transform->setLocalEulerAngles(angles);
        } else {
            transform->setPosition(position);
            transform->setEulerAngles(angles);
        }
    };
    while (true) {
        if (!_animatedCamera) co_return;
        // Both lens values head for the same number, so either one being off keeps the animation
        // going: size 5 and field of view 60 with a target of 5 still differ.
        const bool differs = oldPosition != NewPosition || oldAngle != NewAngle || oldSize != NewCameraSize ||
                             oldFieldOfView != NewCameraSize;
        if (ratio < 1.0f && Duration > 0.0f && differs) {
            remaining -= FrameTime();
            ratio = GetInterpolationRatio(0.0f, Duration, Duration - remaining, EaseInOutType);
            place(GetInterpolationVector3(oldPosition, NewPosition, ratio),
                  GetInterpolationVector3(oldAngle, NewAngle, ratio));
            camera->orthographicSize = oldSize + (NewCameraSize - oldSize) * ratio;
            camera->fieldOfView = oldFieldOfView + (NewCameraSize - oldFieldOfView) * ratio;
            // A hold is waited out after the step, and the loop head then tests the camera again
            // before it is touched.
            co_await Engine::NextFrame{};
            while (_isPaused) co_await Engine::NextFrame{};
        } else {
            // Writes the exact targets, which also covers a zero duration, where no step is taken.
            place(NewPosition, NewAngle);
            camera->orthographicSize = NewCameraSize;
            camera->fieldOfView = NewCameraSize;
            EndAnimation(camera->gameObject(), true);
            co_return;
        }
    }
}

// ---- maths -------------------------------------------------------------------------

float InterpolationAnimation::GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                                    InterpolationEaseInOutType type) {
    // An end below the start gives a span of 0 and so counts as fully covered.
    const float span = std::max(startValue, endValue) - startValue;
    // An empty span is covered at once.
    const float a = span > 0.0f ? Clamp01((currentValue - startValue) / span) : 1.0f;
    float eased = a;
    // A quarter of the way (a = 0.25) becomes about 0.146 with Quad, 0.0625 with Expo, 0.0156 with
    // Cubique and 0.4375 with QuadEaseOut. All the curves keep 0 at 0 and 1 at 1.
    switch (type) {
        case InterpolationEaseInOutType::Linear:
            eased = a;
            break;
        case InterpolationEaseInOutType::Quad:
            eased = 0.5f - 0.5f * std::cos(kPi * a);
            break;
        case InterpolationEaseInOutType::Expo:
            eased = a * a;
            break;
        case InterpolationEaseInOutType::Cubique:
            eased = a * a * a;
            break;
        case InterpolationEaseInOutType::QuadEaseOut:
            eased = 2.0f * a - a * a;
            break;
        default:
            eased = a;
            break;
    }
    return Clamp01(eased);
}

Engine::Vector3 InterpolationAnimation::GetInterpolationVector3(Engine::Vector3 oldValue, Engine::Vector3 newValue,
                                                                float ratio) {
    const float t = Clamp01(ratio);
    return {oldValue.x + (newValue.x - oldValue.x) * t, oldValue.y + (newValue.y - oldValue.y) * t,
            oldValue.z + (newValue.z - oldValue.z) * t};
}

// The floor also brings negative angles into range: -90 / 360 floors to -1, giving 270, and 725
// gives 5. The clamp catches rounding at the edges.
float InterpolationAnimation::GetUniversalAngle(float angle) {
    return std::clamp(angle - std::floor(angle / 360.0f) * 360.0f, 0.0f, 360.0f);
}

// otherAngle is used as given, not wrapped, and at most one turn is added or taken off. From 330
// towards -30 the distance is 360, so the result is -30 and nothing is left to turn; from 10
// towards 350 it is 370.
float InterpolationAnimation::GetUniversalAngle(float currentAngle, float otherAngle) {
    const float universal = GetUniversalAngle(currentAngle);
    const float distance = std::abs(universal - otherAngle);
    if (universal > 180.0f && distance > 180.0f) return universal - 360.0f;
    if (universal < 180.0f && distance > 180.0f) return universal + 360.0f;
    return universal;
}

Engine::Vector3 InterpolationAnimation::GetUniversalAngles(Engine::Vector3 angles) {
    return {GetUniversalAngle(angles.x), GetUniversalAngle(angles.y), GetUniversalAngle(angles.z)};
}

Engine::Vector3 InterpolationAnimation::GetUniversalAngles(Engine::Vector3 currentAngles, Engine::Vector3 otherAngles) {
    return {GetUniversalAngle(currentAngles.x, otherAngles.x), GetUniversalAngle(currentAngles.y, otherAngles.y),
            GetUniversalAngle(currentAngles.z, otherAngles.z)};
}

// Only the public settings are listed; the target references, the completion call and the run
// flags are not.
void InterpolationAnimation::DescribeFields(Engine::FieldTable<InterpolationAnimation>& f) {
    f.Field("NewPosition", &InterpolationAnimation::NewPosition);
    f.Field("NewAngle", &InterpolationAnimation::NewAngle);
    f.Field("NewLocalScale", &InterpolationAnimation::NewLocalScale);
    f.Field("NewCameraSize", &InterpolationAnimation::NewCameraSize);
    f.Field("Duration", &InterpolationAnimation::Duration);
    f.Field("EaseInOutType", &InterpolationAnimation::EaseInOutType);
    f.Field("IsLocal", &InterpolationAnimation::IsLocal);
    f.Field("IsAnchored", &InterpolationAnimation::IsAnchored);
}

}  // namespace Tamsel::Animations::Interpolation
