// The sandbox's drivable monster trucks by name; the name is part of each
// truck's catalog key ("MonsterTruckCharacter_" + name).
#pragma once

#include <array>
#include <string_view>

namespace KOVA::Characters {

enum class eCharacterName : int {
    NONE = 0,
    Quintrel = 1,
    Slovin = 2,
    Fenwold = 3,
    Vossak = 4,
    QuintrelFrostlings = 5,
    VossakNeon = 6,
    Marrowick = 7,
    Wexley = 8,
    Trundax = 9,
    Havrok = 10,
    Embercall = 11,
};

inline constexpr int CHARACTER_NAME_COUNT = 12;

/// The value's name ("NONE" for NONE; empty for a number that names none).
constexpr std::string_view CharacterNameOf(eCharacterName character) {
    constexpr std::array<std::string_view, CHARACTER_NAME_COUNT> names = {
        "NONE",       "Quintrel",  "Slovin", "Fenwold", "Vossak", "QuintrelFrostlings",
        "VossakNeon", "Marrowick", "Wexley", "Trundax", "Havrok", "Embercall"};
    const auto index = static_cast<int>(character);
    return index >= 0 && index < CHARACTER_NAME_COUNT ? names[static_cast<std::size_t>(index)] : std::string_view();
}

}  // namespace KOVA::Characters
