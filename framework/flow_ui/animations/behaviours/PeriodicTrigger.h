// A scene component that fires a trigger on a set of animators at random
// intervals: each frame it adds the scaled frame time, and once the interval
// has passed it draws the next one in [min, max] and fires the trigger.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/AnimatorList.h"
#include "framework/flow_ui/animations/AnimatorParameter.h"

namespace Tamsel::Animations::Behaviours {

class PeriodicTrigger : public Engine::Behaviour {
public:
    PeriodicTrigger() = default;
    PeriodicTrigger(AnimatorList animators, AnimatorParameter parameter, float minInterval, float maxInterval)
        : _animators(std::move(animators)),
          _maxInterval(maxInterval),
          _minInterval(minInterval),
          _parameter(std::move(parameter)) {}

    void Update() override;
    /// What the editor does on reset: the animators on the same object.
    void Reset();

    AnimatorList& Animators() { return _animators; }
    float Interval() const { return _interval; }

    static void DescribeFields(Engine::FieldTable<PeriodicTrigger>& f);

private:
    AnimatorList _animators;       // the animators triggered
    float _interval = 0.0f;        // seconds until the next trigger
    float _maxInterval = 0.0f;     // longest interval drawn
    float _minInterval = 0.0f;     // shortest interval drawn
    float _timeElapsed = 0.0f;     // seconds since the last trigger
    AnimatorParameter _parameter;  // the trigger fired
};

}  // namespace Tamsel::Animations::Behaviours
