// A scene component that is a subject: its observer list lives in a
// BaseSubject created on first use with the component as the sender, and
// forgotten when the component is destroyed.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "framework/core/patterns/observer/BaseSubject.h"

namespace Tamsel::Patterns::Observer {

class Subject : public Engine::Behaviour, public ISubject {
public:
    /// The observer list, created on first use.
    BaseSubject& GetBaseSubject();

    void RegisterObserver(IObserver* observer) final;
    void UnregisterObserver(IObserver* observer) final;
    void NotifyObservers(const std::any& args = {}) override;

    void OnDestroy() override;

private:
    std::unique_ptr<BaseSubject> _baseSubject;
};

}  // namespace Tamsel::Patterns::Observer
