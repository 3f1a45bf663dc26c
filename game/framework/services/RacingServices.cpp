/*
 * Keeps one table for the whole program, from a type to a service handle and an untyped pointer,
 * and carries the calls of the header's templates to it. The templates convert a service to its
 * key type before storing it, so the pointer Find returns can be cast straight back to that type.
 * Find asks the handle whether the service is alive on each lookup, while Registered and
 * RemoveIfHolds look only at the stored pointer.
 */
#include "game/framework/services/RacingServices.h"

#include <iterator>
#include <map>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Racing {

void ServiceTable::Store(std::type_index type, RacingServiceRef ref, void* typed) {
    m_Entries[type] = Entry{std::move(ref), typed};
}

void* ServiceTable::Find(std::type_index type) const {
    auto found = m_Entries.find(type);
    // A destroyed component's entry reads as null here but stays in the table until it is replaced
    // or removed.
    if (found == m_Entries.end() || !found->second.ref.IsAlive()) return nullptr;
    return found->second.typed;
}

const void* ServiceTable::Registered(std::type_index type) const {
    auto found = m_Entries.find(type);
    return found == m_Entries.end() ? nullptr : found->second.typed;
}

void ServiceTable::Remove(std::type_index type) { m_Entries.erase(type); }

bool ServiceTable::RemoveIfHolds(std::type_index type, const void* service) {
    auto found = m_Entries.find(type);
    // If B has replaced A under this type, removing A finds B's pointer, returns false and leaves
    // B registered.
    if (found == m_Entries.end() || found->second.typed != service) return false;
    m_Entries.erase(found);
    return true;
}

void ServiceTable::Clear() {
    // The services go after the table is empty: a service whose destructor
    // looks another one up must not walk a table that is being taken apart.
    std::map<std::type_index, Entry> leaving(std::make_move_iterator(m_Entries.begin()),
                                             std::make_move_iterator(m_Entries.end()));
    m_Entries.clear();
    leaving.clear();
}

ServiceTable& RacingServices::Table() {
    // The reset hook is added once, when the table is first used. It empties the table without
    // destroying it, so later registrations use the same one.
    static ServiceTable table = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.RacingServices", [] { RacingServices::Clear(); });
        return ServiceTable{};
    }();
    return table;
}

void RacingServices::ReportNotOfType(const std::type_info& service, const std::type_info& key) {
    Debugging::Detamsel::LogErrorFormat("RacingServices", "A {0} is not a {1}: it is not registered as one.",
                                        FullTypeName(service), FullTypeName(key));
}

void RacingServices::ReportMissing(const std::type_info& key, const std::source_location& caller) {
    std::string_view file = caller.file_name();
    // Only the file name is logged: "game/stage/Grid.cpp" becomes "Grid.cpp", and a path without a
    // slash stays whole.
    if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    Debugging::Detamsel::LogErrorFormat("RacingServices", "No {0} is registered, but {1} requires one ({2}:{3}).",
                                        FullTypeName(key), caller.function_name(), file, caller.line());
}

void RacingServices::Store(std::type_index type, RacingServiceRef ref, void* typed) {
    Table().Store(type, std::move(ref), typed);
}

void* RacingServices::Find(std::type_index type) { return Table().Find(type); }

void RacingServices::Remove(std::type_index type) { Table().Remove(type); }

std::type_index RacingServices::SetUnderOwnType(Engine::Object* object) {
    if (object == nullptr) return typeid(void);
    const std::type_index type = typeid(*object);
    // The cast to void* gives the address of the most derived object, which is what a lookup by
    // that type casts back from; the Object base may lie at another address.
    Store(type, RacingServiceRef::Weak(object), dynamic_cast<void*>(object));
    return type;
}

void RacingServices::SetUnderInterface(Engine::Object* object, const RacingServiceInterface& as) {
    if (object == nullptr || as.Service == nullptr) return;
    Store(as.Type, RacingServiceRef::Weak(object), as.Service);
}

bool RacingServices::RemoveIfHolds(std::type_index type, const void* service) {
    return Table().RemoveIfHolds(type, service);
}

const void* RacingServices::Registered(std::type_index type) { return Table().Registered(type); }

void RacingServices::Clear() { Table().Clear(); }

}  // namespace Tamsel::Racing
