/*
 * Passes the registry's calls on to a single table, created on first use, whose creation also
 * registers the reset hook that empties it.
 */
#include "game/stadium/sandbox/services/Locator.h"

#include "engine/Application.h"

namespace KOVA::Services {

Tamsel::Racing::ServiceTable& Locator::Table() {
    static Tamsel::Racing::ServiceTable table = [] {
        Engine::Application::AddResetHook("KOVA.Services.Locator", [] { Locator::Clear(); });
        return Tamsel::Racing::ServiceTable{};
    }();
    return table;
}

void Locator::Store(std::type_index type, Tamsel::Racing::RacingServiceRef ref, void* typed) {
    Table().Store(type, std::move(ref), typed);
}

void* Locator::Find(std::type_index type) { return Table().Find(type); }

std::type_index Locator::SetUnderOwnType(Engine::Object* component) {
    // The void type stands for "nothing registered"; no entry is stored under it.
    if (component == nullptr) return typeid(void);
    // Dereferencing makes typeid give the run-time class, not Engine::Object.
    const std::type_index type = typeid(*component);
    // The most derived object's address is the object as its own class.
    Store(type, Tamsel::Racing::RacingServiceRef::Weak(component), dynamic_cast<void*>(component));
    return type;
}

void Locator::Remove(std::type_index type) { Table().Remove(type); }

void Locator::Clear() { Table().Clear(); }

}  // namespace KOVA::Services
