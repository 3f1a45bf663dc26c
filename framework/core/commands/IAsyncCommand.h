// A command whose work completes later: Execute and Revert start the work,
// and the command raises Executed or Reverted (passing itself) once it is
// done. An invoker moves such a command between its stacks at once; the
// owner listens to the events.
#pragma once

#include "engine/Event.h"
#include "framework/core/commands/ICommand.h"

namespace Tamsel::Commands {

class IAsyncCommand : public ICommand {
public:
    /// Raised when the work started by Execute has completed.
    Tamsel::Event<IAsyncCommand&> Executed;
    /// Raised when the work started by Revert has completed.
    Tamsel::Event<IAsyncCommand&> Reverted;
};

}  // namespace Tamsel::Commands
