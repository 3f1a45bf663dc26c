/*
 * Judges the base search's result by the pieces at its two ends instead of by length or looping,
 * then tells the listeners.
 */
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"

#include "game/grid/GridObject.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

void PuzzleRaceConfigurationManager::ValidateRaceConfiguration() {
    GenerateValidRacePath();
    SetRaceValid(false);
    const RacePath* path = ValidRacePath();
    if (path != nullptr && !path->TracksInPath().empty() &&
        path->TracksInPath().size() + path->TrimmedPieces().size() >= 2) {
        const TrackPieceComponent* first = path->TracksInPath().front().get();
        // The trimmed tail follows the kept pieces, so its last piece is the real end: with S and
        // A kept and B and C trimmed, the finish line is looked for on C.
        const TrackPieceComponent* last =
            path->TrimmedPieces().empty() ? path->TracksInPath().back().get() : path->TrimmedPieces().back().get();
        const GridObject* end = last != nullptr ? last->OwnerGridObject() : nullptr;
        SetRaceValid(dynamic_cast<const RaceStartTrackPieceComponent*>(first) != nullptr && end != nullptr &&
                     end->HasGridObjectComponent<FinishLineComponent>());
    }
    OnRaceConfigurationUpdated().Invoke();
}

}  // namespace Tamsel::Racing
