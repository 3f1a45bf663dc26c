// A set-value step that reads and writes the value through two functions, for
// values the command cannot reach on the receiver itself; the receiver is
// only checked for presence.
#pragma once

#include <functional>
#include <utility>

#include "framework/core/Exceptions.h"
#include "framework/core/commands/SetValueCommand.h"
#include "framework/core/extensions/Nullability.h"

namespace Tamsel::Commands {

template <typename TReceiver, typename TValue>
class SetPrivateValueCommand final : public SetValueCommand<TReceiver, TValue> {
public:
    using Getter = std::function<TValue()>;
    using Setter = std::function<void(const TValue&)>;

    /// ArgumentNullException naming "receiver", "getter" or "setter" for a missing argument.
    SetPrivateValueCommand(TReceiver receiver, TValue value, Getter getter, Setter setter)
        : SetValueCommand<TReceiver, TValue>(std::move(receiver), std::move(value)),
          _getter(std::move(getter)),
          _setter(std::move(setter)) {
        if (Extensions::Nullability::IsNull(this->Receiver())) {
            throw ArgumentNullException("receiver");
        }
        if (!_getter) {
            throw ArgumentNullException("getter");
        }
        if (!_setter) {
            throw ArgumentNullException("setter");
        }
    }

    /// The base release, then the two functions.
    void Dispose() override {
        SetValueCommand<TReceiver, TValue>::Dispose();
        _getter = nullptr;
        _setter = nullptr;
    }

protected:
    TValue GetValue(const TReceiver& receiver) override {
        CheckReceiver(receiver);
        return _getter();
    }

    void SetValue(const TReceiver& receiver, const TValue& value) override {
        CheckReceiver(receiver);
        _setter(value);
    }

private:
    static void CheckReceiver(const TReceiver& receiver) {
        if (Extensions::Nullability::IsNull(receiver)) {
            throw ArgumentNullException("receiver");
        }
    }

    Getter _getter;  // reads the current value
    Setter _setter;  // writes a value
};

}  // namespace Tamsel::Commands
