// The sandbox's service registry: one entry per type, found by exactly that
// type (a service registered under its own class is not found through a base
// class). Plain services are shared with whoever created them; scene
// components are held weakly, so a component destroyed with its scene reads
// as absent instead of dangling. A later registration under a type replaces
// the earlier one; registering none removes the type's entry. The engine's
// reset empties it.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Object.h"
#include "game/framework/services/RacingServices.h"

namespace KOVA::Services {

class Locator {
public:
    Locator() = delete;

    /// The service registered under exactly T, or null.
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Registers a plain service under T (its own static type when T is left
    /// out) when it is a T; none removes T's entry.
    template <typename T = void, typename S>
    static void Set(const std::shared_ptr<S>& service) {
        using Key = std::conditional_t<std::is_void_v<T>, S, T>;
        if (!service) {
            Remove(typeid(Key));
            return;
        }
        if (Key* typed = As<Key>(service.get()))
            Store(typeid(Key), Tamsel::Racing::RacingServiceRef::Shared(service), typed);
    }
    /// Registers a scene component under T (its own static type when T is
    /// left out) when it is a T, held weakly; none removes T's entry.
    template <typename T = void, typename S>
        requires std::is_base_of_v<Engine::Object, S>
    static void Set(S* component) {
        using Key = std::conditional_t<std::is_void_v<T>, S, T>;
        if (component == nullptr) {
            Remove(typeid(Key));
            return;
        }
        if (Key* typed = As<Key>(component))
            Store(typeid(Key), Tamsel::Racing::RacingServiceRef::Weak(component), typed);
    }
    template <typename T>
    static void Set(std::nullptr_t) {
        Remove(typeid(T));
    }
    /// Registers a scene component under its own run-time class and returns
    /// that class; none registers nothing.
    static std::type_index SetUnderOwnType(Engine::Object* component);

    /// Removes the entry of that type; nothing when absent.
    static void Remove(std::type_index type);
    template <typename T>
    static void Remove() {
        Remove(typeid(T));
    }
    /// Forgets every entry.
    static void Clear();

private:
    /// The service as a T when it is one (its class or a base), else null.
    template <typename T, typename S>
    static T* As(S* service) {
        if constexpr (std::is_convertible_v<S*, T*>)
            return service;
        else
            return dynamic_cast<T*>(service);
    }

    static void Store(std::type_index type, Tamsel::Racing::RacingServiceRef ref, void* typed);
    static void* Find(std::type_index type);
    static Tamsel::Racing::ServiceTable& Table();
};

}  // namespace KOVA::Services
