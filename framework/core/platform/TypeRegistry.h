// The program's registry of types, for the queries that the platform answers
// by reflection: which types derive from a type, which implement an
// interface, which module (and module version) defines a type. C++ has no
// such reflection, so types are registered explicitly: each module is added
// in load order and its types in definition order, each with its base type,
// the interfaces it implements and its flags. ITypeRegistry is the read side
// the queries need; TypeRegistry is a plain registry code can fill.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/platform/Version.h"

namespace Tamsel::Platform {

struct ModuleInfo;

/// One registered type.
struct TypeInfo {
    std::string Name{};                         // the type's full name
    const ModuleInfo* Module = nullptr;         // the module that defines it
    const TypeInfo* BaseType = nullptr;         // the base class; none for interfaces and the root type
    std::vector<const TypeInfo*> Interfaces{};  // interfaces implemented or extended directly
    bool IsAbstract = false;                    // an abstract class (interfaces are flagged apart)
    bool IsInterface = false;
    bool IsGenericType = false;                       // a generic definition or a constructed generic type
    const TypeInfo* GenericTypeDefinition = nullptr;  // for a constructed generic type: its definition
    std::optional<std::type_index> NativeType{};      // the C++ type it stands for, when there is one

    /// True when a value of `other` can be used as this type: the same type,
    /// a subclass, or (for an interface) an implementation.
    bool IsAssignableFrom(const TypeInfo& other) const;
    /// True when this type is a proper subclass of the class `other`.
    bool IsSubclassOf(const TypeInfo& other) const;
    /// For a constructed generic type its definition; otherwise the type itself.
    const TypeInfo& GetGenericTypeDefinition() const {
        return GenericTypeDefinition != nullptr ? *GenericTypeDefinition : *this;
    }
    /// The root of the class hierarchy: a class without a base.
    bool IsRootType() const noexcept { return BaseType == nullptr && !IsInterface; }
};

/// One module of code: a name, a version and its types in definition order.
struct ModuleInfo {
    std::string Name;
    Version ModuleVersion;
    std::vector<const TypeInfo*> Types;
};

/// The read side of a type registry.
class ITypeRegistry {
public:
    virtual ~ITypeRegistry() = default;
    /// Every module, in load order.
    virtual std::vector<const ModuleInfo*> Modules() const = 0;
    /// The registered type that stands for a C++ type, or null.
    virtual const TypeInfo* FindNative(std::type_index type) const = 0;
};

/// A registry filled by code.
class TypeRegistry final : public ITypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Adds a module after those already loaded.
    ModuleInfo& AddModule(std::string name, Version version);
    /// Adds a type at the end of its module; the returned entry stays valid
    /// as long as the registry.
    TypeInfo& AddType(ModuleInfo& module, TypeInfo type);

    /// The first type with the name, or null.
    const TypeInfo* Find(std::string_view name) const;

    std::vector<const ModuleInfo*> Modules() const override;
    const TypeInfo* FindNative(std::type_index type) const override;

private:
    std::deque<ModuleInfo> m_Modules;
    std::deque<TypeInfo> m_Types;
};

}  // namespace Tamsel::Platform
