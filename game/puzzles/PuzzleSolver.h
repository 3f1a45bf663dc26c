// The level-design tool's puzzle solver: for a puzzle map open on the grid
// (its race path valid with the missing pieces in place), finds the gaps of
// the race path, gives each gap its piece allowance, fills each with the
// pathfinder, combines the gap solutions into complete solutions that fit
// together (within 10 seconds of the shared stopwatch) and returns them as a
// SolvedPuzzle in the map's bound-relative coordinates. The scene's services
// are the racing services: the grid handler, the grid-object manager, the
// grid data and the race configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/puzzles/PathfinderTypes.h"
#include "game/puzzles/SolvedPuzzle.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class PuzzleSolver {
public:
    static constexpr std::string_view LOG_TAG = "PuzzleSolver";
    static constexpr std::string_view INVALID_TRACK_ERROR =
        "[PuzzleSolver] Cannot generate puzzle solutions, track is invalid.";
    /// Seconds of combining the gap solutions.
    static constexpr double SOLUTION_TIME_LIMIT = 10.0;

    /// Turns the physics' automatic transform sync on.
    void Initialize();
    /// Solves the puzzle open in the scene. The tray pieces are left off the grid at the last
    /// placement tried and the tiles outside the bounds locked: reload the map afterwards.
    SolvedPuzzle SolvePuzzle();
    void CleanUp();

    /// Shown when solving failed or was cut by a limit; may be none.
    void SetErrorPopup(Engine::GameObject* popup) { m_ErrorPopup = popup; }
    const std::vector<PuzzleSegment>& CurrentPuzzleSegments() const { return m_CurrentPuzzleSegments; }
    bool ReachedSolutionTimeLimit() const { return m_ReachedSolutionTimeLimit; }
    /// Whether the last solve was complete: solutions found and no limit reached.
    bool LastSolveComplete() const { return m_LastSolveComplete; }

    /// The fewest pieces that can span the gap, by the farthest reach of a tray piece.
    static int EstimateMinPiecesForSegment(const PuzzleSegment& segment, const std::vector<GridObject*>& trayObjects);
    /// Each gap's most pieces: what the tray holds (`total`, a crossroad counted twice) less what the
    /// other gaps need at least.
    static std::vector<int> GetPieceAllowances(int total, const std::vector<int>& estimates);

private:
    void FindAllSegments();
    void FindAllSegmentSolutions();
    void FindAllSolutions();
    void FindSegmentPermutations(const PuzzleSolution& solution, std::size_t previousGap);
    void ShowErrorPopup();

    Engine::Ref<Engine::GameObject> m_ErrorPopup;
    std::vector<PuzzleSegment> m_CurrentPuzzleSegments;
    std::vector<PuzzleSolution> m_CurrentPuzzleSolutions;
    std::vector<std::string> m_AvailablePieces;  // the tray pieces' item ids, one per piece
    bool m_ReachedSolutionTimeLimit = false;
    bool m_LastSolveComplete = false;
};

}  // namespace Tamsel::Racing
