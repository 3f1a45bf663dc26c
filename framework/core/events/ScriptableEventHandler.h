// A scene component that receives a channel and forwards every invocation to
// its response. It listens while it is enabled; changing the channel moves
// the subscription at once.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTable.h"
#include "framework/core/events/ScriptableEvent.h"

namespace Tamsel::Events {

template <typename T>
class ScriptableEventHandler : public Engine::Behaviour {
public:
    using Channel = ScriptableEvent<T>;

    const std::shared_ptr<Channel>& Event() const noexcept { return _event; }
    /// Leaves the current channel and, when the new one exists, joins it,
    /// enabled or not.
    void SetEvent(std::shared_ptr<Channel> value) {
        if (Exists(_event)) _event->RemoveInvoked(Forwarder());
        _event = std::move(value);
        if (Exists(_event)) _event->AddInvoked(Forwarder());
    }

    /// What every invocation is forwarded to; empty means no response.
    Tamsel::Event<T>& Response() noexcept { return _response; }

    void OnEnable() override {
        if (Exists(_event)) _event->AddInvoked(Forwarder());
    }
    void OnDisable() override {
        if (Exists(_event)) _event->RemoveInvoked(Forwarder());
    }

    template <typename Self>
    static void DescribeFields(Engine::FieldTable<Self>& f) {
        f.Field("_event", &ScriptableEventHandler::_event);
    }

protected:
    /// Forwards one invocation to the response.
    virtual void OnEventInvoked(T arguments) {
        if (!_response.Empty()) _response.Invoke(arguments);
    }

private:
    static bool Exists(const std::shared_ptr<Channel>& channel) { return channel && !channel->IsDestroyed(); }
    typename Tamsel::Event<T>::Handler Forwarder() {
        return typename Tamsel::Event<T>::Handler(this, &ScriptableEventHandler::OnEventInvoked);
    }

    std::shared_ptr<Channel> _event;  // the channel listened to
    Tamsel::Event<T> _response;       // where invocations go
};

}  // namespace Tamsel::Events
