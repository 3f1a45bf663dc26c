/*
 * Moves shared commands between an undo and a redo stack. Execute adds to the undo stack and
 * empties the redo stack, while ExecuteNext and RevertPrevious run the top command of one stack
 * and then push it on the other. Clear and DisposeNext are the places that dispose, and both
 * compare pointers because one command can sit on the stacks more than once.
 */
#include "framework/core/commands/CommandInvoker.h"

#include <algorithm>
#include <utility>

#include "framework/core/Exceptions.h"

namespace Tamsel::Commands {

namespace {

bool Holds(const std::vector<std::shared_ptr<ICommand>>& stack, const std::shared_ptr<ICommand>& command) {
    return std::find(stack.begin(), stack.end(), command) != stack.end();
}

}  // namespace

void CommandInvoker::Clear() {
    // A command pushed twice is disposed once.
    std::vector<std::shared_ptr<ICommand>> disposed;
    const auto disposeAll = [&](std::vector<std::shared_ptr<ICommand>>& stack) {
        while (!stack.empty()) {
            // The command leaves the stack before Dispose runs, so a throwing Dispose does not
            // leave it there to be disposed again. `disposed` spans both stacks and keeps each
            // command alive until Clear returns.
            std::shared_ptr<ICommand> command = std::move(stack.back());
            stack.pop_back();
            if (!Holds(disposed, command)) {
                disposed.push_back(command);
                command->Dispose();
            }
        }
    };
    disposeAll(_next);
    disposeAll(_previous);
}

void CommandInvoker::Execute(std::shared_ptr<ICommand> command) {
    if (!command) {
        throw ArgumentNullException("command");
    }
    // Runs before either stack is touched, so an exception leaves the history as it was.
    command->Execute();
    _previous.push_back(std::move(command));
    // Must follow the push: if an undone command is executed again, DisposeNext finds it in
    // `_previous` and spares it.
    DisposeNext();
}

std::shared_ptr<ICommand> CommandInvoker::ExecuteNext() {
    if (_next.empty()) {
        return nullptr;
    }
    // The command leaves its stack only once its step has succeeded.
    std::shared_ptr<ICommand> command = _next.back();
    command->Execute();
    // The command may have called this invoker while running, for instance Clear, so the top is
    // checked again; a blind pop could hit an empty stack or drop another command.
    if (!_next.empty() && _next.back() == command) {
        _next.pop_back();
    }
    _previous.push_back(command);
    return command;
}

std::shared_ptr<ICommand> CommandInvoker::RevertPrevious() {
    if (_previous.empty()) {
        return nullptr;
    }
    std::shared_ptr<ICommand> command = _previous.back();
    command->Revert();
    if (!_previous.empty() && _previous.back() == command) {
        _previous.pop_back();
    }
    // Undoing B and then A leaves `_next` as B, A, so A is redone first, in the original order.
    _next.push_back(command);
    return command;
}

void CommandInvoker::DisposeNext() {
    // The redo history is discarded; a command that is also in the undo
    // history (executed again) lives on there.
    std::vector<std::shared_ptr<ICommand>> disposed;
    while (!_next.empty()) {
        std::shared_ptr<ICommand> command = std::move(_next.back());
        _next.pop_back();
        // Skips a command still in the undo history, and one met earlier in this loop, so neither
        // gets a wrong or second Dispose.
        if (!Holds(_previous, command) && !Holds(disposed, command)) {
            disposed.push_back(command);
            command->Dispose();
        }
    }
}

}  // namespace Tamsel::Commands
