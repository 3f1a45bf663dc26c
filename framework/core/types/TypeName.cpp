/*
 * Turns a std::type_info into readable text: the ABI demangler gives the full name, and a single
 * scan over it cuts off the namespaces.
 */
#include "framework/core/types/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tamsel {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last "::" outside template brackets and parentheses starts the name.
    int depth = 0;
    std::size_t start = 0;
    // For Tamsel::Box<Tamsel::Foo> start moves to 8; the second "::" sits at depth 1 and is
    // skipped, leaving Box<Tamsel::Foo>.
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Tamsel
