/*
 * Supplies the two halves of the undoable step that the base command runs: copying the
 * controller's current override pairs into a new list, and applying a given list to it.
 */
#include "framework/flow_ui/animations/commands/SetAnimationClipBindingsCommand.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Commands {

SetAnimationClipBindingsCommand::Bindings SetAnimationClipBindingsCommand::GetValue(const Receiver& receiver) {
    if (!receiver) throw ArgumentNullException("receiver");
    // Sized from the controller's own count before GetOverrides fills in the pairs.
    Bindings bindings(static_cast<std::size_t>(receiver->overridesCount()));
    receiver->GetOverrides(bindings.Pairs());
    return bindings;
}

void SetAnimationClipBindingsCommand::SetValue(const Receiver& receiver, const Bindings& value) {
    if (!receiver) throw ArgumentNullException("receiver");
    receiver->ApplyOverrides(value.Pairs());
}

}  // namespace Tamsel::Commands
