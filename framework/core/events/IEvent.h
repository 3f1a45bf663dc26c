// Something that can be raised: IEvent<> without an argument, IEvent<T>
// with one, whose receivers subscribe to Invoked.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Events {

template <typename T = void>
class IEvent {
public:
    virtual ~IEvent() = default;
    /// Adds a receiver (an equal one is replaced, so none is added twice).
    virtual void AddInvoked(typename Tamsel::Event<T>::Handler handler) = 0;
    /// Removes a receiver by the same target and function it was added with.
    virtual void RemoveInvoked(const typename Tamsel::Event<T>::Handler& handler) = 0;
    /// Raises the event with the argument.
    virtual void Invoke(T arguments) = 0;
};

template <>
class IEvent<void> {
public:
    virtual ~IEvent() = default;
    /// Raises the event.
    virtual void Invoke() = 0;
};

}  // namespace Tamsel::Events
