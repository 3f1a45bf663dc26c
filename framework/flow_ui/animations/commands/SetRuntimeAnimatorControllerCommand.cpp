/*
 * Connects the base set-value command to an animator: one method reads the controller in use, the
 * other assigns one, and both test the receiver before using it.
 */
#include "framework/flow_ui/animations/commands/SetRuntimeAnimatorControllerCommand.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Commands {

std::shared_ptr<Engine::RuntimeAnimatorController> SetRuntimeAnimatorControllerCommand::GetValue(
    const Engine::Ref<Engine::Animator>& receiver) {
    if (!receiver) throw ArgumentNullException("receiver");
    return receiver->runtimeAnimatorController();
}

void SetRuntimeAnimatorControllerCommand::SetValue(const Engine::Ref<Engine::Animator>& receiver,
                                                   const std::shared_ptr<Engine::RuntimeAnimatorController>& value) {
    if (!receiver) throw ArgumentNullException("receiver");
    // A null controller is passed on as it is; only the receiver is checked.
    receiver->setRuntimeAnimatorController(value);
}

}  // namespace Tamsel::Commands
