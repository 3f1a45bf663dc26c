// Queries over the program's registry of types: every type that matches a
// test, and the implementations of an interface. Results come module by
// module in load order and, within a module, in definition order.
#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/platform/TypeRegistry.h"

namespace Tamsel::Extensions {

class AppDomainExtensions {
public:
    AppDomainExtensions() = delete;

    using TypePredicate = std::function<bool(const Platform::TypeInfo&)>;

    /// Every registered type for which the predicate holds.
    static std::vector<const Platform::TypeInfo*> GetTypes(const Platform::ITypeRegistry& self,
                                                           const TypePredicate& predicate);

    /// The types assignable to the interface; abstract classes only with
    /// `includeAbstract`, generic types only with `includeGeneric`, interfaces
    /// (the interface itself among them) only with `includeInterface`. A type
    /// that is not an interface throws ArgumentException ("interfaceType").
    static std::vector<const Platform::TypeInfo*> GetInterfaceImplementations(const Platform::ITypeRegistry& self,
                                                                              const Platform::TypeInfo& interfaceType,
                                                                              bool includeAbstract = false,
                                                                              bool includeGeneric = false,
                                                                              bool includeInterface = false);

    /// The same for the registered type that stands for the C++ type T;
    /// ArgumentException ("T") when T is not a registered interface.
    template <typename T>
    static std::vector<const Platform::TypeInfo*> GetInterfaceImplementations(const Platform::ITypeRegistry& self,
                                                                              bool includeAbstract = false,
                                                                              bool includeGeneric = false,
                                                                              bool includeInterface = false) {
        const Platform::TypeInfo* type = self.FindNative(std::type_index(typeid(T)));
        if (type == nullptr || !type->IsInterface) {
            throw ArgumentException("T");
        }
        return GetInterfaceImplementations(self, *type, includeAbstract, includeGeneric, includeInterface);
    }
};

}  // namespace Tamsel::Extensions
