// A history of commands that can be undone and redone.
#pragma once

#include <memory>

#include "framework/core/commands/ICommand.h"

namespace Tamsel::Commands {

class ICommandInvoker {
public:
    virtual ~ICommandInvoker() = default;

    /// True when a step can be redone.
    virtual bool HasNext() const = 0;
    /// True when a step can be undone.
    virtual bool HasPrevious() const = 0;
    /// Disposes and forgets every command, reverting none.
    virtual void Clear() = 0;
    /// Does a new step.
    virtual void Execute(std::shared_ptr<ICommand> command) = 0;
    /// Redoes the step undone last; the command, or null when there is none.
    virtual std::shared_ptr<ICommand> ExecuteNext() = 0;
    /// Undoes the step done last; the command, or null when there is none.
    virtual std::shared_ptr<ICommand> RevertPrevious() = 0;
};

}  // namespace Tamsel::Commands
