// What the puzzle's parts ask of the puzzle scene's context (its tray, its
// onboarding voice-overs, whether its car stays hidden), in one place: each
// answer is "nothing" outside a puzzle scene. The puzzle's context is a
// builder's, so the parts reach the scene's builder (its cameras, hints and
// interface) through it too.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class GridScrollItemController;
class PuzzleModeContext;
class TrayData;

struct PuzzleSceneQueries {
    /// The scene's puzzle context, or null.
    static PuzzleModeContext* Context();
    /// The puzzle tray (its item list rebuilt first when asked), or null outside a puzzle scene.
    static TrayData* GetTrayData(bool refreshItemIds);
    /// The second or third onboarding puzzle's line; false when none played.
    static bool TryTriggerSecondOrThirdPuzzleVO(std::string_view secondPuzzleVO, std::string_view thirdPuzzleVO);
    /// Whether the puzzle's car stays hidden when it is placed.
    static void SetHidePuzzleVehicleAtStart(bool hide);
    /// Every hidden missing piece but the tutorial piece taken off the grid, then the race
    /// validated (only the validation outside a puzzle scene).
    static void DetachMissingPiecesAndValidateRace();
    /// The scene's tray list (the builder's tray scroller), or null.
    static GridScrollItemController* TrayList();
};

}  // namespace Tamsel::Racing
