// The solver on small puzzles built in code: the gaps read off the race path,
// the search per gap on the real grid, the combination and the bound-relative
// shift, and what it does with a track it cannot solve.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/puzzles/PuzzleSolver.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace {

using namespace PuzzleTesting;

// Lays small puzzles on the real grid, lets the solver fill their gaps and compares the fillings
// with placements written out by hand. A test builds the scene, then lays the pieces, whose last
// flag marks the missing ones; where a solution is expected it first asserts that the race is
// valid, because the gaps come from that race's path. The result is read in two layers: the solved
// segments hold the fillings of a gap, and the puzzle solutions combine one filling per gap.
struct Expected {
    const char* item;
    Vector3 position, rotation;
};

// Compares by index, so the order of the placements counts as well as their values. The size check
// comes first because it leaves this helper on a mismatch, which keeps the indexing below in
// range; the calling test still goes on.
void ExpectPlacements(const PuzzleSegmentSolution& solution, const std::vector<Expected>& expected) {
    ASSERT_EQ(solution.GridObjectPlacements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(solution.GridObjectPlacements[i].IsPlacementEquals(expected[i].item, expected[i].position,
                                                                       expected[i].rotation))
            << solution.GridObjectPlacements[i].GridObjectID() << " at "
            << solution.GridObjectPlacements[i].Position().x << ", " << solution.GridObjectPlacements[i].Position().z
            << " turned " << solution.GridObjectPlacements[i].Rotation().y;
    }
}

using PuzzleSolverTest = PuzzleSceneTest;

// A gap's allowance is the total less what the other gaps are listed with. With 6 pieces and gaps
// of 2 and 3, the first may use 6 - 3 = 3 and the second 6 - 2 = 4; with 5 pieces and three gaps
// of 1, each may use 5 - 2 = 3.
TEST(PuzzleSolverAllowances, EachGapMayUseWhatTheOtherGapsLeave) {
    EXPECT_EQ(PuzzleSolver::GetPieceAllowances(6, {2, 3}), (std::vector<int>{3, 4}));
    EXPECT_EQ(PuzzleSolver::GetPieceAllowances(4, {2}), (std::vector<int>{4}));
    EXPECT_EQ(PuzzleSolver::GetPieceAllowances(5, {1, 1, 1}), (std::vector<int>{3, 3, 3}));
}

// Two straights of one id fill a straight gap once; the positions are stored from the left bound.
TEST_F(PuzzleSolverTest, FillsAStraightGapOnceWithTwoPiecesOfOneId) {
    // With a left bound of 1, stored x values are one tile, or 10 units, smaller: column 2 lies at
    // x 20 but is expected at x 10 below. The z values are not shifted, so row 2 stays at 20.
    MakePuzzleScene(1, 5);
    PlacePuzzle({{"RaceStartX1_5", 2, 0, 0, false},
                 {"1x1_Straight", 2, 1, 0, false},
                 {"1x1_Straight", 2, 2, 0, true},
                 {"1x1_Straight", 2, 3, 0, true},
                 {"1x1_Straight", 2, 4, 0, false},
                 {"1x1_Straight", 2, 5, 0, false}});
    ASSERT_TRUE(race.IsRaceValid());
    // Taken before the solve, so that the check further down can tell whether the solver changed
    // the path it read.
    const std::size_t raceLength = race.ValidRacePath()->TracksInPath().size();

    PuzzleSolver solver;
    const SolvedPuzzle solved = solver.SolvePuzzle();
    ASSERT_EQ(solved.SolvedSegments().size(), 1u);
    const SolvedSegment& gap = solved.SolvedSegments()[0];
    // Either missing straight can be laid first, but both orders give the same item on the same
    // two tiles, so they must count as one filling.
    ASSERT_EQ(gap.SegmentSolutions().size(), 1u) << "the same filling is kept once";
    ExpectPlacements(*gap.SegmentSolutions()[0],
                     {{"1x1_Straight", {10, 0, 20}, {}}, {"1x1_Straight", {10, 0, 30}, {}}});
    // Lane A's anchor, left of the road's middle, at the gap's start edge, shifted by the left bound.
    EXPECT_NEAR(gap.StartSegmentAnchor.m_AnchorPosition.x, 10.0f, 1.5f);
    // The gap starts at the north edge of tile (2, 1): row 1 has its middle at z 10, and half a
    // tile more gives 15.
    EXPECT_FLOAT_EQ(gap.StartSegmentAnchor.m_AnchorPosition.z, 15.0f);
    ASSERT_EQ(solved.PuzzleSolutions().size(), 1u);
    // The combined solution is expected to refer to the very filling listed under the gap.
    EXPECT_EQ(solved.PuzzleSolutions()[0].PuzzleSegmentSolutions()[0], gap.SegmentSolutions()[0]);
    EXPECT_TRUE(solver.LastSolveComplete());
    EXPECT_EQ(race.ValidRacePath()->TracksInPath().size(), raceLength) << "the race's own path is left as it was";

    // A second solve of the same scene finds the same gap.
    const SolvedPuzzle again = solver.SolvePuzzle();
    ASSERT_EQ(again.SolvedSegments().size(), 1u);
    EXPECT_EQ(again.SolvedSegments()[0].StartSegmentAnchor.m_AnchorPosition, gap.StartSegmentAnchor.m_AnchorPosition);
    EXPECT_EQ(again.PuzzleSolutions().size(), 1u);
}

