// A state behaviour that marks a moment of its state: once per loop (or
// every n-th loop, or once per entry) when the state's time passes a
// normalised time, optionally only while a float parameter lies in
// [min, max). At the moment it raises its channel and then Triggered.
#pragma once

#include <memory>
#include <string>

#include "framework/core/types/IDisposable.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/events/ScriptableAnimatorEvents.h"

namespace Tamsel::Animations::Behaviours {

class AnimatorMoment final : public AnimatorBehaviour, public Tamsel::IDisposable {
public:
    /// Raised at the moment, after the channel.
    Events::AnimatorStateEventList Triggered;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// Drops every subscriber of Looped and Triggered.
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    /// What the editor does when values change: an interval below 2 becomes
    /// 1 and the normalised time is kept in [0, 1].
    void OnValidate();

    static void DescribeFields(Engine::FieldTable<AnimatorMoment>& f);

protected:
    void OnLooped() override;

private:
    bool ParameterTest(const Engine::Animator& animator) const;
    bool TimeTest(float normalizedTime) const;

    std::shared_ptr<Events::ScriptableAnimatorStateEvent> _event;  // raised at the moment (optional)
    bool _isOneShot = false;                                       // once per entry of the state
    int _iterationInterval = 1;                                    // every n-th loop (0: only the first)
    float _normalizedTime = 0.0f;                                  // the moment within a loop, from 0 to 1
    bool _useParameter = false;                                    // only while the parameter is in range
    std::string _parameterName;                                    // the float parameter tested
    float _parameterMinValue = 0.0f;                               // lowest value allowed
    float _parameterMaxValue = 0.0f;                               // first value no longer allowed
    bool _hasTriggered = false;                                    // raised since the state was entered
    bool _hasTriggeredForIteration = false;                        // raised in this loop
    Events::AnimatorStateEventArgs _momentEventArgs;               // its own record for the moment
};

}  // namespace Tamsel::Animations::Behaviours
