// The plain subject: an ordered list of observers without duplicates,
// notified by index so the list may change during a notification (an
// observer appended during the walk is called in the same walk). Observers
// that are engine objects are held weakly: once destroyed they are skipped
// and dropped, never called. A subject that goes away during its own
// notification (an observer destroys its owner) ends the walk there.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/observer/ISubject.h"

namespace Tamsel::Patterns::Observer {

class BaseSubject : public ISubject {
public:
    /// `subject` is the sender passed to observers (this object when none).
    explicit BaseSubject(ISubject* subject = nullptr) : m_Subject(subject ? subject : this) {}
    BaseSubject(const BaseSubject&) = delete;
    BaseSubject& operator=(const BaseSubject&) = delete;

    ISubject* Subject() const { return m_Subject; }
    /// The live observers, in order.
    std::vector<IObserver*> ObserverList() const;

    void RegisterObserver(IObserver* observer) override;
    void NotifyObservers(const std::any& args = {}) override;
    void UnregisterObserver(IObserver* observer) override;

private:
    struct Entry {
        IObserver* observer;
        std::shared_ptr<Engine::ObjectAnchor> anchor;  // set when the observer is an engine object
        bool Alive() const { return !anchor || anchor->object != nullptr; }
    };

    void DropDead();

    ISubject* m_Subject;
    std::vector<Entry> m_Observers;
    int m_Notifying = 0;                                                      // depth of notifications in progress
    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);  // expires with this subject
};

}  // namespace Tamsel::Patterns::Observer
