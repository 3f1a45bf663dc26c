// The observer pattern: a subject keeps an ordered list of observers and
// calls each one's OnNotify(subject, args) when it notifies. `args` is any
// value (often empty or a Notification).
#pragma once

#include <any>

namespace Tamsel::Patterns::Observer {

class IObserver;

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void RegisterObserver(IObserver* observer) = 0;
    virtual void NotifyObservers(const std::any& args = {}) = 0;
    virtual void UnregisterObserver(IObserver* observer) = 0;
};

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNotify(ISubject* subject, const std::any& args) = 0;
};

}  // namespace Tamsel::Patterns::Observer
