// A map from a type to the object that serves it. A service is stored under a
// type only when it really is one (its run-time type is the type, derives
// from it or implements it); anything else is ignored without a message.
// Storing null removes the type's entry.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "framework/core/types/IDisposable.h"

namespace Tamsel::Patterns::Services {

class ServiceLocator {
public:
    /// Stores `service` under T (replacing any earlier entry) when it is a T at
    /// run time; null removes T's entry.
    template <typename T, typename S>
    void Set(const std::shared_ptr<S>& service) {
        if (!service) {
            Remove(typeid(T));
            return;
        }
        std::shared_ptr<T> typed;
        if constexpr (std::is_convertible_v<S*, T*>) {
            typed = service;
        } else if constexpr (std::is_polymorphic_v<S> && std::is_polymorphic_v<T>) {
            typed = std::dynamic_pointer_cast<T>(service);
        }
        if (!typed) return;
        Entry entry;
        entry.service = std::static_pointer_cast<void>(typed);
        if constexpr (std::is_polymorphic_v<T>) entry.disposable = dynamic_cast<IDisposable*>(typed.get());
        m_Services[std::type_index(typeid(T))] = std::move(entry);
    }
    template <typename T>
    void Set(std::nullptr_t) {
        Remove(typeid(T));
    }

    /// The service stored under T, or null.
    template <typename T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }
    /// The untyped entry under a type, or null.
    std::shared_ptr<void> Get(std::type_index type) const;

    /// The entry's service when it is disposable (null otherwise).
    IDisposable* GetDisposable(std::type_index type) const;

    /// Removes the type's entry; false when there was none.
    bool Remove(std::type_index type);
    void Clear() { m_Services.clear(); }
    std::size_t Count() const { return m_Services.size(); }

private:
    struct Entry {
        std::shared_ptr<void> service;
        IDisposable* disposable = nullptr;  // the same object, when it can be disposed
    };
    std::map<std::type_index, Entry> m_Services;
};

}  // namespace Tamsel::Patterns::Services
