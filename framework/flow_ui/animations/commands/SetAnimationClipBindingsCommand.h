// Sets the override pairs of an override controller, as an undoable step:
// executing it remembers the pairs in force and applies the new ones,
// reverting applies the remembered pairs again.
#pragma once

#include <memory>

#include "engine/animation/AnimatorOverrideController.h"
#include "framework/core/commands/SetValueCommand.h"
#include "framework/flow_ui/animations/overrides/AnimationClipBindingList.h"

namespace Tamsel::Commands {

class SetAnimationClipBindingsCommand final
    : public SetValueCommand<std::shared_ptr<Engine::AnimatorOverrideController>,
                             Animations::Overrides::AnimationClipBindingList> {
public:
    using Receiver = std::shared_ptr<Engine::AnimatorOverrideController>;
    using Bindings = Animations::Overrides::AnimationClipBindingList;

    /// ArgumentNullException ("receiver") when the controller is missing.
    SetAnimationClipBindingsCommand(Receiver receiver, Bindings value)
        : SetValueCommand(std::move(receiver), std::move(value)) {}

    /// A new list of the receiver's current pairs; ArgumentNullException ("receiver") when missing.
    Bindings GetValue(const Receiver& receiver) override;
    /// Applies the list's pairs; ArgumentNullException ("receiver") when missing.
    void SetValue(const Receiver& receiver, const Bindings& value) override;
};

}  // namespace Tamsel::Commands
