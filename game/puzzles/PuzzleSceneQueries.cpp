/*
 * Gives callers access to the running puzzle scene without holding its context. Each query looks
 * the context up afresh and, when there is none, falls back to null, false, no action or plain
 * race validation.
 */
#include "game/puzzles/PuzzleSceneQueries.h"

#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

PuzzleModeContext* PuzzleSceneQueries::Context() {
    return GameSceneContextWrapperService::SceneContextAs<PuzzleModeContext>();
}

TrayData* PuzzleSceneQueries::GetTrayData(bool refreshItemIds) {
    PuzzleModeContext* puzzle = Context();
    // The address of the context's own object, not a copy, so a caller's changes reach it.
    return puzzle != nullptr ? &puzzle->GetTrayData(refreshItemIds) : nullptr;
}

bool PuzzleSceneQueries::TryTriggerSecondOrThirdPuzzleVO(std::string_view secondPuzzleVO,
                                                         std::string_view thirdPuzzleVO) {
    PuzzleModeContext* puzzle = Context();
    return puzzle != nullptr && puzzle->TryTriggerSecondOrThirdPuzzleVO(secondPuzzleVO, thirdPuzzleVO);
}

void PuzzleSceneQueries::SetHidePuzzleVehicleAtStart(bool hide) {
    if (PuzzleModeContext* puzzle = Context()) puzzle->SetHidePuzzleVehicleAtStart(hide);
}

void PuzzleSceneQueries::DetachMissingPiecesAndValidateRace() {
    if (PuzzleModeContext* puzzle = Context())
        puzzle->DetachMissingPiecesAndValidateRace();
    else if (auto* race = RacingServices::Get<RaceConfigurationManager>())
        race->ValidateRaceConfiguration();
}

// Any link from context to scroll list may be absent, and the first null one makes the result
// null, so callers must check it.
GridScrollItemController* PuzzleSceneQueries::TrayList() {
    const PuzzleModeContext* puzzle = Context();
    GridTrayController* tray = puzzle != nullptr ? puzzle->GetGridTrayController() : nullptr;
    GridTray* gridTray = tray != nullptr ? tray->GetGridTray() : nullptr;
    return gridTray != nullptr ? gridTray->ScrollItemController() : nullptr;
}

}  // namespace Tamsel::Racing
