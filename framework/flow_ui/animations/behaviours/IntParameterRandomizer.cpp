/*
 * Draws an integer and writes it to the animator, redrawing while repeats are barred and the value
 * equals the last one, which is kept between calls.
 */
#include "framework/flow_ui/animations/behaviours/IntParameterRandomizer.h"

#include <limits>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations::Behaviours {

void IntParameterRandomizer::Apply(Engine::Animator* animator) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    // The upper bound is exclusive; a maximum of the largest int stays drawable.
    const int upper = _maxValue == std::numeric_limits<int>::max() ? _maxValue : _maxValue + 1;
    int value = Engine::Random::Range(_minValue, upper);
    if (!_isConsecutiveRepeatValid && _previousValue) {
        // With a range of 4 to 4 the difference is 0, so the loop is skipped and 4 is written
        // again instead of looping forever. The subtraction is done in long long because a wide
        // range would overflow int.
        while (static_cast<long long>(_maxValue) - _minValue > 0 && value == *_previousValue)
            value = Engine::Random::Range(_minValue, upper);
    }
    _previousValue = value;
    animator->SetInteger(_parameter.Hash(), value);
}

void IntParameterRandomizer::DescribeFields(Engine::FieldTable<IntParameterRandomizer>& f) {
    f.Field("_parameter", &IntParameterRandomizer::_parameter);
    f.Field("_minValue", &IntParameterRandomizer::_minValue);
    f.Field("_maxValue", &IntParameterRandomizer::_maxValue);
    f.Field("_isConsecutiveRepeatValid", &IntParameterRandomizer::_isConsecutiveRepeatValid);
}

}  // namespace Tamsel::Animations::Behaviours
