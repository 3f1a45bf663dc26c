/*
 * Answers inheritance questions about registered types. The two listing methods filter the
 * registry through AppDomainExtensions::GetTypes with a predicate, while the two raw-generic tests
 * walk the links of the type itself.
 */
#include "framework/core/extensions/TypeExtensions.h"

#include "framework/core/extensions/AppDomainExtensions.h"

namespace Tamsel::Extensions {

using Platform::TypeInfo;

Platform::Version TypeExtensions::GetAssemblyVersion(const TypeInfo& self) {
    return self.Module != nullptr ? self.Module->ModuleVersion : Platform::Version();
}

std::vector<const TypeInfo*> TypeExtensions::GetDerivedTypes(const TypeInfo& t,
                                                             const Platform::ITypeRegistry& registry) {
    return AppDomainExtensions::GetTypes(registry, [&](const TypeInfo& type) { return t.IsAssignableFrom(type); });
}

std::vector<const TypeInfo*> TypeExtensions::GetSubclassTypes(const TypeInfo& self,
                                                              const Platform::ITypeRegistry& registry,
                                                              bool includeAbstract) {
    return AppDomainExtensions::GetTypes(registry, [&](const TypeInfo& type) {
        return !type.IsInterface && type.IsSubclassOf(self) && (includeAbstract || !type.IsAbstract);
    });
}

bool TypeExtensions::ImplementsRawGeneric(const TypeInfo& self, const TypeInfo& baseType) {
    for (const TypeInfo* implemented : self.Interfaces) {
        // Definitions are matched by address, not by name, so baseType must be the very object
        // that GetGenericTypeDefinition returns.
        if (&implemented->GetGenericTypeDefinition() == &baseType) {
            return true;
        }
    }
    return false;
}

bool TypeExtensions::IsSubclassOfRawGeneric(const TypeInfo& self, const TypeInfo& baseType) {
    // The type itself is tested first, then its bases, and the root type ends the walk untested.
    // For a class derived from Base<int>, the second step reduces Base<int> to its definition and
    // matches Base<T>.
    for (const TypeInfo* type = &self; type != nullptr && !type->IsRootType(); type = type->BaseType) {
        if (&type->GetGenericTypeDefinition() == &baseType) {
            return true;
        }
    }
    return false;
}

}  // namespace Tamsel::Extensions
