// Writes a random value, drawn in [min, max] with both ends included, to a
// float parameter at the selected calls.
#pragma once

#include "framework/flow_ui/animations/AnimatorParameter.h"
#include "framework/flow_ui/animations/behaviours/AnimatorModifier.h"

namespace Tamsel::Animations::Behaviours {

class FloatParameterRandomizer final : public AnimatorModifier {
public:
    void Apply(Engine::Animator* animator) override;

    static void DescribeFields(Engine::FieldTable<FloatParameterRandomizer>& f);

private:
    AnimatorParameter _parameter;  // the float parameter written
    float _minValue = 0.0f;        // smallest value drawn
    float _maxValue = 0.0f;        // largest value drawn
};

}  // namespace Tamsel::Animations::Behaviours
