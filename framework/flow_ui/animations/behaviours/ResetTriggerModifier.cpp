/*
 * Clears pending triggers on an animator by two independent settings: a named parameter, addressed
 * by its hash, and a sweep over the animator's parameters that picks out those of trigger type.
 * With both set, the named one is reset first and again in the sweep.
 */
#include "framework/flow_ui/animations/behaviours/ResetTriggerModifier.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations::Behaviours {

void ResetTriggerModifier::Apply(Engine::Animator* animator) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    if (!_parameterToReset.Name().empty()) animator->ResetTrigger(_parameterToReset.Hash());
    if (_resetAllTriggers) {
        for (const auto& parameter : animator->parameters())
            if (parameter.type == Engine::AnimatorControllerParameterType::Trigger)
                animator->ResetTrigger(parameter.name);
    }
}

void ResetTriggerModifier::DescribeFields(Engine::FieldTable<ResetTriggerModifier>& f) {
    f.Field("_resetAllTriggers", &ResetTriggerModifier::_resetAllTriggers);
    f.Field("_parameterToReset", &ResetTriggerModifier::_parameterToReset);
}

}  // namespace Tamsel::Animations::Behaviours
