/*
 * Both queries share one walk over the registry's modules and their types: the interface query
 * only builds a predicate and hands it to GetTypes.
 */
#include "framework/core/extensions/AppDomainExtensions.h"

namespace Tamsel::Extensions {

using Platform::TypeInfo;

std::vector<const TypeInfo*> AppDomainExtensions::GetTypes(const Platform::ITypeRegistry& self,
                                                           const TypePredicate& predicate) {
    // Checked up front, so an empty predicate fails even when the registry holds no types to test.
    if (!predicate) {
        throw ArgumentNullException("predicate");
    }
    std::vector<const TypeInfo*> types;
    for (const Platform::ModuleInfo* module : self.Modules()) {
        for (const TypeInfo* type : module->Types) {
            if (predicate(*type)) {
                // Stores the registry's own pointer, not a copy of the type.
                types.push_back(type);
            }
        }
    }
    return types;
}

std::vector<const TypeInfo*> AppDomainExtensions::GetInterfaceImplementations(const Platform::ITypeRegistry& self,
                                                                              const TypeInfo& interfaceType,
                                                                              bool includeAbstract, bool includeGeneric,
                                                                              bool includeInterface) {
    if (!interfaceType.IsInterface) {
        throw ArgumentException("interfaceType");
    }
    // Capturing by reference works because GetTypes finishes with the predicate before it returns.
    // The flags combine: an abstract generic class needs both includeAbstract and includeGeneric.
    return GetTypes(self, [&](const TypeInfo& type) {
        return interfaceType.IsAssignableFrom(type) && (includeAbstract || !type.IsAbstract) &&
               (includeGeneric || !type.IsGenericType) && (includeInterface || !type.IsInterface);
    });
}

}  // namespace Tamsel::Extensions
