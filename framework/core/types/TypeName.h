// The simple name of a C++ type as the framework prints it: the class name
// without its namespaces ("InitializationInitializer" for
// Tamsel::Initialization::InitializationInitializer). Singletons name their
// scene objects after it and module initializers report failures with it.
#pragma once

#include <string>
#include <typeinfo>

namespace Tamsel {

/// The demangled full name of a type.
std::string FullTypeName(const std::type_info& type);
/// The type's name without namespaces; template arguments are kept as written.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
const std::string& SimpleTypeName() {
    static const std::string s_Name = SimpleTypeName(typeid(T));
    return s_Name;
}

}  // namespace Tamsel
