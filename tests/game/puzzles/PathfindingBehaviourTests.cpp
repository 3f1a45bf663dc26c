// The per-piece behaviours on real road pieces: which kind handles a piece,
// how a piece is turned and moved onto an open anchor, which cells may lie on
// what, how a jump throws the open end ahead, and whether a placed piece
// stands where a solution puts it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzles/PathfindingBehaviours.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace {

using namespace PuzzleTesting;
using Flag = Tile::ePlacementFlag;

// Owns one instance of the five behaviours, so a test can tell by pointer which one took a piece.
// The tests build search records and paths by hand and call one behaviour method at a time,
// without running a search.
class PathfindingBehaviourTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        MakePuzzleScene();
        // The handler comes from the scene made on the line before, so MakePuzzleScene has to run
        // first.
        for (BasePathfindingBehaviour* behaviour : Behaviours()) behaviour->SetGridHandler(handler);
    }
    // The order is part of the test: BehaviourOf returns the first behaviour that accepts a piece,
    // so the special kinds are asked before the fallback. Moving the fallback forward would let it
    // take pieces meant for the others.
    std::vector<BasePathfindingBehaviour*> Behaviours() { return {&small, &jump, &crossroad, &curve, &fallback}; }
    /// The first behaviour that takes the piece, as the search chooses it.
    IPathfindingBehaviour* BehaviourOf(GridObject* gridObject) {
        for (BasePathfindingBehaviour* behaviour : Behaviours())
            if (behaviour->IsValidPiece(gridObject)) return behaviour;
        return nullptr;
    }
    // Wraps a piece as the search would hold it, with the behaviour that takes it. The position is
    // cached here, so a piece that must stand somewhere has to be moved before this call, as the
    // take-off test does.
    PathfinderGridObjectPtr Record(TrackPieceComponent* piece) {
        auto record =
            std::make_shared<PathfinderGridObject>(piece->OwnerGridObject(), BehaviourOf(piece->OwnerGridObject()));
        record->CacheCurrentPosition();
        return record;
    }

    SmallCrossroadPathfindingBehaviour small;
    JumpPathfindingBehaviour jump;
    CrossroadPathfindingBehaviour crossroad;
    CurvePathfindingBehaviour curve;
    DefaultPathfindingBehaviour fallback;
};

