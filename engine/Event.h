// The multicast delegate. Adding a handler first removes an equal one, so
// nothing is added twice; invoking walks a snapshot, so handlers may add and
// remove handlers (themselves included) while the event is being raised.
// Adding, removing and raising are safe from several threads.
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Delegate.h"

namespace Tamsel {

template <typename... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Handler handler) {
        if (!handler) return;
        std::lock_guard lock(m_Mutex);
        auto next = std::make_shared<List>(m_Handlers ? *m_Handlers : List{});
        std::erase(*next, handler);
        next->push_back(std::move(handler));
        m_Handlers = std::move(next);
    }

    void Remove(const Handler& handler) {
        std::lock_guard lock(m_Mutex);
        if (!m_Handlers) return;
        auto it = std::find(m_Handlers->begin(), m_Handlers->end(), handler);
        if (it == m_Handlers->end()) return;
        auto next = std::make_shared<List>(*m_Handlers);
        next->erase(next->begin() + (it - m_Handlers->begin()));
        m_Handlers = std::move(next);
    }

    /// Removes every handler whose target is the given object.
    void RemoveTarget(const void* target) {
        std::lock_guard lock(m_Mutex);
        if (!m_Handlers) return;
        auto next = std::make_shared<List>(*m_Handlers);
        std::erase_if(*next, [target](const Handler& h) { return h.Target() == target; });
        m_Handlers = std::move(next);
    }

    bool Contains(const Handler& handler) const {
        auto snapshot = Snapshot();
        return snapshot && std::find(snapshot->begin(), snapshot->end(), handler) != snapshot->end();
    }

    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Handlers.reset();
    }

    std::size_t Count() const {
        auto snapshot = Snapshot();
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    /// Invokes every handler; an exception from one is handed to `onError`
    /// and the handlers after it still run.
    template <typename OnError>
    void InvokeIsolated(OnError&& onError, Args... args) const {
        auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                onError(e);
            }
        }
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(m_Mutex);
        return m_Handlers;
    }

    mutable std::mutex m_Mutex;
    std::shared_ptr<const List> m_Handlers;
};

}  // namespace Tamsel
