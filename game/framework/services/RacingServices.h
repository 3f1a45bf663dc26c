// The game's service locator: one entry per type, found by that type.
// Plain services are shared with whoever created them; scene components are
// held weakly, so a component destroyed with its scene reads as absent
// instead of dangling. A service is stored under a type only when it really
// is one (the type itself, a base class or an interface it implements);
// anything else is logged as an error and not stored. Registering none removes the
// type's entry; a later registration under a type replaces the earlier one.
// Get answers null for a service that is absent; Require does too, but
// logs the absence, naming the service and its caller, for the callers to
// whom a missing service is a fault in the scene's wiring.
#pragma once

#include <map>
#include <memory>
#include <source_location>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Object.h"

namespace Tamsel::Racing {

/// A handle on one registered service: owning for plain objects, weak for
/// engine objects (components).
class RacingServiceRef {
public:
    RacingServiceRef() = default;

    /// A plain service whose lifetime is shared.
    template <typename S>
    static RacingServiceRef Shared(const std::shared_ptr<S>& service) {
        RacingServiceRef ref;
        ref.m_Owner = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<S>>(service));
        return ref;
    }
    /// An engine object (a component), held weakly.
    static RacingServiceRef Weak(Engine::Object* object) {
        RacingServiceRef ref;
        ref.m_IsObject = object != nullptr;
        ref.m_Object = object;
        return ref;
    }

    /// False once a weakly held object was destroyed (or for an empty handle).
    bool IsAlive() const { return m_IsObject ? static_cast<bool>(m_Object) : static_cast<bool>(m_Owner); }
    bool IsObject() const { return m_IsObject; }

private:
    std::shared_ptr<void> m_Owner;
    Engine::Ref<Engine::Object> m_Object;
    bool m_IsObject = false;
};

/// Services by the type they are found under: the table behind
/// RacingServices and the stadium's locator. Hashed, since a frame looks
/// services up many times and ordering type names compares their texts.
class ServiceTable {
public:
    void Store(std::type_index type, RacingServiceRef ref, void* typed);
    /// The service under `type`, or null when none is or a weakly held one was destroyed.
    void* Find(std::type_index type) const;
    /// The service stored under `type`, alive or not (null when none).
    const void* Registered(std::type_index type) const;
    void Remove(std::type_index type);
    /// Removes the entry under `type` only when it holds `service`.
    bool RemoveIfHolds(std::type_index type, const void* service);
    /// Empties the table first, then lets the services go in the order of their types.
    void Clear();

private:
    struct Entry {
        RacingServiceRef ref;
        void* typed = nullptr;  // the service as the registered type
    };
    std::unordered_map<std::type_index, Entry> m_Entries;
};

/// A further type a scene component service is found under: an interface
/// it implements for the layers below its own, with the service as seen
/// through that interface.
struct RacingServiceInterface {
    std::type_index Type;
    void* Service = nullptr;

    template <typename I, typename S>
    static RacingServiceInterface Of(S* service) {
        return {typeid(I), static_cast<I*>(service)};
    }
};

class RacingServices {
public:
    RacingServices() = delete;

    /// Registers a plain service under T (its own type when T is left out)
    /// when it is a T; none removes T's entry.
    template <typename T = void, typename S>
    static void Set(const std::shared_ptr<S>& service) {
        using Key = std::conditional_t<std::is_void_v<T>, S, T>;
        if (!service) {
            Remove(typeid(Key));
            return;
        }
        Key* typed = Convert<Key>(service.get());
        if (!typed) {
            ReportNotOfType(DynamicType(*service), typeid(Key));
            return;
        }
        Store(typeid(Key), RacingServiceRef::Shared(service), typed);
    }

    /// Registers an engine object (a scene component) under T (its own type
    /// when T is left out) when it is a T, held weakly; none removes T's entry.
    template <typename T = void, typename S>
        requires std::is_base_of_v<Engine::Object, S>
    static void Set(S* component) {
        using Key = std::conditional_t<std::is_void_v<T>, S, T>;
        if (!component) {
            Remove(typeid(Key));
            return;
        }
        Key* typed = Convert<Key>(component);
        if (!typed) {
            ReportNotOfType(DynamicType(*component), typeid(Key));
            return;
        }
        Store(typeid(Key), RacingServiceRef::Weak(component), typed);
    }
    template <typename T>
    static void Set(std::nullptr_t) {
        Remove(typeid(T));
    }

    /// The service registered under T, or null (also once a registered
    /// component was destroyed).
    template <typename T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// The service registered under T, as Get; when there is none, logs an
    /// error naming T and the caller (the calling function by default).
    template <typename T>
    static T* Require(std::source_location caller = std::source_location::current()) {
        T* service = Get<T>();
        if (service == nullptr) ReportMissing(typeid(T), caller);
        return service;
    }

    template <typename T>
    static void Remove() {
        Remove(typeid(T));
    }
    /// Removes the entry of that type; nothing when absent.
    static void Remove(std::type_index type);
    /// Registers an engine object under its own (most derived) type and
    /// returns that type; none registers nothing.
    static std::type_index SetUnderOwnType(Engine::Object* object);
    /// Registers an engine object under one of the interfaces it implements,
    /// held weakly; none registers nothing.
    static void SetUnderInterface(Engine::Object* object, const RacingServiceInterface& as);
    /// Removes the entry of that type only while it holds `service` (the
    /// service as seen through that type, as registered); true when removed.
    static bool RemoveIfHolds(std::type_index type, const void* service);
    /// The service as registered under the type, without a liveness check
    /// (to compare identities), or null when there is no entry.
    static const void* Registered(std::type_index type);
    /// True while the type has a live entry.
    static bool Contains(std::type_index type) { return Find(type) != nullptr; }
    /// Forgets every entry (the engine's reset does this too).
    static void Clear();

private:
    template <typename T, typename S>
    static T* Convert(S* service) {
        if constexpr (std::is_convertible_v<S*, T*>) {
            return service;
        } else if constexpr (std::is_polymorphic_v<S> && std::is_polymorphic_v<T>) {
            return dynamic_cast<T*>(service);
        } else {
            return nullptr;
        }
    }

    template <typename S>
    static const std::type_info& DynamicType(const S& service) {
        if constexpr (std::is_polymorphic_v<S>) {
            return typeid(service);
        } else {
            return typeid(S);
        }
    }

    /// Logs that a service of type `service` was offered under `key`, which it is not.
    static void ReportNotOfType(const std::type_info& service, const std::type_info& key);
    /// Logs that no service is registered under `key` although `caller` requires one.
    static void ReportMissing(const std::type_info& key, const std::source_location& caller);
    static void Store(std::type_index type, RacingServiceRef ref, void* typed);
    static void* Find(std::type_index type);

    static ServiceTable& Table();
};

}  // namespace Tamsel::Racing
