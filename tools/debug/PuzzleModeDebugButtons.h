// The puzzle's debug read-outs: the puzzle's name, and its clock with the
// score (seconds spent per missing piece of the player's track).
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

class GridObjectManager;
class PuzzleTimer;

class PuzzleModeDebugButtons : public DebugButtonGrid {
public:
    static constexpr std::string_view PUZZLE_INFO_FORMAT = "Timer: {0} || Score: {1}";

    /// The info line: seconds spent and seconds per missing piece (0 when
    /// no piece is missing).
    static std::string PuzzleInfo(int secondsSpent, int missingPieces);

    static void DescribeFields(Engine::FieldTable<PuzzleModeDebugButtons>& fields);

protected:
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;

private:
    GridObjectManager* m_GridObjectManager = nullptr;  // found on first use
    PuzzleTimer* m_PuzzleTimer = nullptr;              // found on first use
};

}  // namespace Tamsel::Racing
