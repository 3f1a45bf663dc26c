/*
 * Holds the one ServiceLocator behind the static calls, built on first access together with a
 * reset hook that empties it.
 */
#include "framework/core/patterns/services/CoreServices.h"

#include "engine/Application.h"

namespace Tamsel::Core {

Patterns::Services::ServiceLocator& CoreServices::Services() {
    static Patterns::Services::ServiceLocator s_services;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.CoreServices", [] { Clear(); });
        return true;
    }();
    (void)s_HookAdded;
    return s_services;
}

void CoreServices::Remove(std::type_index type, bool disposing) {
    auto& services = Services();
    if (disposing) {
        // Keep the service alive while it is disposed.
        auto keep = services.Get(type);
        if (IDisposable* disposable = services.GetDisposable(type)) disposable->Dispose();
    }
    // Erased after Dispose, so the service can still be looked up while it is disposing; a type
    // without an entry changes nothing.
    services.Remove(type);
}

void CoreServices::Clear() { Services().Clear(); }

}  // namespace Tamsel::Core
