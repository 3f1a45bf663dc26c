/*
 * Stores modules and types and answers queries by following the pointers between entries. A type
 * is identified by its entry's address, not its name, so base and interface links must point to
 * the stored entries. Both stores are deques, because adding at the end leaves references to
 * earlier elements valid.
 */
#include "framework/core/platform/TypeRegistry.h"

#include <utility>

namespace Tamsel::Platform {

namespace {

// Follows interfaces that extend other interfaces to any depth; the links must not form a cycle,
// or the recursion would not end.
bool ImplementsInterface(const TypeInfo& type, const TypeInfo& interfaceType) {
    for (const TypeInfo* implemented : type.Interfaces) {
        if (implemented == &interfaceType || ImplementsInterface(*implemented, interfaceType)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    for (const TypeInfo* type = &other; type != nullptr; type = type->BaseType) {
        // Interfaces are checked at every level of the base chain, so a class also counts through
        // what its base implements.
        if (type == this || (IsInterface && ImplementsInterface(*type, *this))) {
            return true;
        }
    }
    return false;
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    if (other.IsInterface) {
        return false;
    }
    // Starting at the base keeps a type from being its own subclass.
    for (const TypeInfo* type = BaseType; type != nullptr; type = type->BaseType) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

ModuleInfo& TypeRegistry::AddModule(std::string name, Version version) {
    return m_Modules.emplace_back(ModuleInfo{std::move(name), version, {}});
}

TypeInfo& TypeRegistry::AddType(ModuleInfo& module, TypeInfo type) {
    type.Module = &module;
    TypeInfo& stored = m_Types.emplace_back(std::move(type));
    // The module lists the stored entry, since the parameter is gone after the return.
    module.Types.push_back(&stored);
    return stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const TypeInfo& type : m_Types) {
        if (type.Name == name) {
            return &type;
        }
    }
    return nullptr;
}

std::vector<const ModuleInfo*> TypeRegistry::Modules() const {
    std::vector<const ModuleInfo*> modules;
    modules.reserve(m_Modules.size());
    for (const ModuleInfo& module : m_Modules) {
        modules.push_back(&module);
    }
    return modules;
}

const TypeInfo* TypeRegistry::FindNative(std::type_index type) const {
    for (const TypeInfo& stored : m_Types) {
        if (stored.NativeType && *stored.NativeType == type) {
            return &stored;
        }
    }
    return nullptr;
}

}  // namespace Tamsel::Platform
