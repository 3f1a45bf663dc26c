// The puzzle's race check over roads laid in code: valid only from the start
// piece to a piece with a finish line (the puzzle's end piece), the tail the
// search trimmed included, and announced after every check.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "tests/game/racing/tracks/RaceValidationTestScene.h"

namespace {

using namespace RoadTesting;
using Flag = Tile::ePlacementFlag;

class PuzzleRaceCheckTest : public RaceConfigurationTest {
protected:
    void SetUp() override {
        RaceConfigurationTest::SetUp();
        puzzle.Initialize();
        puzzle.OnRaceConfigurationUpdated().Add({this, [this] { ++puzzleUpdates; }});
    }
    void TearDown() override {
        puzzle.CleanUp();
        RaceConfigurationTest::TearDown();
    }

    PuzzleRaceConfigurationManager puzzle;
    int puzzleUpdates = 0;
};

TEST_F(PuzzleRaceCheckTest, OnlyARoadFromTheStartPieceToTheEndPieceIsSolved) {
    struct Case {
        const char* what;
        std::vector<const char*> road;  // laid along column 0 from row 0 on
        bool valid;
    };
    const std::vector<Case> cases = {
        {"the start piece alone", {"RaceStartX1_5"}, false},
        {"the start piece and the end piece", {"RaceStartX1_5", "EndPiece"}, true},
        {"two pieces to the end piece", {"RaceStartX1_5", "1x1_Straight", "1x1_Straight", "EndPiece"}, true},
        {"a long road ending on an ordinary piece",
         {"RaceStartX1_5", "1x1_Straight", "1x1_Straight", "1x1_Straight", "1x1_Straight"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeScene(1, 6);
        int row = 0;
        for (const char* item : c.road) ASSERT_NE(Place(item, 0, row++), nullptr) << item;
        const int before = puzzleUpdates;
        puzzle.ValidateRaceConfiguration();
        EXPECT_EQ(puzzle.IsRaceValid(), c.valid);
        EXPECT_EQ(puzzleUpdates, before + 1) << "every check is announced";
        if (c.road.size() == 5) {
            race.ValidateRaceConfiguration();
            EXPECT_TRUE(race.IsRaceValid()) << "the free-play rule takes the same road";
        }
        NextScene();
    }
}

TEST_F(PuzzleRaceCheckTest, AnEndPieceInTheTrimmedTailStillSolvesThePuzzle) {
    MakeScene(1, 4);
    PlaceAll({{"RaceStartX1_5", 0, 0, 0}, {"1x1_Straight", 0, 1, 0}, {"EndPiece", 0, 2, 0}});
    // A tall decoration on the end piece's tile: no finish line fits there, so the search trims it.
    GridObject* tree = MakePiece("Tree", 1, 1);
    made.emplace_back(tree);
    Tile* endTile = handler->GetTileFromWorldPosition(TileAtCell(0, 2));
    endTile->RegisterPlacementFlag(Flag::TALL_DECORATION, tree);
    puzzle.ValidateRaceConfiguration();
    ASSERT_NE(puzzle.ValidRacePath(), nullptr);
    ASSERT_EQ(puzzle.ValidRacePath()->TrimmedPieces().size(), 1u) << "the end piece is trimmed off the path";
    EXPECT_TRUE(puzzle.IsRaceValid());
    endTile->UnRegisterPlacementFlag(Flag::TALL_DECORATION, tree);
}

}  // namespace
