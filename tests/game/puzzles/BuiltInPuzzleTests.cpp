// Every built-in puzzle map, opened in the solver's scene: the solver finds a
// complete solution within its limits, the map stores exactly what the solver
// writes, and laying each complete solution's tray pieces where it says makes
// a race path from the start piece to the end piece.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace {

using namespace PuzzleTesting;

using BuiltInPuzzleTest = PuzzleSceneTest;

std::string StoredSolvedPuzzle(const Tamsel::Json::JsonObject& table) {
    const Tamsel::Json::JsonValue* value = table.Find(PuzzleSolutionManager::SaveDataKeys::SOLVED_PUZZLE_KEY);
    const std::string* text = value != nullptr ? value->TryString() : nullptr;
    return text != nullptr ? *text : std::string();
}

TEST_F(BuiltInPuzzleTest, EveryBuiltInPuzzleIsSolvedAsItsMapStores) {
    const std::vector<std::string> names = PuzzleSolverScene::BuiltInPuzzleNames();
    ASSERT_GE(names.size(), 7u);
    PuzzleSolverScene scene([this] { Frame(); });
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Tamsel::Json::JsonObjectPtr table = PuzzleSolverScene::LoadBuiltInPuzzle(name);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(scene.Open(table));
        ASSERT_TRUE(scene.Race()->IsRaceValid()) << "the map's race path runs through its missing pieces";
        PuzzlePathfinder::s_SearchSteps = 0;
        const SolvedPuzzle solved = scene.Solve();
        EXPECT_TRUE(scene.Solver().LastSolveComplete()) << "solutions found within the limits";
        ASSERT_FALSE(solved.PuzzleSolutions().empty());
        EXPECT_EQ(StoredSolvedPuzzle(*table), solved.ToJson()) << "the map stores what the solver writes";

        // Each complete solution, laid on the map afresh, is a race from the start piece to the end piece.
        for (const PuzzleSolution& solution : solved.PuzzleSolutions()) {
            ASSERT_TRUE(scene.Open(table));
            std::vector<GridObject*> tray;
            for (const auto& gridObject : scene.GridObjects()->SnappingGridObjects()) {
                const auto* data = gridObject->GetGridObjectComponent<PuzzleDataComponent>();
                if (data != nullptr && data->IsPlayerMissingTrack) tray.push_back(gridObject.get());
            }
            for (GridObject* piece : tray) piece->DetachFromGrid();
            std::vector<GridObjectPlacement> laid;
            for (const PuzzleSegmentSolutionPtr& gap : solution.PuzzleSegmentSolutions())
                for (const GridObjectPlacement& placement : gap->GridObjectPlacements) {
                    const bool again = std::any_of(laid.begin(), laid.end(), [&](const GridObjectPlacement& other) {
                        return other.IsPlacementEquals(placement);
                    });
                    if (!again) laid.push_back(placement);
                }
            ASSERT_LE(laid.size(), tray.size()) << "no tray piece is laid twice";
            const float shift = 50.0f;  // the maps' left bound column (5) times the tile size
            for (const GridObjectPlacement& placement : laid) {
                auto piece = std::find_if(tray.begin(), tray.end(), [&](GridObject* candidate) {
                    return candidate->ItemID() == placement.GridObjectID();
                });
                ASSERT_NE(piece, tray.end()) << placement.GridObjectID();
                GridObject* gridObject = *piece;
                tray.erase(piece);
                gridObject->transform()->setPosition(placement.Position() + Vector3(shift, 0, 0));
                gridObject->transform()->setEulerAngles(placement.Rotation());
                Vector3 lookup = gridObject->transform()->position();
                if (TrackGrid* footprint = gridObject->GetTrackGrid()) lookup -= footprint->GetGridOffsetFromCenter();
                gridObject->AttachToTile(scene.Handler()->GetTileFromWorldPosition(lookup), false);
            }
            scene.Race()->ValidateRaceConfiguration();
            ASSERT_TRUE(scene.Race()->IsRaceValid());
            const auto& path = scene.Race()->ValidRacePath()->TracksInPath();
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front()->OwnerGridObject(), scene.GridObjects()->GetStartPiece());
            GridObject* last = path.back()->OwnerGridObject();
            if (!scene.Race()->ValidRacePath()->TrimmedPieces().empty())
                last = scene.Race()->ValidRacePath()->TrimmedPieces().back()->OwnerGridObject();
            EXPECT_EQ(last->ItemID(), GridObjectManager::END_PIECE_ITEM_ID);
        }
    }
}

// The map of a crossroad shared by two gaps, opened as the puzzle scene opens it (cropped to its
// bounds) with its stored solved puzzle: the player's crossroad, laid where both gaps cross, stands
// in the first gap's bag only; the straight after it in the first gap's too.
TEST_F(BuiltInPuzzleTest, ACrossroadWhereTwoGapsCrossCountsInTheFirstGap) {
    PuzzleSolverScene scene([this] { Frame(); });
    ASSERT_TRUE(scene.Open(PuzzleSolverScene::LoadBuiltInPuzzle("CHAPTER01_01"), true));
    // The tray's pieces leave the grid; the player lays the same pieces where the map had them.
    std::vector<GridObject*> laid;
    for (const auto& gridObject : std::vector<Engine::Ref<GridObject>>(scene.GridObjects()->SnappingGridObjects())) {
        const auto* data = gridObject->GetGridObjectComponent<PuzzleDataComponent>();
        if (data == nullptr || !data->IsPlayerMissingTrack) continue;
        const Vector3 position = gridObject->transform()->position();
        const Vector3 angles = gridObject->transform()->eulerAngles();
        gridObject->DetachFromGrid();
        scene.GridObjects()->UnregisterGridObject(gridObject.get());
        GridObject* piece = MakeObject(gridObject->ItemID(), angles.y);
        piece->AttachToTile(scene.Handler()->GetTileFromWorldPosition(position), false);
        scene.GridObjects()->RegisterGridObject(piece);
        laid.push_back(piece);
    }
    ASSERT_EQ(laid.size(), 2u);
    PuzzleSolutionManager manager;
    manager.Initialize();
    ASSERT_EQ(manager.SegmentBagCount(), 2u);
    manager.AnalyseCurrentPuzzle();
    EXPECT_TRUE(manager.InvalidBag().empty());
    EXPECT_EQ(manager.SegmentBag(0).size(), 2u) << "both pieces fill the first gap";
    EXPECT_TRUE(manager.SegmentBag(1).empty()) << "the crossroad counts in the first gap only";
    EXPECT_EQ(manager.CurrentPuzzleSolutions().size(), 1u);
    manager.CleanUp();
}

// The looping map's gap takes some 200 search steps: at 50 ms a step its 5 s run out first.
TEST_F(BuiltInPuzzleTest, ASearchCutByItsTimeLimitReportsTheSolveIncomplete) {
    SimulationTimeDisplay::SetClock([] { return double(PuzzlePathfinder::s_SearchSteps) * 50.0; });
    PuzzleSolverScene scene([this] { Frame(); });
    ASSERT_TRUE(scene.Open(PuzzleSolverScene::LoadBuiltInPuzzle("CHAPTER01_02")));
    const SolvedPuzzle solved = scene.Solve();
    EXPECT_TRUE(PuzzlePathfinder::s_ReachedSegmentTimeLimit);
    EXPECT_FALSE(scene.Solver().LastSolveComplete());
    ASSERT_EQ(solved.SolvedSegments().size(), 1u) << "what was found is still returned";
}

}  // namespace
