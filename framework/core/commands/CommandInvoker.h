// Runs commands and keeps their history on two stacks: the steps done (the
// undo history) and the steps undone (the redo history). A new step discards
// the redo history, disposing the discarded commands. A command whose step
// throws stays where it was, and the exception reaches the caller. The
// invoker owns the commands on its stacks.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/commands/ICommandInvoker.h"

namespace Tamsel::Commands {

class CommandInvoker final : public ICommandInvoker {
public:
    CommandInvoker() = default;
    CommandInvoker(const CommandInvoker&) = delete;
    CommandInvoker& operator=(const CommandInvoker&) = delete;

    bool HasNext() const override { return !_next.empty(); }
    bool HasPrevious() const override { return !_previous.empty(); }

    /// Disposes every command, the redo history first, and empties both
    /// stacks; no command is reverted.
    void Clear() override;
    /// Runs the command, pushes it on the undo history, then disposes and
    /// drops the redo history. ArgumentNullException ("command") when missing.
    void Execute(std::shared_ptr<ICommand> command) override;
    std::shared_ptr<ICommand> ExecuteNext() override;
    std::shared_ptr<ICommand> RevertPrevious() override;

private:
    void DisposeNext();

    std::vector<std::shared_ptr<ICommand>> _previous;  // steps done, most recent last
    std::vector<std::shared_ptr<ICommand>> _next;      // steps undone, most recently undone last
};

}  // namespace Tamsel::Commands
