// Name tables of plain enumerations, so that typed readers can parse them by
// name or by position. An enumeration gets its table from one
// TAMSEL_ENUM_NAMES declaration at global scope, beside its definition:
//
//     enum class eColor { Red = 0, Green = 1 };
//     TAMSEL_ENUM_NAMES(eColor, {"Red", eColor::Red}, {"Green", eColor::Green})
//
// Readers ask only for EnumNames<E>::Get(), so any other way of producing the
// table (an X-macro list per enumeration, say) can specialise it instead.
#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace Tamsel {

/// One named member of an enumeration.
template <typename E>
struct EnumName {
    std::string_view Name;  // the member's name as written in code
    E Value;                // the member's value
};

/// Specialised per enumeration: static std::span<const EnumName<E>> Get(),
/// the members in declaration order.
template <typename E>
struct EnumNames;

/// An enumeration that has a name table.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::Get() } -> std::convertible_to<std::span<const EnumName<E>>>;
};

}  // namespace Tamsel

/// Declares the name table of an enumeration; the entries are {"Name", Value}.
#define TAMSEL_ENUM_NAMES(EnumType, ...)                                          \
    template <>                                                                   \
    struct Tamsel::EnumNames<EnumType> {                                          \
        static std::span<const Tamsel::EnumName<EnumType>> Get() noexcept {       \
            static constexpr Tamsel::EnumName<EnumType> s_Names[] = {__VA_ARGS__}; \
            return s_Names;                                                       \
        }                                                                         \
    };
