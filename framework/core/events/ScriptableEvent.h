// An event channel that lives in a data asset: a sender and any number of
// receivers refer to the same asset instead of to each other, and the asset
// relays every invocation with one argument of type T. Receivers are called
// in the order they subscribed, synchronously inside Invoke; an exception in
// one ends that invocation. The channel does not own its receivers: each
// removes itself (handlers do so when disabled or destroyed). Subscribing is
// safe from any thread. Concrete channels derive from ScriptableEvent<T> with
// T fixed and register themselves with the engine.
#pragma once

#include "engine/Event.h"
#include "engine/content/DataAsset.h"
#include "framework/core/events/IEvent.h"

namespace Tamsel::Events {

template <typename T = void>
class ScriptableEvent;

/// The channel without its argument type.
template <>
class ScriptableEvent<void> : public Engine::DataAsset, public IEvent<> {
public:
    void Invoke() override = 0;
};

template <typename T>
class ScriptableEvent : public ScriptableEvent<void>, public IEvent<T> {
public:
    /// The receivers.
    Tamsel::Event<T> Invoked;

    /// Raises the channel with the zero value of T.
    void Invoke() override { Invoke(T{}); }
    void AddInvoked(typename Tamsel::Event<T>::Handler handler) override { Invoked.Add(std::move(handler)); }
    void RemoveInvoked(const typename Tamsel::Event<T>::Handler& handler) override { Invoked.Remove(handler); }
    /// Raises the channel with the argument when it has receivers.
    void Invoke(T arguments) override {
        if (!Invoked.Empty()) Invoked.Invoke(arguments);
    }
};

}  // namespace Tamsel::Events
