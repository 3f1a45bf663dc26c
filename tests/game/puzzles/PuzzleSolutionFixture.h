// A puzzle map with two gaps and the means to write its solved puzzle: the
// start piece and a straight with the first gap north of (2, 1), and a
// straight with the second gap north of (2, 5). Placements are read off a
// piece laid for the moment, so their anchors are the real ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/puzzles/PuzzleSolutionManager.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace PuzzleTesting {

class PuzzleSolutionFixture : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        MakePuzzleScene();
        PlacePuzzle(
            {{"RaceStartX1_5", 2, 0, 0, false}, {"1x1_Straight", 2, 1, 0, false}, {"1x1_Straight", 2, 5, 0, false}});
    }

    /// A placement read off a piece laid there for the moment.
    GridObjectPlacement Laid(const char* item, int column, int row, float yaw) {
        TrackPieceComponent* piece = Place(item, column, row, yaw);
        const TrackPath* lane = LaneA(piece);
        GridObjectPlacement placement(item, TileAtCell(column, row), {0, yaw, 0},
                                      PathfinderAnchor(lane->StartAnchor.get()),
                                      PathfinderAnchor(lane->EndAnchor.get()), false, false);
        Remove(piece);
        gridObjects->UnregisterGridObject(piece->OwnerGridObject());
        return placement;
    }
    static PuzzleSegmentSolutionPtr Gap(std::vector<GridObjectPlacement> placements) {
        auto gap = std::make_shared<PuzzleSegmentSolution>();
        gap->GridObjectPlacements = std::move(placements);
        return gap;
    }
    /// The gap whose start is the north edge of tile (2, row).
    SolvedSegment Segment(std::vector<PuzzleSegmentSolutionPtr> solutions, int row) {
        const Vector3 edge = TileAtCell(2, row) + Vector3(-1, 0, 5);
        return SolvedSegment(std::move(solutions), PathfinderAnchor(edge, {0, 0, 1}), PathfinderAnchor());
    }
    /// The map's stored solution is `text`; the manager reads it.
    void UseSolvedPuzzle(PuzzleSolutionManager& manager, const std::string& text) {
        data->GridSaveData = std::make_shared<Tamsel::Json::JsonObject>();
        data->GridSaveData->Set(PuzzleSolutionManager::SaveDataKeys::SOLVED_PUZZLE_KEY, text);
        manager.Initialize();
    }
    /// A piece the player lays.
    GridObject* Lay(const char* item, int column, int row, float yaw) {
        return Place(item, column, row, yaw)->OwnerGridObject();
    }
};

}  // namespace PuzzleTesting
