// The truck the stadium scene drives, as the flow hands it over: the
// monster-truck car selection boxes an eCharacterName under
// "LOAD_MONSTER_TRUCK_CHARACTER" (a plain number is read the same way).
// NONE, a missing value or a value of another type names no truck; the
// stadium then drives its default truck.
#pragma once

#include <any>
#include <string_view>

#include "game/framework/states/ParameterDictionary.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"

namespace KOVA {

inline constexpr std::string_view LOAD_MONSTER_TRUCK_CHARACTER = "LOAD_MONSTER_TRUCK_CHARACTER";

/// The truck named by the parameters, or NONE.
inline Characters::eCharacterName ReadMonsterTruckCharacter(const Tamsel::Racing::ParameterDictionary& parameters) {
    using Characters::eCharacterName;
    const auto found = parameters.find(LOAD_MONSTER_TRUCK_CHARACTER);
    if (found == parameters.end()) return eCharacterName::NONE;
    eCharacterName name = eCharacterName::NONE;
    if (const auto* boxed = std::any_cast<eCharacterName>(&found->second))
        name = *boxed;
    else if (const auto* number = std::any_cast<int>(&found->second))
        name = static_cast<eCharacterName>(*number);
    return Characters::CharacterNameOf(name).empty() ? eCharacterName::NONE : name;
}

}  // namespace KOVA