// A curve is tried by both its ends: the gap turns right and only one way fits.
TEST_F(PuzzleSolverTest, TurnsACurveTheWayTheGapGoes) {
    // Without bounds given, the expected positions below are plain tile positions: column 2 is x
    // 20 and column 3 is x 30.
    MakePuzzleScene();
    PlacePuzzle({{"RaceStartX1_5", 2, 0, 0, false},
                 {"1x1_Straight", 2, 1, 0, false},
                 {"1x1_Curve", 2, 2, 0, true},
                 {"1x1_Straight", 3, 2, 90, true},
                 {"1x1_Straight", 4, 2, 90, false},
                 {"1x1_Straight", 5, 2, 90, false}});
    ASSERT_TRUE(race.IsRaceValid());
    PuzzleSolver solver;
    const SolvedPuzzle solved = solver.SolvePuzzle();
    ASSERT_EQ(solved.SolvedSegments().size(), 1u);
    ASSERT_EQ(solved.PuzzleSolutions().size(), 1u);
    // Indexing is fine here because the assertions above stop the test unless there is exactly one
    // gap and one complete solution.
    const PuzzleSegmentSolution& filling = *solved.PuzzleSolutions()[0].PuzzleSegmentSolutions()[0];
    ASSERT_EQ(filling.GridObjectPlacements.size(), 2u);
    EXPECT_EQ(filling.GridObjectPlacements[0].GridObjectID(), "1x1_Curve");
    EXPECT_EQ(filling.GridObjectPlacements[0].Position(), Vector3(20, 0, 20));
    EXPECT_EQ(filling.GridObjectPlacements[1].Position(), Vector3(30, 0, 20));
}

