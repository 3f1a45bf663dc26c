/*
 * Raises an event when a state's playback reaches a set point. Entry clears both trigger marks,
 * while a new loop clears only the per-loop one. Each update runs the parameter and time tests
 * and, when both pass, sets the marks and raises.
 */
#include "framework/flow_ui/animations/behaviours/AnimatorMoment.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Animations::Behaviours {

void AnimatorMoment::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    AnimatorBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    _hasTriggered = false;
    _hasTriggeredForIteration = false;
}

void AnimatorMoment::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                   int layerIndex) {
    AnimatorBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    // A failed test leaves the marks alone, so a parameter that comes into range later in the loop
    // can still trigger the moment.
    if (!ParameterTest(animator) || !TimeTest(stateInfo.normalizedTime)) return;
    _hasTriggered = true;
    _hasTriggeredForIteration = true;
    _momentEventArgs.Set(&animator, layerIndex, stateInfo);
    if (_event && !_event->IsDestroyed()) _event->Invoke(&_momentEventArgs);
    if (!Triggered.Empty()) Triggered.Invoke(this, &_momentEventArgs);
}

bool AnimatorMoment::ParameterTest(const Engine::Animator& animator) const {
    if (!_useParameter) return true;
    const float value = animator.GetFloat(_parameterName);
    // With bounds 0.5 and 1, 0.5 passes and 1 does not; equal bounds let nothing through.
    return _parameterMinValue <= value && value < _parameterMaxValue;
}

bool AnimatorMoment::TimeTest(float normalizedTime) const {
    if (_hasTriggeredForIteration) return false;
    const int iteration = Iteration();
    // In iteration 2, a time of 2.75 leaves 0.75, which reaches a moment set at 0.5.
    if (normalizedTime - static_cast<float>(iteration) < _normalizedTime) return false;
    // An interval of 3 accepts iterations 0, 3 and 6. Zero is handled apart because a modulo by
    // zero is undefined.
    const bool inStep = _iterationInterval == 0 ? iteration == 0 : iteration % _iterationInterval == 0;
    return inStep && (!_isOneShot || !_hasTriggered);
}

void AnimatorMoment::OnLooped() {
    AnimatorBehaviour::OnLooped();
    // _hasTriggered stays set, so a one-shot remains spent until the state is entered again.
    _hasTriggeredForIteration = false;
}

void AnimatorMoment::Dispose() {
    Looped.Clear();
    Triggered.Clear();
}

void AnimatorMoment::OnValidate() {
    if (_iterationInterval < 2) _iterationInterval = 1;
    _normalizedTime = std::clamp(_normalizedTime, 0.0f, 1.0f);
}

void AnimatorMoment::DescribeFields(Engine::FieldTable<AnimatorMoment>& f) {
    f.Field("_event", &AnimatorMoment::_event);
    f.Field("_isOneShot", &AnimatorMoment::_isOneShot);
    f.Field("_iterationInterval", &AnimatorMoment::_iterationInterval);
    f.Field("_normalizedTime", &AnimatorMoment::_normalizedTime);
    f.Field("_useParameter", &AnimatorMoment::_useParameter);
    f.Field("_parameterName", &AnimatorMoment::_parameterName);
    f.Field("_parameterMinValue", &AnimatorMoment::_parameterMinValue);
    f.Field("_parameterMaxValue", &AnimatorMoment::_parameterMaxValue);
}

}  // namespace Tamsel::Animations::Behaviours
