/*
 * Keeps a list of observers and calls each live one in order of registration when notified. Dead
 * entries are skipped at once, but DropDead clears them out only while no notification is running.
 */
#include "framework/core/patterns/observer/BaseSubject.h"

#include <algorithm>

namespace Tamsel::Patterns::Observer {

std::vector<IObserver*> BaseSubject::ObserverList() const {
    std::vector<IObserver*> out;
    for (const auto& e : m_Observers)
        if (e.Alive()) out.push_back(e.observer);
    return out;
}

void BaseSubject::DropDead() {
    if (m_Notifying > 0) return;  // the walk relies on stable indices
    std::erase_if(m_Observers, [](const Entry& e) { return !e.Alive(); });
}

void BaseSubject::RegisterObserver(IObserver* observer) {
    if (observer == nullptr) return;
    DropDead();
    // A dead entry with the same address doesn't count as a duplicate, since a new observer may
    // have been created where the old one was.
    if (std::any_of(m_Observers.begin(), m_Observers.end(),
                    [&](const Entry& e) { return e.observer == observer && e.Alive(); }))
        return;
    Entry entry{observer, nullptr};
    if (auto* object = dynamic_cast<Engine::Object*>(observer)) entry.anchor = object->Anchor();
    m_Observers.push_back(std::move(entry));
}

void BaseSubject::UnregisterObserver(IObserver* observer) {
    auto it =
        std::find_if(m_Observers.begin(), m_Observers.end(), [&](const Entry& e) { return e.observer == observer; });
    if (it != m_Observers.end()) m_Observers.erase(it);
    DropDead();
}

void BaseSubject::NotifyObservers(const std::any& args) {
    const std::weak_ptr<const int> alive = m_LifeToken;
    ++m_Notifying;
    // Lowers the depth on every exit, exceptions included, but leaves it alone once the subject is
    // gone, because the counter went with it.
    struct Guard {
        const std::weak_ptr<const int>& alive;
        int& depth;
        ~Guard() {
            if (!alive.expired()) --depth;
        }
    } guard{alive, m_Notifying};
    for (std::size_t i = 0; i < m_Observers.size(); ++i) {
        // A copy, because OnNotify may register observers and so reallocate the list. The size is
        // read again on each pass, so those additions are notified in this walk too.
        const Entry entry = m_Observers[i];
        if (!entry.Alive()) continue;
        entry.observer->OnNotify(m_Subject, args);
        if (alive.expired()) return;  // an observer destroyed this subject
    }
}

}  // namespace Tamsel::Patterns::Observer
