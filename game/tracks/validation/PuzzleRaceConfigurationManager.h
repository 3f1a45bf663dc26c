// The puzzle scene's race configuration, registered under
// RaceConfigurationManager: the base's path search with the puzzle's own
// validity rule. A puzzle is solved when its valid race path runs from the
// start piece to a piece carrying a finish line (the puzzle's end piece); a
// loop or a long path that ends elsewhere is not.
#pragma once

#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

class PuzzleRaceConfigurationManager : public RaceConfigurationManager {
public:
    PuzzleRaceConfigurationManager() = default;

    /// The base search, then valid when the whole path (the trimmed tail
    /// included) holds 2 pieces or more, begins at the start piece and ends
    /// on a piece with a finish line; the update callback runs in every case.
    void ValidateRaceConfiguration() override;
};

}  // namespace Tamsel::Racing
