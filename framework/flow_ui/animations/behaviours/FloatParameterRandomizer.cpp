/*
 * Draws a float between the two bounds and writes it to the animator parameter through its hash.
 * The animator is checked before the draw, so a call that throws takes nothing from the random
 * sequence.
 */
#include "framework/flow_ui/animations/behaviours/FloatParameterRandomizer.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations::Behaviours {

void FloatParameterRandomizer::Apply(Engine::Animator* animator) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    animator->SetFloat(_parameter.Hash(), Engine::Random::Range(_minValue, _maxValue));
}

void FloatParameterRandomizer::DescribeFields(Engine::FieldTable<FloatParameterRandomizer>& f) {
    f.Field("_parameter", &FloatParameterRandomizer::_parameter);
    f.Field("_minValue", &FloatParameterRandomizer::_minValue);
    f.Field("_maxValue", &FloatParameterRandomizer::_maxValue);
}

}  // namespace Tamsel::Animations::Behaviours
