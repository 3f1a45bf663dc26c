// A step that sets one value on one object and can put the old value back.
// Each Execute records the value found on the receiver, so an undo restores
// what the latest Execute replaced. Concrete commands say how the value is
// read and written.
#pragma once

#include <utility>

#include "framework/core/Exceptions.h"
#include "framework/core/commands/ICommand.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Commands {

template <typename TReceiver, typename TValue>
class SetValueCommand : public ICommand {
public:
    /// Records the receiver's value, then sets the new one.
    void Execute() override {
        _previousValue = GetValue(_receiver);
        SetValue(_receiver, _nextValue);
    }

    /// Sets the value recorded by the latest Execute.
    void Revert() override { SetValue(_receiver, _previousValue); }

    /// Releases the receiver and both values.
    void Dispose() override {
        _receiver = TReceiver{};
        _nextValue = TValue{};
        _previousValue = TValue{};
    }

protected:
    /// ArgumentNullException ("receiver") when the receiver is missing.
    SetValueCommand(TReceiver receiver, TValue value) : _nextValue(std::move(value)), _receiver(std::move(receiver)) {
        if (Extensions::Nullability::IsNull(_receiver)) {
            throw ArgumentNullException("receiver");
        }
    }

    virtual TValue GetValue(const TReceiver& receiver) = 0;
    virtual void SetValue(const TReceiver& receiver, const TValue& value) = 0;

    const TReceiver& Receiver() const noexcept { return _receiver; }

private:
    TValue _nextValue;        // the value to set
    TValue _previousValue{};  // the value found when the step was last done
    TReceiver _receiver;      // the object whose value is set
};

}  // namespace Tamsel::Commands
