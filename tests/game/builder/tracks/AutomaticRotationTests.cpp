#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "game/builder/AutomaticRotationHandler.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;

/// Authored road pieces on a grid of 10-unit tiles; a piece is "dragged" by
/// setting it down over a tile off the grid's registry, as the finger leaves
/// it, and handing it to the handler as the selection does.
class AutomaticRotationTest : public RoadPieceTest {
protected:
    /// A copy of the piece hovering over the tile, selected at the yaw.
    GridObject* Drag(const std::string& item, int column, int row, float yaw, Vector3 offset = {1.5f, 0.0f, -2.0f}) {
        TrackPieceComponent* piece = MakeRoadPiece(item, yaw);
        EXPECT_NE(piece, nullptr);
        GridObject* gridObject = piece->OwnerGridObject();
        gridObject->transform()->setPosition(TileAtCell(column, row) + offset);
        rotation.SetCurrentGridObjectInitialRotation(gridObject->transform()->localEulerAngles());
        return gridObject;
    }

    static float Yaw(const GridObject* gridObject) {
        return Engine::Mathf::Repeat(std::round(gridObject->transform()->localEulerAngles().y), 360.0f);
    }

    AutomaticRotationHandler rotation;
};

TEST_F(AutomaticRotationTest, APieceTurnedByHandOrWithoutRoadIsLeftAloneAndOneThatMeetsNothingKeepsItsPose) {
    MakeGrid(5, 5);
    Place("1x1_Straight", 0, 0);
    GridObject* dragged = Drag("1x1_Straight", 2, 1, 90.0f);
    const Vector3 dropped = dragged->transform()->position();
    EXPECT_FALSE(rotation.HandleValidPathBehaviour(dragged, true));
    EXPECT_EQ(Yaw(dragged), 90.0f);

    GridObject* decoration = MakePiece("Tree", 1, 1);
    made.emplace_back(decoration);
    EXPECT_FALSE(rotation.HandleValidPathBehaviour(decoration, false));

    // Along x nothing lies on row 1; along z the walk from column 2 meets nothing either.
    EXPECT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    EXPECT_EQ(Yaw(dragged), 90.0f);
    ExpectNear(dragged->transform()->position(), dropped);
}

TEST_F(AutomaticRotationTest, AStraightBesideAFreeEndTurnsToMeetItAndTheSmallerOfTwoEqualTurnsWins) {
    MakeGrid(5, 5);
    Place("1x1_Straight", 2, 1);  // runs along z: its free ends face rows 0 and 2
    GridObject* dragged = Drag("1x1_Straight", 2, 2, 90.0f);
    const Vector3 dropped = dragged->transform()->position();
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    // Turns of 90 and 270 both meet the end at distance 0: 90 wins, 90 + 90.
    EXPECT_EQ(Yaw(dragged), 180.0f);
    ExpectNear(dragged->transform()->position(), dropped);
    const auto& rules = rotation.RotationBehaviours();
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_NE(dynamic_cast<DefaultRotationBehaviour*>(rules.back().get()), nullptr);
}

TEST_F(AutomaticRotationTest, AnEndOnlyBesideTheLineOfThePiecesEndsIsFoundFromTheNeighbouringTiles) {
    MakeGrid(5, 5);
    Place("1x1_Straight", 2, 2, 90.0f);  // runs along x: its ends face columns 1 and 3
    GridObject* dragged = Drag("1x1_Straight", 3, 3, 0.0f);
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    // Head on, the piece at (3, 3) meets nothing; from tile (3, 2) its end meets the straight's.
    EXPECT_EQ(Yaw(dragged), 90.0f);
}

TEST_F(AutomaticRotationTest, AJumpTurnsItsJumpEndTowardsAnUnpairedJumpEndBeforeAPairedOne) {
    // Column 2: ramp A on row 0 jumping +z; ramp C on row 8 jumping -z, whose
    // jump end ramp D on row 6 already faces (C is paired). The dragged ramp on
    // row 4 lies in range of both A's and C's jump ends, and its two turns
    // towards them meet as many anchors; the one towards A is the larger turn,
    // and the finger is nearer C.
    MakeGrid(5, 9);
    Place("1x1_Jump", 2, 0, 0.0f);
    Place("1x1_Jump", 2, 6, 0.0f);
    TrackPieceComponent* c = Place("1x1_Jump", 2, 8, 180.0f);
    ASSERT_NE(c, nullptr);
    GridObject* dragged = Drag("1x1_Jump", 2, 4, 270.0f, {1.5f, 0.0f, 3.0f});
    ASSERT_TRUE(JumpRotationBehaviour::IsJumpPiece(dragged));
    ASSERT_TRUE(JumpRotationBehaviour::IsPairedJumpAnchor(LaneA(c)->EndAnchor.get(), handler));
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    EXPECT_EQ(Yaw(dragged), 180.0f);  // the jump end faces -z, towards A
}

TEST_F(AutomaticRotationTest, AJumpFacesALoneJumpEndInRange) {
    MakeGrid(3, 7);
    Place("1x1_Jump", 1, 0, 0.0f);
    GridObject* dragged = Drag("1x1_Jump", 1, 4, 0.0f);
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    // Both turns meet A's jump end three tiles off (the back end lands there too); jump end to jump end wins.
    EXPECT_EQ(Yaw(dragged), 180.0f);
}

TEST_F(AutomaticRotationTest, ACurveWhoseFarEndWouldLeaveTheGridKeepsItsPose) {
    // One row: whatever end meets the straight, a curve's other end points off the grid.
    MakeGrid(3, 1);
    Place("1x1_Straight", 0, 0, 90.0f);
    GridObject* dragged = Drag("1x1_Curve", 1, 0, 0.0f);
    const float before = Yaw(dragged);
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(dragged, false));
    EXPECT_EQ(Yaw(dragged), before);
}

TEST_F(AutomaticRotationTest, ACurveWithRoomAboveTurnsItsFarEndUpTheGrid) {
    MakeGrid(3, 2);
    Place("1x1_Straight", 0, 0, 90.0f);
    GridObject* curve = Drag("1x1_Curve", 1, 0, 0.0f);
    ASSERT_TRUE(rotation.HandleValidPathBehaviour(curve, false));
    const auto& ends = curve->GetAllLeftTrackAnchors();
    ASSERT_EQ(ends.size(), 2u);
    bool pointsUp = false;
    for (const auto& end : ends) pointsUp = pointsUp || end.anchorPosition->forward().z > 0.9f;
    EXPECT_TRUE(pointsUp);
}

}  // namespace
