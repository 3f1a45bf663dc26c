// Name tables of plain enumerations, so that typed readers can parse them by
// name or by position. Readers ask only for EnumNames<E>::Get().
//
// An enumeration declared with the engine's ENGINE_ENUM (or given a table
// with ENGINE_ENUM_NAMES, see engine/content/EnumNames.h) has its table here
// without anything further:
//
//     #define eColor_LIST(X) X(Red) X(Green)
//     ENGINE_ENUM(eColor, int, eColor_LIST)
//     EnumNames<eColor>::Get()   -> {"Red", eColor::Red}, {"Green", eColor::Green}
//
// Any other enumeration gets its table from one TAMSEL_ENUM_NAMES
// declaration at global scope, beside its definition:
//
//     enum class eShade { Light = 0, Dark = 1 };
//     TAMSEL_ENUM_NAMES(eShade, {"Light", eShade::Light}, {"Dark", eShade::Dark})
//
// An explicit TAMSEL_ENUM_NAMES (or specialisation of EnumNames) wins over
// the engine's table.
#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/content/EnumNames.h"

namespace Tamsel {

/// One named member of an enumeration: its name as written in code and its
/// value (the engine's entry, so engine tables serve as they are).
template <typename E>
using EnumName = Engine::EnumEntry<E>;

/// Specialised per enumeration: static std::span<const EnumName<E>> Get(),
/// the members in declaration order.
template <typename E>
struct EnumNames;

/// Enumerations with an engine name table.
template <Engine::NamedEnum E>
struct EnumNames<E> {
    static std::span<const EnumName<E>> Get() noexcept { return Engine::EnumEntries<E>(); }
};

/// An enumeration that has a name table.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::Get() } -> std::convertible_to<std::span<const EnumName<E>>>;
};

}  // namespace Tamsel

/// Declares the name table of an enumeration; the entries are {"Name", Value}.
#define TAMSEL_ENUM_NAMES(EnumType, ...)                                           \
    template <>                                                                    \
    struct Tamsel::EnumNames<EnumType> {                                           \
        static std::span<const Tamsel::EnumName<EnumType>> Get() noexcept {        \
            static constexpr Tamsel::EnumName<EnumType> s_Names[] = {__VA_ARGS__}; \
            return s_Names;                                                        \
        }                                                                          \
    };
