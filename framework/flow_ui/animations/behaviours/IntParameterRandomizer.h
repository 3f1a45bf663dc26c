// Writes a random integer, drawn in [min, max] with both ends included, to
// an int parameter at the selected calls; it can be told never to draw the
// value it drew last (when the range has more than one value).
#pragma once

#include <optional>

#include "framework/flow_ui/animations/AnimatorParameter.h"
#include "framework/flow_ui/animations/behaviours/AnimatorModifier.h"

namespace Tamsel::Animations::Behaviours {

class IntParameterRandomizer final : public AnimatorModifier {
public:
    void Apply(Engine::Animator* animator) override;

    static void DescribeFields(Engine::FieldTable<IntParameterRandomizer>& f);

private:
    AnimatorParameter _parameter;           // the int parameter written
    int _minValue = 0;                      // smallest value drawn
    int _maxValue = 0;                      // largest value drawn
    bool _isConsecutiveRepeatValid = true;  // false: never the same value twice in a row
    std::optional<int> _previousValue;      // the value drawn last
};

}  // namespace Tamsel::Animations::Behaviours
