// Questions about one registered type: its module's version, the types
// derived from it, its subclasses, and whether it derives from or implements
// a generic type definition.
#pragma once

#include <vector>

#include "framework/core/platform/TypeRegistry.h"
#include "framework/core/platform/Version.h"

namespace Tamsel::Extensions {

class TypeExtensions {
public:
    TypeExtensions() = delete;

    /// The version of the module that defines the type (0.0 for a type of no module).
    static Platform::Version GetAssemblyVersion(const Platform::TypeInfo& self);

    /// Every type of the registry assignable to `t`: the type itself, its
    /// subclasses and, for an interface, its implementations.
    static std::vector<const Platform::TypeInfo*> GetDerivedTypes(const Platform::TypeInfo& t,
                                                                  const Platform::ITypeRegistry& registry);

    /// Every type of the registry that is a proper subclass of the type (no
    /// interfaces); abstract ones only with `includeAbstract`.
    static std::vector<const Platform::TypeInfo*> GetSubclassTypes(const Platform::TypeInfo& self,
                                                                   const Platform::ITypeRegistry& registry,
                                                                   bool includeAbstract = false);

    /// True when one of the type's own interfaces, reduced to its generic
    /// definition, is `baseType`.
    static bool ImplementsRawGeneric(const Platform::TypeInfo& self, const Platform::TypeInfo& baseType);

    /// True when the type or one of its base classes below the root type,
    /// each reduced to its generic definition, is `baseType`.
    static bool IsSubclassOfRawGeneric(const Platform::TypeInfo& self, const Platform::TypeInfo& baseType);
};

}  // namespace Tamsel::Extensions