// The road crosses a small crossroad twice, each time in a gap of its own: the crossroad is laid once.
TEST_F(PuzzleSolverTest, ACrossroadSharedByTwoGapsIsLaidOnce) {
    MakePuzzleScene();
    PlacePuzzle({{"RaceStartX1_5", 2, 0, 0, false},
                 {"1x1_Straight", 2, 1, 0, false},
                 {"1x1_SmallCrossroad", 2, 2, 0, true},
                 {"1x1_Straight", 2, 3, 0, true},
                 {"1x1_Curve", 2, 4, 0, false},
                 {"1x1_Curve", 3, 4, 90, false},
                 {"1x1_Straight", 3, 3, 0, false},
                 {"1x1_Curve", 3, 2, 180, false},
                 {"1x1_Straight", 1, 2, 90, false},
                 {"1x1_Curve", 0, 2, 270, false},
                 {"1x1_Straight", 0, 3, 0, false},
                 {"EndPiece", 0, 4, 0, false}});
    ASSERT_TRUE(race.IsRaceValid());
    // The item ids are gathered so that a wrong path length prints the route. Twelve pieces are
    // laid, but the road passes the crossroad twice, northward and later westward, which makes 13
    // entries.
    std::vector<std::string> order;
    for (const auto& piece : race.ValidRacePath()->TracksInPath()) order.push_back(piece->OwnerGridObject()->ItemID());
    ASSERT_EQ(order.size(), 13u) << ::testing::PrintToString(order);

    PuzzleSolver solver;
    const SolvedPuzzle solved = solver.SolvePuzzle();
    // The first gap is the crossroad and the straight north of it. The second is the crossroad
    // alone, reached again from the curve at (3, 2) on the way to the straight at (1, 2).
    ASSERT_EQ(solved.SolvedSegments().size(), 2u);
    ASSERT_FALSE(solved.SolvedSegments()[1].SegmentSolutions().empty());
    ASSERT_EQ(solved.PuzzleSolutions().size(), 1u);
    const auto& gaps = solved.PuzzleSolutions()[0].PuzzleSegmentSolutions();
    ExpectPlacements(*gaps[0], {{"1x1_SmallCrossroad", {20, 0, 20}, {}}, {"1x1_Straight", {20, 0, 30}, {}}});
    // The second gap still lists the crossroad although it is already laid for the first one, so
    // the filling of a gap can be read without looking at the others.
    ExpectPlacements(*gaps[1], {{"1x1_SmallCrossroad", {20, 0, 20}, {}}});
    EXPECT_TRUE(gaps[1]->GridObjectPlacements[0].IgnoreRotation);
}

// Nothing to solve, or nowhere to lay a piece: the result comes back without a complete solution.
TEST_F(PuzzleSolverTest, ReportsWhatItCannotSolve) {
    {
        SCOPED_TRACE("no gap");
        MakePuzzleScene();
        PlacePuzzle(
            {{"RaceStartX1_5", 2, 0, 0, false}, {"1x1_Straight", 2, 1, 0, false}, {"1x1_Straight", 2, 2, 0, false}});
        PuzzleSolver solver;
        EXPECT_TRUE(solver.SolvePuzzle().PuzzleSolutions().empty());
        EXPECT_FALSE(solver.LastSolveComplete());
        // Ends this scene so that the next block can build its own; the last block leaves that to
        // the fixture.
        NextScene();
    }
    {
        SCOPED_TRACE("unset bounds lock every tile");
        MakePuzzleScene(-1, -1);
        PlacePuzzle({{"RaceStartX1_5", 2, 0, 0, false},
                     {"1x1_Straight", 2, 1, 0, false},
                     {"1x1_Straight", 2, 2, 0, true},
                     {"1x1_Straight", 2, 3, 0, false},
                     {"1x1_Straight", 2, 4, 0, false}});
        PuzzleSolver solver;
        const SolvedPuzzle solved = solver.SolvePuzzle();
        // The gap is still found, since it is read from the race path; only the search for pieces
        // to fill it comes back empty.
        ASSERT_EQ(solved.SolvedSegments().size(), 1u);
        EXPECT_TRUE(solved.SolvedSegments()[0].SegmentSolutions().empty());
        EXPECT_TRUE(solved.PuzzleSolutions().empty());
        NextScene();
    }
    {
        SCOPED_TRACE("an invalid track");
        MakePuzzleScene();
        // A lone straight has no start piece, so there is no valid race to read gaps from.
        PlacePuzzle({{"1x1_Straight", 2, 1, 0, false}});
        Engine::ScopedLogCapture log;
        PuzzleSolver solver;
        // The popup starts switched off, so finding it active afterwards shows that the failed
        // solve turned it on.
        auto* popup = Engine::GameObject::Create("ErrorPopup");
        popup->SetActive(false);
        solver.SetErrorPopup(popup);
        EXPECT_TRUE(solver.SolvePuzzle().SolvedSegments().empty());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, PuzzleSolver::INVALID_TRACK_ERROR));
        EXPECT_TRUE(popup->activeSelf());
    }
}

}  // namespace
