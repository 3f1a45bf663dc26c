// The solved form of a puzzle map: every complete way of filling all its gaps
// with the pieces of its tray, and per gap every way of filling that gap
// alone. The level-design solver writes it into the map under
// "SOLVED_PUZZLE" as a JSON text; the puzzle scene reads it back.
//
// Stored form (member names matched without case, in any order, unknown
// members ignored, numbers may carry fractions):
//   {"PuzzleSolutions": [{"PuzzleSegmentSolutions": [gap solution, ...]}, ...],
//    "SolvedSegments": [{"SegmentSolutions": [gap solution, ...],
//                        "StartSegmentAnchor": anchor, "EndSegmentAnchor": anchor}, ...]}
//   gap solution: {"GridObjectPlacements": [placement, ...]}
//   placement: {"GridObjectID", "Position", "Rotation", "PlacementFromAnchor", "PlacementToAnchor",
//               "HasMultipleTracks", "TilePlacements": [{"TileId", "PlacementFlag"}], "IgnoreRotation"}
//   anchor: {"m_AnchorPosition", "m_AnchorForward"}; vector: {"x", "y", "z"} (other members ignored)
//   A placement flag is written as its integer value; its name is also read.
// Placement positions and segment anchors are relative to the map's left
// bound column (x less left column x tile size); placement anchors are not.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzles/PuzzleSegmentSolution.h"

namespace Tamsel::Racing {

class PuzzleSegment;
namespace Grids {
class GridDataManager;
}

/// What the stored coordinates are shifted by: the map's left bound column in world units (along x),
/// none without a left bound, as the track loader moves a cropped map's pieces.
Engine::Vector3 LeftBoundOffset(const Grids::GridDataManager* data);

/// One complete solution: one gap solution per gap, and the bookkeeping the solver checks them with.
class PuzzleSolution {
public:
    PuzzleSolution() = default;
    /// Ready to book solutions against a tray of these item ids (one entry per piece).
    explicit PuzzleSolution(const std::vector<std::string>& trayItemIds);

    const std::vector<PuzzleSegmentSolutionPtr>& PuzzleSegmentSolutions() const { return m_PuzzleSegmentSolutions; }
    void AddPuzzleSegmentSolution(PuzzleSegmentSolutionPtr solution) {
        m_PuzzleSegmentSolutions.push_back(std::move(solution));
    }
    /// Checks the gap solution added last against the pieces and tiles of the earlier ones and
    /// books it: a crossroad already counted is skipped, shared tiles need compatible flags, and
    /// every other piece needs one of its id left in the tray.
    bool ValidateLastAddedPuzzleSegmentSolution();
    static std::map<std::string, int> GenerateAvailabilityDictionary(const std::vector<std::string>& itemIds);

private:
    std::vector<PuzzleSegmentSolutionPtr> m_PuzzleSegmentSolutions;
    std::map<std::string, int> m_AvailableGridObjectsIDsToCount;  // tray pieces of each id not yet used
    std::vector<GridObjectPlacement> m_CrossroadValidationList;   // multi-track pieces already counted
    std::map<int, Tile::ePlacementFlag> m_PlacementTileToFlag;    // tile index -> union of booked flags
};

/// The solutions of one gap.
class SolvedSegment {
public:
    SolvedSegment() = default;
    explicit SolvedSegment(const PuzzleSegment& segment);
    SolvedSegment(std::vector<PuzzleSegmentSolutionPtr> solutions, PathfinderAnchor start, PathfinderAnchor end)
        : m_SegmentSolutions(std::move(solutions)), StartSegmentAnchor(start), EndSegmentAnchor(end) {}

    const std::vector<PuzzleSegmentSolutionPtr>& SegmentSolutions() const { return m_SegmentSolutions; }

private:
    std::vector<PuzzleSegmentSolutionPtr> m_SegmentSolutions;

public:
    PathfinderAnchor StartSegmentAnchor;
    PathfinderAnchor EndSegmentAnchor;
};

class SolvedPuzzle {
public:
    SolvedPuzzle() = default;
    SolvedPuzzle(std::vector<PuzzleSolution> solutions, std::vector<SolvedSegment> segments)
        : m_PuzzleSolutions(std::move(solutions)), m_SolvedSegments(std::move(segments)) {}

    const std::vector<PuzzleSolution>& PuzzleSolutions() const { return m_PuzzleSolutions; }
    std::vector<PuzzleSolution>& PuzzleSolutions() { return m_PuzzleSolutions; }
    const std::vector<SolvedSegment>& SolvedSegments() const { return m_SolvedSegments; }
    std::vector<SolvedSegment>& SolvedSegments() { return m_SolvedSegments; }

    /// The stored form, compact, floats written so that they read back exactly.
    std::string ToJson() const;
    /// The stored form read back (every gap solution an object of its own); none, with the reason
    /// logged under `logTag`, for text that does not parse or members of the wrong kind.
    static std::optional<SolvedPuzzle> FromJson(std::string_view text, std::string_view logTag);

private:
    std::vector<PuzzleSolution> m_PuzzleSolutions;
    std::vector<SolvedSegment> m_SolvedSegments;
};

}  // namespace Tamsel::Racing
