// A step that can be done and undone. Every command also has Dispose, which
// releases what it holds; the invoker that owns it calls it once.
#pragma once

namespace Tamsel::Commands {

class ICommand {
public:
    virtual ~ICommand() = default;

    /// Does the step.
    virtual void Execute() = 0;
    /// Undoes the step.
    virtual void Revert() = 0;
    /// Releases what the command holds.
    virtual void Dispose() = 0;
};

}  // namespace Tamsel::Commands
