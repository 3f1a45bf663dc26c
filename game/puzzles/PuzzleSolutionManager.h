// The puzzle scene's checker of the player's pieces (a racing service,
// initialised at 33 and cleaned up at 30): it reads the solved puzzle stored
// in the map under "SOLVED_PUZZLE" and, at each analysis, sorts the pieces
// the player has laid into one bag per gap, puts the pieces that fit no
// remaining solution into the invalid bag, and narrows the complete solutions
// gap by gap to those that agree with every accepted piece. Pieces laid on
// from a gap's start piece are honoured first; a crossroad serving two gaps
// counts in the first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/framework/services/IRacingService.h"
#include "game/puzzles/SolvedPuzzle.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;
class TrackPieceComponent;

class PuzzleSolutionManager : public IRacingService {
public:
    struct SaveDataKeys {
        static constexpr std::string_view SOLVED_PUZZLE_KEY = "SOLVED_PUZZLE";
    };
    static constexpr std::string_view LOG_TAG = "PuzzleSolutionManager";

    PuzzleSolutionManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::PuzzleSolutionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::PuzzleSolutionManager; }
    /// Reads the map's solved puzzle (none for a missing, non-text or unreadable value) and
    /// indexes every gap's placements by item id.
    void Initialize() override;
    void CleanUp() override;

    /// Sorts the player's pieces into the gap bags and the invalid bag and narrows the solutions.
    void AnalyseCurrentPuzzle();
    void ClearCurrentAnalysis();

    /// The gaps of the solved puzzle (none without one).
    const std::vector<SolvedSegment>& SolvedSegments() const;
    const std::vector<GridObject*>& InvalidBag() const { return m_InvalidBag; }
    /// The complete solutions that agree with every accepted piece (the stored ones, in their order).
    const std::vector<const PuzzleSolution*>& CurrentPuzzleSolutions() const { return m_CurrentPuzzleSolutions; }
    /// The pieces accepted for gap `index` by the last analysis.
    const std::vector<GridObject*>& SegmentBag(std::size_t index) const { return m_SegmentBags.at(index); }
    std::size_t SegmentBagCount() const { return m_SegmentBags.size(); }
    bool HasSolvedPuzzle() const { return m_SolvedPuzzle.has_value(); }
    /// The player's pieces: the registered snapping grid objects less the map's own (they carry
    /// puzzle data) and the drag proxy; `pieces` is refilled.
    static void CollectPlayerPlacedPieces(std::vector<GridObject*>& pieces);

private:
    void FilterSegmentSolution(std::size_t gap);
    void FilterSolutions(GridObject* gridObject, std::size_t gap);

    const GridHandler* m_GridHandler = nullptr;
    std::optional<SolvedPuzzle> m_SolvedPuzzle;
    std::vector<GridObject*> m_PlayerPlacedPieces;
    std::vector<GridObject*> m_InvalidBag;                        // pieces that fit no remaining solution
    std::vector<std::vector<GridObject*>> m_SegmentBags;          // one per solved segment, in gap order
    std::vector<const PuzzleSolution*> m_CurrentPuzzleSolutions;  // into m_SolvedPuzzle
    std::vector<const PuzzleSolution*> m_SolutionSearchList;      // scratch
    std::vector<const PuzzleSolution*> m_SelectedSolutions;       // scratch
    std::vector<TrackPieceComponent*> m_TrackSearchList;          // scratch
    /// Per solved segment: item id -> the distinct placements of that id among its gap solutions.
    std::vector<std::map<std::string, std::vector<const GridObjectPlacement*>>> m_SegmentToGridObjectPlacement;
    std::map<const GridObject*, const GridObjectPlacement*> m_GridObjectToCachedPlacement;  // null: none
    std::map<const GridObject*, std::vector<std::size_t>> m_GridObjectToCachedSegmentIndexes;
};

}  // namespace Tamsel::Racing
