// The event of a control whose handlers may close the screen it stands on:
// each handler is called only while it is still subscribed when its turn
// comes, and only while the owner's guard holds (the control still alive
// and enabled), so a handler that disables or destroys the control, or
// another listener, stops the rest of the raise instead of calling into a
// dead object. Adding first removes an equal handler, so nothing is added
// twice; handlers run in the order they were added. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Delegate.h"

namespace Tamsel::UI {

template <typename... Args>
class GuardedEvent {
public:
    using Handler = Tamsel::Delegate<void(Args...)>;

    GuardedEvent() = default;
    GuardedEvent(const GuardedEvent&) = delete;
    GuardedEvent& operator=(const GuardedEvent&) = delete;

    void Add(Handler handler) {
        if (!handler) return;
        auto next = std::make_shared<List>(m_Handlers ? *m_Handlers : List{});
        std::erase(*next, handler);
        next->push_back(std::move(handler));
        m_Handlers = std::move(next);
    }
    void Remove(const Handler& handler) {
        if (!Contains(handler)) return;
        auto next = std::make_shared<List>(*m_Handlers);
        std::erase(*next, handler);
        m_Handlers = std::move(next);
    }
    bool Contains(const Handler& handler) const {
        return m_Handlers && std::find(m_Handlers->begin(), m_Handlers->end(), handler) != m_Handlers->end();
    }
    void Clear() { m_Handlers.reset(); }
    std::size_t Count() const { return m_Handlers ? m_Handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

    /// Calls the handlers in order while `guard()` holds; a handler removed
    /// by an earlier one is skipped. `guard` is asked before each handler and
    /// must not touch this event when it answers false (the owner may be gone).
    template <typename Guard>
    void InvokeWhile(Guard&& guard, Args... args) {
        const std::shared_ptr<const List> snapshot = m_Handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!guard()) return;
            if (!Contains(handler)) continue;
            handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> m_Handlers;
};

}  // namespace Tamsel::UI
