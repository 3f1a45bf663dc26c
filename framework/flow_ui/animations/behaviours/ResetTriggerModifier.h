// Resets one trigger, or every trigger of the animator, at the selected calls.
#pragma once

#include "framework/flow_ui/animations/AnimatorParameter.h"
#include "framework/flow_ui/animations/behaviours/AnimatorModifier.h"

namespace Tamsel::Animations::Behaviours {

class ResetTriggerModifier final : public AnimatorModifier {
public:
    void Apply(Engine::Animator* animator) override;

    static void DescribeFields(Engine::FieldTable<ResetTriggerModifier>& f);

private:
    bool _resetAllTriggers = false;       // reset every trigger parameter
    AnimatorParameter _parameterToReset;  // the trigger reset (none when its name is empty)
};

}  // namespace Tamsel::Animations::Behaviours
