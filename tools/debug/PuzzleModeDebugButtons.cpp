/*
 * Draws the selected stage's name and, once the grid manager and the puzzle timer are found, a
 * line with time and score. The two pointers are looked up while drawing and then kept, while the
 * missing pieces are counted anew on each draw.
 */
#include "tools/debug/PuzzleModeDebugButtons.h"

#include <string>

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

// Whole-number division: 95 seconds with 4 missing pieces give a score of 23.
std::string PuzzleModeDebugButtons::PuzzleInfo(int secondsSpent, int missingPieces) {
    // A puzzle without missing pieces has no score (the division would be by zero).
    const int score = missingPieces > 0 ? secondsSpent / missingPieces : 0;
    return Tamsel::Format(PUZZLE_INFO_FORMAT, secondsSpent, score);
}

void PuzzleModeDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    const std::string stageId =
        GameStatus::IsInstanceNull() ? std::string() : GameStatus::Instance()->SelectedStageId();
    // Drawn ahead of the lookups, so the name appears even while the manager or the timer is
    // absent.
    Engine::GUI::Label(GetButtonRect(0, 0), "Name: " + stageId, style);
    if (m_GridObjectManager == nullptr) m_GridObjectManager = RacingServices::Get<GridObjectManager>();
    // A failed lookup leaves the pointer null, and the next draw tries again.
    if (m_PuzzleTimer == nullptr)
        if (const auto* puzzle = GameSceneContextWrapperService::SceneContextAs<PuzzleModeContext>())
            m_PuzzleTimer = puzzle->GetPuzzleTimer();
    if (m_GridObjectManager == nullptr || m_PuzzleTimer == nullptr) return;
    int missing = 0;
    for (const auto& gridObject : m_GridObjectManager->SnappingGridObjects()) {
        // Null entries and objects without puzzle data are passed over and do not count as
        // missing.
        const GridObject* object = gridObject.get();
        const auto* data =
            object != nullptr ? object->GetGridObjectComponent<Grids::Component::PuzzleDataComponent>() : nullptr;
        if (data != nullptr && data->IsPlayerMissingTrack) ++missing;
    }
    Engine::GUI::Label(GetButtonRect(0, 1), PuzzleInfo(m_PuzzleTimer->SecondsSpent(), missing), style);
}

void PuzzleModeDebugButtons::DescribeFields(Engine::FieldTable<PuzzleModeDebugButtons>& fields) { (void)fields; }

}  // namespace Tamsel::Racing