TEST_F(PathfindingBehaviourTest, EachKindOfPieceHasItsBehaviour) {
    struct Case {
        const char* item;
        IPathfindingBehaviour* expected;
    } const cases[] = {
        {"1x1_Straight", &fallback},  // its two ends point opposite ways
        {"1x1_Curve", &curve},       {"1x1_Jump", &jump}, {"1x1_ConstantJump", &jump}, {"RaceStartX1_5", &fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        GridObject* piece = MakeObject(c.item);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(BehaviourOf(piece), c.expected);
    }
    GridObject* takeOff = MakeRoadPiece("1x1_Jump")->OwnerGridObject();
    GridObject* constant = MakeRoadPiece("1x1_ConstantJump")->OwnerGridObject();
    // The items separate the kinds: 1x1_Jump is both receiver and starter, 1x1_ConstantJump is a
    // starter but no receiver, and 1x1_BounceJump is a bounce jump and no starter.
    EXPECT_TRUE(JumpPathfindingBehaviour::IsReceiverJump(takeOff));
    EXPECT_TRUE(JumpPathfindingBehaviour::IsStarterJump(takeOff)) << "every receiver is a starter";
    EXPECT_FALSE(JumpPathfindingBehaviour::IsReceiverJump(constant));
    EXPECT_TRUE(JumpPathfindingBehaviour::IsStarterJump(constant));
    EXPECT_FALSE(JumpPathfindingBehaviour::IsBounceJump(constant)) << "a bounce jump has two tracks";
    GridObject* bounce = MakeObject("1x1_BounceJump");
    EXPECT_TRUE(JumpPathfindingBehaviour::IsBounceJump(bounce));
    EXPECT_FALSE(JumpPathfindingBehaviour::IsStarterJump(bounce));
}

// A piece whose anchor already faces the open anchor keeps its heading; one facing the same way turns round.
TEST_F(PathfindingBehaviourTest, JoiningTurnsAPieceToFaceTheOpenAnchor) {
    const PathfinderAnchor open({20, 0, 15}, {0, 0, 1});  // the north edge of tile (2, 1)
    for (float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        TrackPieceComponent* piece = MakeRoadPiece("1x1_Straight", yaw);
        auto record = std::make_shared<PathfinderGridObject>(piece->OwnerGridObject(), &fallback);
        // The start anchor is joined at both headings. At yaw 0 it is already the southern end; at
        // yaw 180 it is the northern one, so the piece has to be turned round to meet the open
        // anchor.
        const TrackAnchor* start = LaneA(piece)->StartAnchor.get();
        fallback.ConnectGridObjectToAnchor(*record, start, open);
        // Joining moves the grid object itself; caching afterwards copies that new pose into the
        // record, where the checks below read it.
        record->CacheCurrentPosition();
        EXPECT_EQ(record->GridObjectPosition, Vector3(20, 0, 20)) << "snapped onto the tile beyond the anchor";
        EXPECT_EQ(record->GridObjectRotation, Vector3(0, 0, 0));
        // The piece is entered from the south and left to the north: centred on z 20 on a tile 10
        // wide, it runs from z 15 to z 25.
        EXPECT_LT(record->ConnectsFromAnchor.m_AnchorPosition.z, record->ConnectsToAnchor.m_AnchorPosition.z);
    }
}

// Solid cells need free, unlocked tiles; an overpass cell may lie over a plain or short-decoration cell of the path.
TEST_F(PathfindingBehaviourTest, PlacementTestsEveryCellAgainstTheGridAndThePath) {
    // The candidate is the piece being tried and placed is the one already in the path, both on
    // the same tile. The two locked rows differ only in the candidate's flag, so that flag alone
    // decides between refusal and acceptance.
    struct Case {
        const char* name;
        Flag candidate, placed;
        bool lockTile, expected;
    } const cases[] = {
        {"overpass over a plain cell", Flag::OVERPASS, Flag::NONE, false, true},
        {"overpass over a short decoration", Flag::OVERPASS, Flag::SHORT_DECORATION, false, true},
        {"overpass over a tall decoration", Flag::OVERPASS, Flag::TALL_DECORATION, false, false},
        {"two plain cells", Flag::NONE, Flag::NONE, false, false},
        {"a solid cell on a locked tile", Flag::NONE, Flag::OPTIONAL, true, false},
        {"an overpass cell on a locked tile", Flag::OVERPASS, Flag::OPTIONAL, true, true},
    };
    Tile* tile = handler->GetTileFromWorldPosition(TileAtCell(5, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tile->SetIsLocked(c.lockTile);
        GridObject* placedObject = MakePiece("Placed", 1, 1, {c.placed});
        GridObject* candidateObject = MakePiece("Candidate", 1, 1, {c.candidate});
        for (GridObject* gridObject : {placedObject, candidateObject})
            gridObject->transform()->setPosition(TileAtCell(5, 5));
        auto placed = std::make_shared<PathfinderGridObject>(placedObject, &fallback);
        // No search laid this piece, so its tile and the flag of its one cell are entered by hand;
        // the two lists need matching entries for the test against the path.
        placed->TilesOccupiedByPlacement = {tile};
        placed->PlacementFlags = {c.placed};
        PathfinderPath path(nullptr, {}, PathfinderAnchor());
        path.PathfinderGridObjects.push_back(placed);
        PathfinderGridObject candidate(candidateObject, &fallback);
        std::vector<Tile*> tiles;
        EXPECT_EQ(fallback.CanPlaceGridObjectAtCurrentPosition(candidate, path, tiles), c.expected);
        // The tile list and the candidate's flags are outputs. A 1x1 piece that fits yields one
        // entry in both, and a refused one must leave both empty.
        EXPECT_EQ(tiles.size(), c.expected ? 1u : 0u);
        EXPECT_EQ(candidate.PlacementFlags.size(), c.expected ? 1u : 0u);
        // Both pieces go at once, so the next row starts without leftovers on tile (5, 5).
        Engine::Object::DestroyImmediate(placedObject->gameObject());
        Engine::Object::DestroyImmediate(candidateObject->gameObject());
    }
    // The last row leaves the shared tile locked, so it is unlocked again after the loop.
    tile->SetIsLocked(false);
}

// After a take-off the open end lies the longest jump ahead, and only a piece that can be landed on follows.
TEST_F(PathfindingBehaviourTest, ATakeOffThrowsTheOpenEndAheadByItsJump) {
    TrackPieceComponent* start = FirstTrack(PlacePuzzlePiece("RaceStartX1_5", 2, 0, 0, false));
    TrackPieceComponent* takeOff = MakeRoadPiece("1x1_Jump");
    takeOff->OwnerGridObject()->transform()->setPosition(TileAtCell(2, 1));
    PuzzleSegment segment(LaneA(start)->EndAnchor.get(), LaneA(start)->EndAnchor.get(), {start});
    auto record = Record(takeOff);
    // The anchor farthest from the start tile (2, 0) is the take-off's far edge. The piece is
    // centred on z 10, so that edge lies at z 15, the base of the distance checked below.
    PathfinderPath path(&segment, {}, PathfinderAnchor(LaneAAnchorFarthest(takeOff, TileAtCell(2, 0))));
    path.PathfinderGridObjects.push_back(record);
    path.TracksInPath.push_back(takeOff);

    int minJump = 0, maxJump = 0, extended = 0;
    // The expected distance is asked from the race rules with the same two tracks as the path, so
    // the test holds no fixed jump length of its own.
    RaceConfigurationManager::GetJumpDistances(minJump, maxJump, extended, takeOff, {start, takeOff});
    const PathfinderAnchor open = jump.FindNextConnectionAnchor(path);
    // With a maxJump of 2, for example, the open end would lie at 15 + 20 = z 35, and the landing
    // piece checked below would be centred half a tile further on, at z 40.
    EXPECT_FLOAT_EQ(open.m_AnchorPosition.z, 15.0f + 10.0f * float(maxJump)) << "the take-off edge, then the jump";
    EXPECT_EQ(open.m_AnchorForward, Vector3(0, 0, 1));

    auto straight = Record(MakeRoadPiece("1x1_Straight"));
    auto receiver = Record(MakeRoadPiece("1x1_Jump"));
    EXPECT_FALSE(jump.CanPathBeFollowedByGridObject(path, straight));
    EXPECT_TRUE(jump.CanPathBeFollowedByGridObject(path, receiver));

    // The receiver is laid by its jump anchor, facing the take-off.
    const std::vector<PathfinderGridObjectPtr> landing = jump.FindPossiblePlacements(receiver, open, record);
    ASSERT_EQ(landing.size(), 1u);
    EXPECT_EQ(landing[0]->GridObjectPosition, Vector3(20, 0, 10.0f * float(maxJump) + 20.0f));
    EXPECT_EQ(landing[0]->GridObjectRotation, Vector3(0, 180, 0));

    // A bounce jump lands by its anchor nearest the open end, whichever way it faces.
    auto bounce = std::make_shared<PathfinderGridObject>(MakeObject("1x1_BounceJump"), &jump);
    EXPECT_TRUE(jump.CanPathBeFollowedByGridObject(path, bounce));
    const std::vector<PathfinderGridObjectPtr> bounced = jump.FindPossiblePlacements(bounce, open, record);
    ASSERT_EQ(bounced.size(), 1u);
    EXPECT_EQ(bounced[0]->GridObjectPosition, Vector3(20, 0, 10.0f * float(maxJump) + 20.0f));
    // The flag tells later comparisons to accept the bounce jump at another heading, as the last
    // row of the matching test at the end shows for a curve.
    EXPECT_TRUE(bounced[0]->IgnoreRotation);
}

// After a plain piece, a receiver jump is a take-off laid by its first connecting anchor.
TEST_F(PathfindingBehaviourTest, AfterAPlainPieceAJumpIsATakeOff) {
    TrackPieceComponent* road = FirstTrack(PlacePuzzlePiece("1x1_Straight", 2, 1, 0, false));
    auto previous = Record(road);
    auto takeOff = Record(MakeRoadPiece("1x1_Jump"));
    PathfinderPath path(nullptr, {}, PathfinderAnchor(LaneA(road)->EndAnchor.get()));
    path.PathfinderGridObjects.push_back(previous);
    path.TracksInPath.push_back(road);
    EXPECT_TRUE(fallback.CanPathBeFollowedByGridObject(path, takeOff));
    // The previous record decides the role of the jump. After a take-off the same item was turned
    // to yaw 180 to receive; after this plain road it keeps yaw 0 and is centred on z 20, the tile
    // beyond the road's edge at z 15.
    const auto placements = jump.FindPossiblePlacements(takeOff, path.PathStart, previous);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0]->GridObjectPosition, Vector3(20, 0, 20));
    EXPECT_EQ(placements[0]->GridObjectRotation, Vector3(0, 0, 0));
    EXPECT_FALSE(placements[0]->IgnoreRotation);

    auto bounce = std::make_shared<PathfinderGridObject>(MakeObject("1x1_BounceJump"), &jump);
    EXPECT_TRUE(jump.FindPossiblePlacements(bounce, path.PathStart, previous).empty())
        << "a bounce jump cannot follow a plain piece";
}

