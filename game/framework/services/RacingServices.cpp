#include "game/framework/services/RacingServices.h"

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Racing {

std::map<std::type_index, RacingServices::Entry>& RacingServices::Entries() {
    static std::map<std::type_index, Entry> entries = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.RacingServices", [] { RacingServices::Clear(); });
        return std::map<std::type_index, Entry>{};
    }();
    return entries;
}

void RacingServices::ReportNotOfType(const std::type_info& service, const std::type_info& key) {
    Debugging::Detamsel::LogErrorFormat("RacingServices", "A {0} is not a {1}: it is not registered as one.",
                                        FullTypeName(service), FullTypeName(key));
}

void RacingServices::ReportMissing(const std::type_info& key, const std::source_location& caller) {
    std::string_view file = caller.file_name();
    if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    Debugging::Detamsel::LogErrorFormat("RacingServices", "No {0} is registered, but {1} requires one ({2}:{3}).",
                                        FullTypeName(key), caller.function_name(), file, caller.line());
}

void RacingServices::Store(std::type_index type, RacingServiceRef ref, void* typed) {
    Entries()[type] = Entry{std::move(ref), typed};
}

void* RacingServices::Find(std::type_index type) {
    auto& entries = Entries();
    auto found = entries.find(type);
    if (found == entries.end() || !found->second.ref.IsAlive()) return nullptr;
    return found->second.typed;
}

void RacingServices::Remove(std::type_index type) { Entries().erase(type); }

std::type_index RacingServices::SetUnderOwnType(Engine::Object* object) {
    if (object == nullptr) return typeid(void);
    const std::type_index type = typeid(*object);
    Store(type, RacingServiceRef::Weak(object), dynamic_cast<void*>(object));
    return type;
}

void RacingServices::SetUnderInterface(Engine::Object* object, const RacingServiceInterface& as) {
    if (object == nullptr || as.Service == nullptr) return;
    Store(as.Type, RacingServiceRef::Weak(object), as.Service);
}

bool RacingServices::RemoveIfHolds(std::type_index type, const void* service) {
    auto& entries = Entries();
    auto found = entries.find(type);
    if (found == entries.end() || found->second.typed != service) return false;
    entries.erase(found);
    return true;
}

const void* RacingServices::Registered(std::type_index type) {
    auto& entries = Entries();
    auto found = entries.find(type);
    return found == entries.end() ? nullptr : found->second.typed;
}

void RacingServices::Clear() {
    // The services go after the table is empty: a service whose destructor
    // looks another one up must not walk a table that is being taken apart.
    auto entries = std::move(Entries());
    Entries().clear();
    entries.clear();
}

}  // namespace Tamsel::Racing
