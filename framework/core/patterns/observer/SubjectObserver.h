// A component that is both a subject and an observer: the base of singleton
// components, views, state machines and many widgets. When it starts it
// registers with every subject of its list; when it is destroyed it leaves
// those subjects again and forgets its own observers.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/observer/Subject.h"

namespace Tamsel::Patterns::Observer {

class SubjectObserver : public Subject, public IObserver {
public:
    /// The subjects this component observes (set before it starts).
    std::vector<Engine::Ref<Subject>> SubjectsList;

    void OnNotify(ISubject* subject, const std::any& args) override;
    void Start() override;
    void OnDestroy() override;
    /// Registers with every live subject of SubjectsList, in order.
    virtual void RegisterSubjectsList();

private:
    std::vector<Engine::Ref<Subject>> m_Registered;  // subjects registered with, to leave on destroy
};

/// A component that observes the subjects of its list.
class Observer : public Engine::Behaviour, public IObserver {
public:
    std::vector<Engine::Ref<Subject>> SubjectsList;

    void Start() override;
    void OnDestroy() override;
    void OnNotify(ISubject* subject, const std::any& args) override;
    virtual void RegisterSubjectsList();

private:
    std::vector<Engine::Ref<Subject>> m_Registered;
};

}  // namespace Tamsel::Patterns::Observer
