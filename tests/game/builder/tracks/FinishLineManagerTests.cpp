/*
 * Checks where the manager puts the one finish line object and how it ties it to the road. Most
 * tests script a race, valid or not, looping or open, call the placement and then look at three
 * things: the object's position and grid state, the lane links between the last piece and the
 * finish line's straight, and the connector visuals of the piece beneath. The object is kept and
 * moved from one placement to the next, parked while the race has no use for it, and replaced only
 * after a refused placement.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "tests/game/builder/tracks/FinishLineTestScene.h"

namespace {

using namespace FinishLineTesting;

using FinishLinePlacementTest = FinishLineTest;

TEST_F(FinishLinePlacementTest, StandsAtTheLastPiecesExitFacingIntoItWithItsStraightStitched) {
    const std::vector<TrackPieceComponent*> road = Road(3);
    race->Script(true, false, road);
    // The argument true asks for a validation of the race first, and validations counts it. Tests
    // that pass false take the scripted result as it is.
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(true);
    EXPECT_EQ(race->validations, 1);

    GridObject* object = finishLines.FinishLineObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(gridObjects->GetFinishLine(), object);
    EXPECT_TRUE(object->IsAttachedToGrid());
    // The last piece stands in row 2 and covers z 15 to 25, so its exit is at z 25. The object
    // looks back along the road, against the driving direction.
    ExpectNear(object->transform()->position(), {10, 0, 25});
    ExpectNear(object->transform()->forward(), {0, 0, -1});
    GridObject* last = road[2]->OwnerGridObject();
    EXPECT_EQ(finishLines.GridObjectUnderFinishLine(), last);
    EXPECT_EQ(last->AttachedFinishLine(), FinishLine());
    EXPECT_FALSE(last->AreTrackConnectorVisualsShown());

    RaceFinishLineComponent* finish = FinishLine();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsFinishLineActive());
    TrackPieceComponent* straight = finish->StraightTrack();
    EXPECT_EQ(straight->GetTrackPieceConnection(true), road[2]);
    // The connection is one-sided on purpose: the straight knows the last piece as the one before
    // it, but the last piece has no next one. The lanes are linked all the same, so cars can drive
    // on while the race path ends at the last piece.
    EXPECT_EQ(road[2]->GetTrackPieceConnection(false), nullptr) << "the race path does not run on into it";
    EXPECT_TRUE(Linked(LaneA(road[2]), LaneA(straight)));
    EXPECT_TRUE(Linked(LaneB(road[2]), LaneB(straight)));

    // The finish line 0.25 before the straight's end; the vortex-trigger line 0.9 of the
    // 10-long piece before it back (u = 10 / 11.1), both across the road's full tile.
    const IntersectionLineData& line = finish->FinishLineIntersectionLineData();
    EXPECT_NEAR(line.m_LeftPoint.y, 34.75f, 0.02f);
    EXPECT_NEAR(line.m_LeftPoint.x, 15.0f, 0.02f);
    EXPECT_NEAR(line.m_RightPoint.x, 5.0f, 0.02f);
    ExpectNear(line.m_CrossIntersectionForward, {0, 0, 1});
    // Counted back from the piece's exit, 25 - 0.9 * 10 gives z 16.
    EXPECT_NEAR(finish->VortexTriggerIntersectionLineData().m_LeftPoint.y, 16.0f, 0.02f);

    // The checkerboards 1 unit back from the finish line, on lanes A and B.
    ExpectNear(finish->LeftCheckerBoardPatternTransform()->position(), LaneA(road[2])->GetPointOnPath(0.9f));
    ExpectNear(finish->RightCheckerBoardPatternTransform()->position(), LaneB(road[2])->GetPointOnPath(0.9f));
    ExpectNear(finish->LeftCheckerBoardPatternTransform()->forward(), {0, 0, 1});
}

TEST_F(FinishLinePlacementTest, ThePlacementRangeAndTheRaceDirectionChooseTheRatio) {
    // The range holds the lowest and the highest ratio along the piece at which the line may
    // stand. Driven forwards, the piece takes the highest; driven backwards, it takes the lowest,
    // as its exit is then at the start of its path.
    struct Case {
        const char* name;
        bool backwards;
        TrackFinishLinePlacementData range;
        Vector3 position, forward, patterns;
    };
    // Forward within [0.2, 0.8]: at 0.8, patterns at 0.7. Backwards with the full range: at 0 (the
    // piece's start, on the grid's edge), facing into the piece, patterns at 1 / L = 0.1.
    for (const Case& c : {Case{"forward", false, {0.2f, 0.8f}, {10, 0, 23}, {0, 0, -1}, {10, 0, 22}},
                          Case{"backwards", true, {0.0f, 1.0f}, {10, 0, -5}, {0, 0, 1}, {10, 0, -4}}}) {
        SCOPED_TRACE(c.name);
        TrackPieceComponent* piece = Place("1x1_Straight", 1, c.backwards ? 0 : 2);
        gridObjects->RegisterGridObject(piece->OwnerGridObject());
        // Direction and range are set before the placement, which works out the ratio from them.
        piece->SetIsConnectedBackwards(c.backwards);
        piece->SetTrackFinishLinePlacementData(c.range);
        // The piece is handed over directly, so this test needs no scripted race.
        finishLines.PlaceFinishLine(piece);
        GridObject* object = finishLines.FinishLineObject();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->IsAttachedToGrid());
        ExpectNear(object->transform()->position(), c.position);
        ExpectNear(object->transform()->forward(), c.forward);
        const Vector3 left = FinishLine()->LeftCheckerBoardPatternTransform()->position();
        EXPECT_NEAR(left.z, c.patterns.z, 0.02f);
        // Takes the line away again so that the second case does not start from the first one's
        // placement.
        finishLines.RemoveFinishLine();
    }
}

TEST_F(FinishLinePlacementTest, AnInvalidOrLoopingRaceParksItAndShowsTheConnectorsAgain) {
    const std::vector<TrackPieceComponent*> road = Road(3);
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "invalid");
        // Each round first places the line on a valid open road, so that parking has something to
        // undo. The second round also shows that a parked object can be placed again.
        race->Script(true, false, road);
        finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
        GridObject* object = finishLines.FinishLineObject();
        ASSERT_NE(object, nullptr);
        // The pointer is taken while the line is on the road and used after parking. That works
        // because the object is kept, not destroyed.
        TrackPieceComponent* straight = FinishLine()->StraightTrack();
        ASSERT_TRUE(Linked(LaneA(road[2]), LaneA(straight)));

        race->Script(looping, looping, road);  // invalid, or valid and looping
        finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(true);
        EXPECT_EQ(finishLines.FinishLineObject(), object) << "kept for the next placement";
        // Parking means more than moving: the object also leaves the grid, turns inactive, loses
        // its lane links and is forgotten by the piece it stood on.
        ExpectNear(object->transform()->position(), FinishLineManager::OBJECT_STAND_BY_LOCATION);
        EXPECT_FALSE(object->IsAttachedToGrid());
        EXPECT_FALSE(FinishLine()->IsFinishLineActive());
        EXPECT_FALSE(Links(LaneA(road[2]), LaneA(straight))) << "its straight left the road";
        EXPECT_EQ(finishLines.GridObjectUnderFinishLine(), nullptr);
        EXPECT_TRUE(road[2]->OwnerGridObject()->AreTrackConnectorVisualsShown());
        EXPECT_EQ(road[2]->OwnerGridObject()->AttachedFinishLine(), nullptr);
    }
}

TEST_F(FinishLinePlacementTest, ASecondPlacementLeavesThePreviousPieceAndTrimsTheExtraLink) {
    const std::vector<TrackPieceComponent*> road = Road(3);
    race->Script(true, false, road);
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
    GridObject* object = finishLines.FinishLineObject();

    // The race now ends one piece earlier, where the road still runs on into a third piece.
    race->Script(true, false, {road[0], road[1]});
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
    EXPECT_EQ(finishLines.FinishLineObject(), object);
    // The second piece stands in row 1, and its exit is at z 15.
    ExpectNear(object->transform()->position(), {10, 0, 15});
    EXPECT_EQ(finishLines.GridObjectUnderFinishLine(), road[1]->OwnerGridObject());
    EXPECT_TRUE(road[2]->OwnerGridObject()->AreTrackConnectorVisualsShown());
    EXPECT_FALSE(road[1]->OwnerGridObject()->AreTrackConnectorVisualsShown());

    TrackPieceComponent* straight = FinishLine()->StraightTrack();
    // The lane getters are static, so their addresses can be called like plain functions; both
    // lanes must pass the same checks.
    for (auto lane : {&FinishLineTest::LaneA, &FinishLineTest::LaneB}) {
        EXPECT_TRUE(Linked(lane(road[1]), lane(straight)));
        // After the placement the lane holds the links to the piece before and to the straight.
        // The one to the third piece has to go, or the lane would lead on in two directions.
        EXPECT_TRUE(Links(lane(road[1]), lane(road[0]))) << "the piece before is kept";
        EXPECT_FALSE(Links(lane(road[1]), lane(road[2]))) << "the third link goes";
    }
}

TEST_F(FinishLinePlacementTest, ARefusedPlacementIsForgottenAndTheNextMakesANewObject) {
    // A last piece that stands off every grid: the finish line cannot be placed there.
    TrackPieceComponent* stray = MakeRoadPiece("1x1_Straight");
    stray->OwnerGridObject()->transform()->setPosition({200, 0, 200});
    race->Script(true, false, {stray});
    {
        // The capture has a block of its own, so it ends before the second placement and holds
        // only what the refused one logged.
        Engine::ScopedLogCapture log;
        finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "could not be placed"));
    }
    // The manager must let go of the refused object. If it kept the pointer, the next call would
    // move that object instead of making a new one.
    EXPECT_EQ(finishLines.FinishLineObject(), nullptr);
    EXPECT_EQ(finishLines.GridObjectUnderFinishLine(), nullptr);

    const std::vector<TrackPieceComponent*> road = Road(2);
    race->Script(true, false, road);
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
    GridObject* object = finishLines.FinishLineObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsAttachedToGrid());
    // The new object must not be one that is waiting for destruction, or the finish line would
    // vanish from the road later.
    EXPECT_FALSE(gridObjects->IsQueuedForDestruction(object));
    EXPECT_EQ(gridObjects->GetFinishLine(), object);
}

TEST_F(FinishLinePlacementTest, WhileDisabledNothingIsPlacedOrValidated) {
    const std::vector<TrackPieceComponent*> road = Road(2);
    race->Script(true, false, road);
    // Disabling comes before anything else in the call: although true is passed and the race is
    // valid, not even the validation runs, and the count stays at 0.
    finishLines.SetIsEnabled(false);
    finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(true);
    EXPECT_EQ(race->validations, 0);
    EXPECT_EQ(finishLines.FinishLineObject(), nullptr);
}

}  // namespace
