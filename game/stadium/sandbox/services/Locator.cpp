#include "game/stadium/sandbox/services/Locator.h"

#include "engine/Application.h"

namespace KOVA::Services {

std::map<std::type_index, Locator::Entry>& Locator::Entries() {
    static std::map<std::type_index, Entry> entries = [] {
        Engine::Application::AddResetHook("KOVA.Services.Locator", [] { Locator::Clear(); });
        return std::map<std::type_index, Entry>{};
    }();
    return entries;
}

void Locator::Store(std::type_index type, Tamsel::Racing::RacingServiceRef ref, void* typed) {
    Entries()[type] = Entry{std::move(ref), typed};
}

void* Locator::Find(std::type_index type) {
    auto& entries = Entries();
    auto found = entries.find(type);
    if (found == entries.end() || !found->second.ref.IsAlive()) return nullptr;
    return found->second.typed;
}

std::type_index Locator::SetUnderOwnType(Engine::Object* component) {
    if (component == nullptr) return typeid(void);
    const std::type_index type = typeid(*component);
    // The most derived object's address is the object as its own class.
    Store(type, Tamsel::Racing::RacingServiceRef::Weak(component), dynamic_cast<void*>(component));
    return type;
}

void Locator::Remove(std::type_index type) { Entries().erase(type); }

void Locator::Clear() {
    // The services go after the table is empty: one whose destructor looks
    // another up must not walk a table that is being taken apart.
    auto entries = std::move(Entries());
    Entries().clear();
    entries.clear();
}

}  // namespace KOVA::Services