// A placement matches a piece standing where it puts it: a turned curve does not, a straight turned round does.
TEST_F(PathfindingBehaviourTest, APlacementMatchesAPieceByItsAnchorDirections) {
    // laidYaw is the heading stored in the placement and standingYaw that of the piece compared
    // with it. A straight turned by 180 still has ends pointing the same two ways, while a curve
    // turned by 90 opens to another side unless rotation is ignored.
    struct Case {
        const char* item;
        float laidYaw, standingYaw;
        bool ignoreRotation, expected;
    } const cases[] = {
        {"1x1_Curve", 0, 0, false, true},      {"1x1_Curve", 0, 90, false, false},
        {"1x1_Straight", 0, 180, false, true}, {"1x1_Straight", 90, 0, false, false},
        {"1x1_Curve", 0, 270, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " laid at " + std::to_string(int(c.laidYaw)) + ", standing at " +
                     std::to_string(int(c.standingYaw)));
        TrackPieceComponent* laid = Place(c.item, 4, 4, c.laidYaw);
        const TrackPath* lane = LaneA(laid);
        // The placement takes its anchors from a piece really standing at laidYaw, so that piece
        // must be laid first. It is removed before the second one is placed on the same tile.
        GridObjectPlacement placement(c.item, TileAtCell(4, 4), {0, c.laidYaw, 0},
                                      PathfinderAnchor(lane->StartAnchor.get()),
                                      PathfinderAnchor(lane->EndAnchor.get()), false, c.ignoreRotation);
        Remove(laid);
        TrackPieceComponent* standing = Place(c.item, 4, 4, c.standingYaw);
        EXPECT_EQ(placement.IsGridObjectEqual(standing->OwnerGridObject()), c.expected);
        Remove(standing);
        GridObjectPlacement moved = placement;
        moved.SetPosition(TileAtCell(5, 4));
        // This must fail in the five rows alike, including the one that ignores rotation: ignoring
        // the heading does not relax the position.
        EXPECT_FALSE(moved.IsGridObjectEqual(standing->OwnerGridObject())) << "another tile";
    }
}

}  // namespace
