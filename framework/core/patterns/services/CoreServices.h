// The app-wide registry of the framework packages' services, by interface.
// Each package registers its service while it starts; everything else looks
// the interface up here. Registration is never lazy.
#pragma once

#include <memory>
#include <typeindex>

#include "framework/core/patterns/services/ServiceLocator.h"

namespace Tamsel::Core {

class CoreServices {
public:
    template <typename T, typename S>
    static void Set(const std::shared_ptr<S>& service) {
        Services().Set<T>(service);
    }
    template <typename T>
    static void Set(std::nullptr_t) {
        Services().Set<T>(nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> Get() {
        return Services().Get<T>();
    }
    static std::shared_ptr<void> Get(std::type_index type) { return Services().Get(type); }

    /// The registered service (or null) in `service`; true when it is not null.
    template <typename T>
    static bool TryGet(std::shared_ptr<T>& service) {
        service = Get<T>();
        return service != nullptr;
    }
    static bool TryGet(std::type_index type, std::shared_ptr<void>& service) {
        service = Get(type);
        return service != nullptr;
    }

    /// Removes the entry; with `disposing`, a disposable service is disposed first.
    template <typename T>
    static void Remove(bool disposing = false) {
        Remove(typeid(T), disposing);
    }
    static void Remove(std::type_index type, bool disposing = false);

    /// Forgets every entry (test isolation).
    static void Clear();

private:
    static Patterns::Services::ServiceLocator& Services();
};

}  // namespace Tamsel::Core
