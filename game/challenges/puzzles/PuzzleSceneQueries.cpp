#include "game/challenges/puzzles/PuzzleSceneQueries.h"

#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

PuzzleModeContext* PuzzleSceneQueries::Context() {
    return GameSceneContextWrapperService::SceneContextAs<PuzzleModeContext>();
}

TrayData* PuzzleSceneQueries::GetTrayData(bool /*refreshItemIds*/) {
    // Seam: the puzzle tray of the puzzle context; the puzzle mode context brings it.
    return nullptr;
}

bool PuzzleSceneQueries::TryTriggerSecondOrThirdPuzzleVO(std::string_view /*secondPuzzleVO*/,
                                                         std::string_view /*thirdPuzzleVO*/) {
    // Seam: the onboarding puzzles' lines of the puzzle context; the puzzle mode context brings them.
    return false;
}

void PuzzleSceneQueries::SetHidePuzzleVehicleAtStart(bool /*hide*/) {
    // Seam: the puzzle car's hiding of the puzzle context; the puzzle mode context brings it.
}

GridScrollItemController* PuzzleSceneQueries::TrayList() {
    const BuilderModeContext* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>();
    GridTrayController* tray = builder != nullptr ? builder->GetGridTrayController() : nullptr;
    GridTray* gridTray = tray != nullptr ? tray->GetGridTray() : nullptr;
    return gridTray != nullptr ? gridTray->ScrollItemController() : nullptr;
}

}  // namespace Tamsel::Racing
