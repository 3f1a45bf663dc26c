// A race pickup placed on the track.
// Stand-in: the pickup itself (its pattern's effect on the cars).
// It carries its pattern through the track file, under
// "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent", as
// "PickupPatternIndex" (the index as decimal text) and "PickupPatternName".
#pragma once

#include <string>

#include "framework/core/json/JsonValue.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Rallux::GameModes::RaceMode::Pickups {

class PickupComponent : public Tamsel::Racing::GridObjectComponent {
public:
    static constexpr std::string_view FULL_NAME = "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent";
    static constexpr std::string_view PICKUP_PATTERN_INDEX_KEY = "PickupPatternIndex";
    static constexpr std::string_view PICKUP_PATTERN_NAME_KEY = "PickupPatternName";

    Tamsel::Json::JsonObjectPtr Save() override;
    /// A pattern index that is not the text of a whole number is ignored.
    void Load(const Tamsel::Json::JsonObjectPtr& table) override;

    int m_PickupPatternIndex = 0;
    std::string m_PickupPatternName;
};

}  // namespace Tamsel::Rallux::GameModes::RaceMode::Pickups
