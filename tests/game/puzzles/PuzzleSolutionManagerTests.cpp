// The puzzle scene's solution manager over a solved puzzle written into the
// map: the player's pieces sorted into gap bags and the invalid bag, the
// complete solutions narrowed gap by gap, and a map whose solved puzzle is
// missing or unreadable.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "tests/game/puzzles/PuzzleSolutionFixture.h"

namespace {

using namespace PuzzleTesting;
using Pieces = std::vector<GridObject*>;

class PuzzleSolutionManagerTest : public PuzzleSolutionFixture {
protected:
    void TearDown() override {
        manager.CleanUp();
        PuzzleSolutionFixture::TearDown();
    }
    void UseSolvedPuzzle(const std::string& text) { PuzzleSolutionFixture::UseSolvedPuzzle(manager, text); }

    PuzzleSolutionManager manager;
};

// Gap 1 is filled straight on or by a right turn; gap 2 by one straight.
TEST_F(PuzzleSolutionManagerTest, SortsThePlayersPiecesIntoTheGapsTheyFit) {
    const auto straightOn = Gap({Laid("1x1_Straight", 2, 2, 0), Laid("1x1_Straight", 2, 3, 0)});
    const auto rightTurn = Gap({Laid("1x1_Curve", 2, 2, 0), Laid("1x1_Straight", 3, 2, 90)});
    const auto second = Gap({Laid("1x1_Straight", 2, 6, 0)});
    std::vector<PuzzleSolution> solutions(2);
    solutions[0].AddPuzzleSegmentSolution(straightOn);
    solutions[0].AddPuzzleSegmentSolution(second);
    solutions[1].AddPuzzleSegmentSolution(rightTurn);
    solutions[1].AddPuzzleSegmentSolution(second);
    UseSolvedPuzzle(SolvedPuzzle(solutions, {Segment({straightOn, rightTurn}, 1), Segment({second}, 5)}).ToJson());
    ASSERT_EQ(manager.SegmentBagCount(), 2u);

    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, int, int, float>> laid;  // in the player's order
        std::vector<std::size_t> gap1, gap2, invalid;                // indexes into `laid`
        std::size_t solutionsLeft;
    } const cases[] = {
        {"a piece of gap 2 only", {{"1x1_Straight", 2, 6, 0}}, {}, {0}, {}, 2},
        {"the piece on from the start wins", {{"1x1_Straight", 3, 2, 90}, {"1x1_Straight", 2, 2, 0}}, {1}, {}, {0}, 1},
        {"without one the later piece wins", {{"1x1_Straight", 2, 3, 0}, {"1x1_Straight", 3, 2, 90}}, {1}, {}, {0}, 1},
        {"a curve turned the other way", {{"1x1_Curve", 2, 2, 270}}, {}, {}, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces laid;
        for (const auto& [item, column, row, yaw] : c.laid) laid.push_back(Lay(item, column, row, yaw));
        manager.AnalyseCurrentPuzzle();
        auto pick = [&](const std::vector<std::size_t>& indexes) {
            Pieces pieces;
            for (std::size_t i : indexes) pieces.push_back(laid[i]);
            return pieces;
        };
        EXPECT_EQ(manager.SegmentBag(0), pick(c.gap1));
        EXPECT_EQ(manager.SegmentBag(1), pick(c.gap2));
        EXPECT_EQ(manager.InvalidBag(), pick(c.invalid));
        EXPECT_EQ(manager.CurrentPuzzleSolutions().size(), c.solutionsLeft);
        for (GridObject* piece : laid) {
            piece->DetachFromGrid();
            gridObjects->UnregisterGridObject(piece);
        }
    }

    // A piece the player holds is in no bag, and a laid piece that has not moved is found again.
    GridObject* held = Lay("1x1_Straight", 2, 6, 0);
    GridObject* kept = Lay("1x1_Straight", 2, 2, 0);
    manager.AnalyseCurrentPuzzle();
    EXPECT_EQ(manager.SegmentBag(1), Pieces{held});
    held->OnSelected();
    manager.AnalyseCurrentPuzzle();
    EXPECT_EQ(manager.SegmentBag(0), Pieces{kept});
    EXPECT_TRUE(manager.SegmentBag(1).empty());
    EXPECT_TRUE(manager.InvalidBag().empty());
}

TEST_F(PuzzleSolutionManagerTest, WithoutASolvedPuzzleEveryPieceIsInvalid) {
    for (const char* text : {"", "{\"Solutions\":[[\"1x1_Straight\",67]]}", "not json"}) {
        SCOPED_TRACE(text);
        Engine::ScopedLogCapture log;
        if (*text == '\0') {
            data->GridSaveData = std::make_shared<Tamsel::Json::JsonObject>();
            data->GridSaveData->Set(PuzzleSolutionManager::SaveDataKeys::SOLVED_PUZZLE_KEY, 12);
            manager.Initialize();
        } else {
            UseSolvedPuzzle(text);
        }
        GridObject* piece = Lay("1x1_Straight", 2, 2, 0);
        manager.AnalyseCurrentPuzzle();
        EXPECT_EQ(manager.SegmentBagCount(), 0u);
        EXPECT_EQ(manager.InvalidBag(), Pieces{piece});
        piece->DetachFromGrid();
        gridObjects->UnregisterGridObject(piece);
        manager.CleanUp();
    }
}

}  // namespace
