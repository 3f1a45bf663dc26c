// A scene component that raises a channel; without a channel it does nothing.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/content/FieldTable.h"
#include "framework/core/events/ScriptableEvent.h"

namespace Tamsel::Events {

template <typename T>
class ScriptableEventInvoker : public Engine::Component {
public:
    using Channel = ScriptableEvent<T>;

    const std::shared_ptr<Channel>& Event() const noexcept { return _event; }
    void SetEvent(std::shared_ptr<Channel> value) { _event = std::move(value); }

    /// Raises the channel when it exists.
    void Invoke(T arguments) {
        if (_event && !_event->IsDestroyed()) _event->Invoke(arguments);
    }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_event", &ScriptableEventInvoker::_event);
    }

private:
    std::shared_ptr<Channel> _event;  // the channel raised
};

}  // namespace Tamsel::Events
