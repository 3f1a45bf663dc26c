/*
 * Accumulates frame time and fires the trigger on the animators when the wait is over, then draws
 * a new wait. The interval starts at 0 unless it is set through its field, so the first Update
 * fires at once.
 */
#include "framework/flow_ui/animations/behaviours/PeriodicTrigger.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Animations::Behaviours {

void PeriodicTrigger::Update() {
    _timeElapsed += Engine::Time::deltaTime();
    if (_interval > _timeElapsed) return;
    _interval = Engine::Random::Range(_minInterval, _maxInterval);
    // Time beyond the interval is dropped: a wait of 1.0 reached at 1.2 restarts from 0, not 0.2.
    _timeElapsed = 0.0f;
    _animators.SetTrigger(_parameter.Hash());
}

void PeriodicTrigger::Reset() {
    std::vector<AnimatorList::Item> found;
    for (Engine::Animator* animator : GetComponents<Engine::Animator>()) found.emplace_back(animator);
    _animators = AnimatorList(&found);
}

void PeriodicTrigger::DescribeFields(Engine::FieldTable<PeriodicTrigger>& f) {
    f.Field("_animators", &PeriodicTrigger::_animators);
    f.Field("_interval", &PeriodicTrigger::_interval);
    f.Field("_maxInterval", &PeriodicTrigger::_maxInterval);
    f.Field("_minInterval", &PeriodicTrigger::_minInterval);
    f.Field("_timeElapsed", &PeriodicTrigger::_timeElapsed);
    f.Field("_parameter", &PeriodicTrigger::_parameter);
}

}  // namespace Tamsel::Animations::Behaviours
