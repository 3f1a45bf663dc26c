// The flow parameters that carry a race's cars into the race scene: the
// cars car selection (or a race challenge) loaded for the humans, the AI
// cars the versus screen loaded, and the race's kind. The race scene views
// read them; the screens before the race write them.
#pragma once

#include <map>
#include <string_view>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GridObject;

/// The AI cars handed to the race, by their player seat (the value of "AICarGridObjects").
using AICarGridObjectMap = std::map<GameEnums::ePlayerID, GridObject*>;

struct RaceSceneParameters {
    /// bool: the race has AI opponents (the racing context keeps it).
    static constexpr std::string_view HAS_AI_OPPONENT = "HasAIOpponent";
    /// GridObject*: player one's car, loaded and instantiated by the screen before.
    static constexpr std::string_view PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT = "PlayerOneLoadedVehicleGridObject";
    /// GridObject*: player two's car, loaded likewise.
    static constexpr std::string_view PLAYER_TWO_LOADED_VEHICLE_GRID_OBJECT = "PlayerTwoLoadedVehicleGridObject";
    /// AICarGridObjectMap: the AI cars the versus screen loaded.
    static constexpr std::string_view AI_CAR_GRID_OBJECTS = "AICarGridObjects";
    /// bool: the race tests a finished puzzle (read by the race services while the stage starts).
    static constexpr std::string_view FROM_PUZZLE_MODE = "FromPuzzleMode";
};

}  // namespace Tamsel::Racing
