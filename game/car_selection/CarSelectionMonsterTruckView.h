// The monster-truck stadium's car selection: the stadium is told only which
// character drives, found in the name of player one's loaded truck.
#pragma once

#include <optional>
#include <string_view>

#include "game/car_selection/CarSelectionView.h"
#include "game/stadium/StadiumCharacterNames.h"

namespace Tamsel {

class CarSelectionMonsterTruckView : public Racing::CarSelectionView {
public:
    static constexpr std::string_view LOAD_MONSTER_TRUCK_CHARACTER = "LOAD_MONSTER_TRUCK_CHARACTER";

    /// Only LOAD_MONSTER_TRUCK_CHARACTER: no render, no hand-over.
    std::optional<ParameterDictionary> SetupAndGetCustomLoadingScreenParameters() override;

    /// The last character, in the enumeration's order, whose name the object
    /// name contains (case-sensitive); NONE when none does.
    static KOVA::Characters::eCharacterName CharacterOf(std::string_view objectName);

    static void DescribeFields(Engine::FieldTable<CarSelectionMonsterTruckView>& /*f*/) {}
};

}  // namespace Tamsel
