// Name tables for plain enumerations, so that documents, typed readers and
// logs can parse them by name or by number and print them by name. Each
// enumeration lists its members once, in an X-macro, and one macro turns the
// list into the enum class and its table:
//
//     #define eTerrainType_LIST(X) X(NONE) X(DERBY) X(LAVA, 5) X(WATER)
//     ENGINE_ENUM(eTerrainType, int, eTerrainType_LIST)
//
//     EnumToString(eTerrainType::LAVA)         -> "LAVA"
//     EnumTryParse<eTerrainType>("WATER")      -> eTerrainType::WATER (6)
//     EnumTryParse<eTerrainType>("5")          -> eTerrainType::LAVA
//     EnumValues<eTerrainType>()               -> NONE, DERBY, LAVA, WATER
//     EnumMaxValue<eTerrainType>()             -> WATER
//
// An entry is X(Name) or X(Name, value); members without a value count on
// from the one before, as in any enum. Inside a class use
// ENGINE_NESTED_ENUM (the table becomes a friend found by argument-dependent
// lookup). An enumeration defined elsewhere gets its table with
// ENGINE_ENUM_NAMES(Type, LIST) in the enumeration's own namespace.
//
// The table is reached through EngineEnumEntries(E) found by argument-
// dependent lookup; code above the engine adapts it to its own readers.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// One named member of an enumeration.
template <typename E>
struct EnumEntry {
    std::string_view Name;  // the member's name as written in code
    E Value;                // the member's value
};

/// An enumeration that has a name table.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EngineEnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

/// Every entry, in declaration order (aliases of one value included).
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() noexcept {
    return EngineEnumEntries(E{});
}

/// The name of the first member with this value, or "" when none has it.
template <NamedEnum E>
std::string_view EnumName(E value) noexcept {
    for (const auto& entry : EnumEntries<E>())
        if (entry.Value == value) return entry.Name;
    return {};
}

/// True when a member has this value.
template <NamedEnum E>
bool EnumIsDefined(E value) noexcept {
    return !EnumName(value).empty();
}

/// The member's name, or its number as text when no member has the value.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (std::string_view name = EnumName(value); !name.empty()) return std::string(name);
    return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

/// The member with exactly this name (letter case counts).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) noexcept {
    for (const auto& entry : EnumEntries<E>())
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

/// The value with this number when it fits the underlying type (named or
/// not, as a cast would give it).
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) noexcept {
    using U = std::underlying_type_t<E>;
    if (!std::in_range<U>(number)) return std::nullopt;
    return static_cast<E>(static_cast<U>(number));
}

/// A member's name, or a decimal number (optionally signed); nothing for
/// any other text.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view text) noexcept {
    if (auto byName = EnumFromName<E>(text)) return byName;
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return EnumFromNumber<E>(number);
}

/// The distinct values, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& entry : EnumEntries<E>()) {
        bool seen = false;
        for (E v : out) seen = seen || v == entry.Value;
        if (!seen) out.push_back(entry.Value);
    }
    return out;
}

/// The number of distinct values.
template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(EnumValues<E>().size());
}

/// The member with the largest number (the default value when the table is empty).
template <NamedEnum E>
E EnumMaxValue() noexcept {
    E best{};
    bool first = true;
    for (const auto& entry : EnumEntries<E>()) {
        if (first || entry.Value > best) best = entry.Value;
        first = false;
    }
    return best;
}

}  // namespace Engine

// Pieces of the macros below; not for direct use.
#define ENGINE_ENUM_MEMBER_(Name, ...) Name __VA_OPT__(= __VA_ARGS__),
#define ENGINE_ENUM_ENTRY_(Name, ...) ::Engine::EnumEntry<EngineEnum_>{#Name, EngineEnum_::Name},
#define ENGINE_ENUM_TABLE_(Prefix, Type, LIST)                                               \
    Prefix ::std::span<const ::Engine::EnumEntry<Type>> EngineEnumEntries(Type) noexcept {   \
        using EngineEnum_ = Type;                                                            \
        static constexpr ::Engine::EnumEntry<Type> s_Entries[] = {LIST(ENGINE_ENUM_ENTRY_)}; \
        return s_Entries;                                                                    \
    }

/// The name table of an enumeration declared elsewhere (same namespace).
#define ENGINE_ENUM_NAMES(Type, LIST) ENGINE_ENUM_TABLE_(inline, Type, LIST)

/// Declares `enum class Type : Underlying` from the list, with its table.
#define ENGINE_ENUM(Type, Underlying, LIST)                     \
    enum class Type : Underlying { LIST(ENGINE_ENUM_MEMBER_) }; \
    ENGINE_ENUM_NAMES(Type, LIST)

/// The same inside a class body.
#define ENGINE_NESTED_ENUM(Type, Underlying, LIST)              \
    enum class Type : Underlying { LIST(ENGINE_ENUM_MEMBER_) }; \
    ENGINE_ENUM_TABLE_(friend, Type, LIST)
