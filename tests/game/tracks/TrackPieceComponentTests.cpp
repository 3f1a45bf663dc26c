/*
 * Places road pieces next to each other and checks how they join, come apart and answer questions
 * about the race direction. A join is kept at two levels: lanes list each other in
 * ConnectingPaths, and a piece holds one neighbour for its start and one for its end. Placing a
 * piece on the grid sets both levels, while several tests call the stitching functions directly to
 * reach offsets and one-sided states that placement would not give. Removing or detaching a piece
 * has to clear both levels again. The last fixture checks that a template loaded by its path also
 * has lanes.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/tracks/TrackPieceTemplates.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

// Gives each test an empty 8 by 8 grid and keeps the pieces reported as placed and removed, in
// order.
class TrackPieceComponentTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(8, 8);
        TrackPieceComponent::OnTrackPiecePlaced().Add({this, [this](TrackPieceComponent* p) { placed.push_back(p); }});
        TrackPieceComponent::OnTrackPieceRemoved().Add(
            {this, [this](TrackPieceComponent* p) { removed.push_back(p); }});
    }
    // The two events are reached through static calls and outlast the fixture, so listeners that
    // capture this have to be taken off before it goes away.
    void TearDown() override {
        TrackPieceComponent::OnTrackPiecePlaced().RemoveTarget(this);
        TrackPieceComponent::OnTrackPieceRemoved().RemoveTarget(this);
        RoadPieceTest::TearDown();
    }

    /// Every lane of `a` is linked with exactly the lane of `b` that `pairs` names.
    static void ExpectLanePairs(const TrackPieceComponent* a, const TrackPieceComponent* b, bool reversed) {
        // Turning a piece by 180 degrees swaps the sides of its outer lanes, so A meets B, while
        // the centre lane C still meets C.
        EXPECT_TRUE(Linked(LaneA(a), reversed ? LaneB(b) : LaneA(b)));
        EXPECT_TRUE(Linked(LaneB(a), reversed ? LaneA(b) : LaneB(b)));
        EXPECT_TRUE(Linked(LaneC(a), LaneC(b)));
        // A count of one catches duplicate ids and links to a wrong lane. It also means `a` may
        // have a neighbour at one end only; a piece joined at both ends would have two entries.
        EXPECT_EQ(LaneA(a)->ConnectingPaths.size(), 1u);
        EXPECT_EQ(LaneB(a)->ConnectingPaths.size(), 1u);
    }

    std::vector<TrackPieceComponent*> placed, removed;
};

TEST_F(TrackPieceComponentTest, StraightsEndToEndStitchLaneToLaneByPosition) {
    struct Case {
        const char* name;
        float secondYaw;
        bool reversed;
    };
    for (const Case& c : {Case{"the same way", 0.0f, false}, Case{"reversed", 180.0f, true}}) {
        SCOPED_TRACE(c.name);
        TrackPieceComponent* first = Place("1x1_Straight", 2, 2);
        TrackPieceComponent* second = Place("1x1_Straight", 2, 3, c.secondYaw);
        ASSERT_NE(second, nullptr);
        ExpectLanePairs(first, second, c.reversed);
        // True asks for the neighbour at the piece's start and false for the one at its end. Rows
        // increase along the authored direction, so the piece in row 3 is at the end of the one in
        // row 2.
        EXPECT_EQ(first->GetTrackPieceConnection(false), second);
        EXPECT_EQ(first->GetTrackPieceConnection(true), nullptr);
        EXPECT_EQ(second->GetTrackPieceConnection(c.reversed ? false : true), first)
            << "a reversed neighbour meets with its end";
        EXPECT_EQ(placed.back(), second);
        // Both cases use the same two cells, so the pieces have to leave the grid before the next
        // round.
        Remove(second);
        Remove(first);
    }
}

TEST_F(TrackPieceComponentTest, AnchorsStitchWithinATenthHorizontallyWhateverTheirHeights) {
    TrackPieceComponent* first = Place("1x1_Straight", 2, 2);
    struct Case {
        Vector3 shift;
        bool stitches;
    };
    // The limit applies to the combined horizontal distance: 0.06 and 0.0799 give sqrt(0.0036 +
    // 0.00638) = 0.0999, just inside a tenth. Height differences of 3 and -1 change nothing.
    for (const Case& c : {Case{{0.0999f, 0, 0}, true}, Case{{0.1001f, 0, 0}, false}, Case{{0.06f, 0, 0.0799f}, true},
                          Case{{0, 3.0f, 0}, true}, Case{{0.05f, -1.0f, 0}, true}}) {
        SCOPED_TRACE(testing::Message() << c.shift.x << ", " << c.shift.y << ", " << c.shift.z);
        TrackPieceComponent* other = MakeRoadPiece("1x1_Straight");
        // Positioned directly and not through the grid, so the tiny shift is kept. The 10 along z
        // is one tile, which puts this piece's start at the first piece's end.
        other->transform()->setPosition(Vector3(0, 0, 10) + TileAtCell(2, 2) + c.shift);
        for (const auto& anchor : first->ConnectingAnchorList())
            first->StitchTrackPieces(anchor.get(), other, true, true);
        EXPECT_EQ(Linked(LaneA(first), LaneA(other)), c.stitches);
        EXPECT_EQ(other->GetTrackPieceConnection(true), c.stitches ? first : nullptr);
        // Frees the first piece's end, so the next case does not start with links from this one.
        other->DetachTrackPiece();
    }
}

TEST_F(TrackPieceComponentTest, DoNotStitchFlagsRefuseOthersButNotThePiecesOwnPlacement) {
    struct Case {
        const char* name;
        bool flagFirstEnd, flagSecondStart;
        bool firstPlacedLast;
        bool stitched;
    };
    // What counts is the flag of the piece already standing, asked when a neighbour is placed
    // beside it. The second and third cases set the same flag and differ only in the order of
    // placement: flagged piece first gives no join, flagged piece last gives one.
    for (const Case& c : {Case{"the neighbour refuses at its end", true, false, false, false},
                          Case{"the placed piece refuses at its start", false, true, true, false},
                          Case{"the flagged piece is placed itself", false, true, false, true},
                          Case{"no flags", false, false, false, true}}) {
        SCOPED_TRACE(c.name);
        TrackPieceComponent* first = MakeRoadPiece("1x1_Straight");
        TrackPieceComponent* second = MakeRoadPiece("1x1_Straight");
        // The flags have to be set before the pieces are attached, because attaching is what
        // stitches them.
        first->SetDoNotStitch(false, c.flagFirstEnd);
        second->SetDoNotStitch(c.flagSecondStart, false);
        auto attach = [&](TrackPieceComponent* piece, int row) {
            piece->OwnerGridObject()->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(4, row)), false);
        };
        if (c.firstPlacedLast) {
            attach(second, 5);
            attach(first, 4);
        } else {
            attach(first, 4);
            attach(second, 5);
        }
        EXPECT_EQ(Linked(LaneA(first), LaneA(second)), c.stitched);
        Remove(first);
        Remove(second);
    }
}

TEST_F(TrackPieceComponentTest, TheFlaggedStartOfABackwardsLastPieceStitches) {
    TrackPieceComponent* last = Place("1x1_Straight", 3, 3);
    last->SetDoNotStitch(true, false);
    // The start flag is overruled only when the piece is both last in the path and connected
    // backwards; turning off the second condition below brings the refusal back.
    last->SetIsLastTrackInPath(true);
    last->SetIsConnectedBackwards(true);
    EXPECT_TRUE(last->CanStitch(LaneA(last)->StartAnchor.get()));
    last->SetIsConnectedBackwards(false);
    EXPECT_FALSE(last->CanStitch(LaneA(last)->StartAnchor.get()));
    // Set again before the neighbour is placed, since placing it is when this piece is asked about
    // its start.
    last->SetIsConnectedBackwards(true);
    TrackPieceComponent* before = Place("1x1_Straight", 3, 2);
    EXPECT_TRUE(Linked(LaneA(before), LaneA(last)));
}

TEST_F(TrackPieceComponentTest, RestitchingTheStartAnchorsAssignsOnlyThePiecesOwnConnection) {
    TrackPieceComponent* before = Place("1x1_Straight", 3, 2);
    TrackPieceComponent* piece = Place("1x1_Straight", 3, 3);
    // Clears the connection on both pieces; the assertion below makes sure that the later null is
    // not simply a value that was never set.
    piece->DetachTrackPiece();
    ASSERT_EQ(before->GetTrackPieceConnection(false), nullptr);
    piece->StitchStartAnchors();
    EXPECT_TRUE(Linked(LaneA(before), LaneA(piece)));
    EXPECT_EQ(piece->GetTrackPieceConnection(true), before);
    // The lanes are linked, but the neighbour's own record stays empty. A caller that walks the
    // track from `before` cannot rely on this function alone.
    EXPECT_EQ(before->GetTrackPieceConnection(false), nullptr);
}

TEST_F(TrackPieceComponentTest, PlacingTwiceAddsNoDuplicateIds) {
    TrackPieceComponent* first = Place("1x1_Straight", 2, 2);
    TrackPieceComponent* second = Place("1x1_Straight", 2, 3);
    // Repeats the placement step on pieces that are already joined. Links are stored on both
    // sides, so the lane counts are checked from each piece in turn.
    second->OnObjectPlacedOnGrid();
    first->OnObjectPlacedOnGrid();
    ExpectLanePairs(first, second, false);
    ExpectLanePairs(second, first, false);
}

TEST_F(TrackPieceComponentTest, RemovalUnstitchesBothSidesAndClearsEveryConnectionToThePiece) {
    TrackPieceComponent* first = Place("1x1_Straight", 2, 2);
    TrackPieceComponent* middle = Place("1x1_Straight", 2, 3);
    TrackPieceComponent* last = Place("1x1_Straight", 2, 4);
    // A neighbour whose two connections both point at the removed piece (a short loop).
    first->AssignTrackPieceConnection(middle, LaneA(first)->StartAnchor.get());
    ASSERT_EQ(first->GetTrackPieceConnection(true), middle);
    ASSERT_EQ(first->GetTrackPieceConnection(false), middle);

    Remove(middle);
    // Reads the lanes of `middle` after its removal, so Remove has to take the piece off the grid
    // without destroying it at once.
    for (const TrackPath* lane : {LaneA(middle), LaneB(middle), LaneC(middle)})
        EXPECT_TRUE(lane->ConnectingPaths.empty());
    for (const TrackPieceComponent* neighbour : {first, last})
        for (const TrackPath* lane : {LaneA(neighbour), LaneB(neighbour), LaneC(neighbour)})
            EXPECT_TRUE(lane->ConnectingPaths.empty());
    EXPECT_EQ(first->GetTrackPieceConnection(true), nullptr);
    EXPECT_EQ(first->GetTrackPieceConnection(false), nullptr);
    EXPECT_EQ(last->GetTrackPieceConnection(true), nullptr);
    EXPECT_EQ(middle->GetTrackPieceConnection(true), nullptr);
    EXPECT_EQ(middle->GetTrackPieceConnection(false), nullptr);
    ASSERT_FALSE(removed.empty());
    EXPECT_EQ(removed.back(), middle);

    Place("1x1_Straight", 2, 3);  // the gap closed again
    // Walks from the first piece through the new one to the last, which holds only if the new
    // piece was joined at both ends.
    EXPECT_EQ(first->GetTrackPieceConnection(false)->GetTrackPieceConnection(false), last);
}

TEST_F(TrackPieceComponentTest, RaceDirectionQueriesOfABackwardsPiece) {
    TrackPieceComponent* before = Place("1x1_Straight", 2, 2);
    TrackPieceComponent* piece = Place("1x1_Straight", 2, 3);
    TrackPieceComponent* after = Place("1x1_Straight", 2, 4);
    EXPECT_EQ(piece->GetNextConnection(), after);
    EXPECT_EQ(piece->GetPreviousConnection(), before);
    EXPECT_EQ(piece->GetTrackPathByLaneType(eLaneType::LEFT), LaneA(piece));
    // Neighbours and outer lanes swap together, so callers can go on asking for next, previous,
    // left and right in the race direction. The centre lane is the same either way.
    piece->SetIsConnectedBackwards(true);
    EXPECT_EQ(piece->GetNextConnection(), before);
    EXPECT_EQ(piece->GetPreviousConnection(), after);
    EXPECT_EQ(piece->GetTrackPathByLaneType(eLaneType::LEFT), LaneB(piece));
    EXPECT_EQ(piece->GetTrackPathByLaneType(eLaneType::RIGHT), LaneA(piece));
    EXPECT_EQ(piece->GetTrackPathByLaneType(eLaneType::CENTER), LaneC(piece));
    EXPECT_EQ(piece->GetTrackPathByLaneType(eLaneType::NONE), nullptr);

    // Track ratio 0.25 on the right edge in the race direction: ratio 0.75 of
    // the authored path (along +z from z = 25), on its left side.
    Vector3 position, up, forward;
    piece->GetTrackPlacement(0.25f, 1.0f, position, up, forward, true);
    // Ratio 0.75 of a 10 unit lane is 7.5 from its start, which is 2.5 past the tile's centre. The
    // half width of 1.925 becomes negative because the race's right is the authored left.
    ExpectNear(position, TileAtCell(2, 3) + Vector3(-1.925f, 0, 2.5f));
    ExpectNear(forward, {0, 0, -1});
    ExpectNear(up, {0, 1, 0});
    // With the last argument false the backwards flag is ignored: 0.25 * 10 - 5 = -2.5 along z,
    // the side is taken as given, and forward is +z again.
    piece->GetTrackPlacement(0.25f, -1.0f, position, up, forward, false);
    ExpectNear(position, TileAtCell(2, 3) + Vector3(-1.925f, 0, -2.5f));
    ExpectNear(forward, {0, 0, 1});
}

TEST_F(TrackPieceComponentTest, HalfWidthsAreOneNarrowerInTheBuilder) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Straight");
    EXPECT_FLOAT_EQ(piece->GetTrackHalfWidth(0.5f, true, nullptr), 1.925f);
    EXPECT_FLOAT_EQ(piece->GetTrackHalfWidth(0.5f, false, nullptr), 1.925f);
    auto* scene = Engine::GameObject::Create("SceneContext");
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(scene->AddComponent<BuilderModeContext>());
    // The piece existed before the builder context was registered, so its narrower width must be
    // worked out at each call and not stored when the piece is made.
    RacingServices::Set(wrapper);
    EXPECT_FLOAT_EQ(piece->GetTrackHalfWidth(0.5f, true, nullptr), 0.925f);
    EXPECT_FLOAT_EQ(piece->GetTrackHalfWidth(0.5f, false, LaneA(piece)), 0.925f);
}

TEST_F(TrackPieceComponentTest, JumpDataExtensionsAndJumpAnchors) {
    struct Case {
        int min, max;
        bool forceConstant;
        int maxWithExtension;
    };
    // Only the unforced range from 2 to 4 gains reach, going up to 6. Equal limits leave nothing
    // to extend, and forcing a constant jump keeps the maximum at 4.
    for (const Case& c : {Case{3, 3, false, 3}, Case{2, 4, false, 6}, Case{0, 0, false, 0}, Case{2, 4, true, 4}}) {
        SCOPED_TRACE(testing::Message() << c.min << "/" << c.max);
        TrackJumpData data(c.min, c.max, 0);
        data.Initialize(c.forceConstant, true);
        EXPECT_EQ(data.MaxJumpWithExtension(), c.maxWithExtension);
    }
    TrackPieceComponent* jump = MakeRoadPiece("1x1_Jump");
    EXPECT_TRUE(jump->GetTrackJumpData().IsJump());
    EXPECT_FALSE(jump->GetTrackJumpData().IsConstantJump());
    // NaN does not equal even itself, so this value has to be tested with isnan and not by
    // comparison.
    EXPECT_TRUE(std::isnan(jump->GetTrackJumpData().ForceFlipExtraLoops().x));
    const auto& anchors = jump->GetJumpTrackAnchors();
    ASSERT_EQ(anchors.size(), 3u) << "the three lane ends";
    for (const auto* anchor : anchors) EXPECT_FALSE(TrackPieceComponent::IsStartAnchor(anchor));
    EXPECT_EQ(jump->GetJumpAnchors().size(), 3u);
    // Anchors stop counting as jump anchors as soon as the distances are zero, although the piece
    // still has the same anchor points.
    jump->SetJumpDistances(0, 0);  // a catapult switched off
    EXPECT_TRUE(jump->GetJumpTrackAnchors().empty());
    for (const auto& anchor : jump->GetTrackPiece()->AnchorPoints) EXPECT_FALSE(jump->IsJumpAnchor(anchor.get()));
    EXPECT_TRUE(MakeRoadPiece("1x1_ConstantJump")->GetTrackJumpData().IsConstantJump());
}

TEST_F(TrackPieceComponentTest, CarsOnTheLanesAndListenersThatGoAtCleanUp) {
    TrackPieceComponent* piece = Place("1x1_Straight", 2, 2);
    TrackPieceComponent* other = Place("1x1_Straight", 5, 5);
    auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleBase>();
    // The car stands on one lane only, and that is enough for the piece to report it.
    car->InitPosition(LaneB(piece), LaneB(piece)->GetPointOnPath(0.5f));
    EXPECT_TRUE(piece->IsVehicleOnTracks(car));
    EXPECT_FALSE(other->IsVehicleOnTracks(car));
    EXPECT_FALSE(piece->IsVehicleOnTracks(nullptr));

    int attached = 0, detached = 0, directions = 0;
    piece->OnVehicleTrackAttached().Add([&](VehicleComponent*) { ++attached; });
    piece->OnVehicleTrackDetached().Add([&](VehicleComponent*) { ++detached; });
    piece->OnDirectionSet().Add([&] { ++directions; });
    piece->TriggerVehicleAttachedEvents(nullptr);
    piece->TriggerVehicleDetachedEvents(nullptr);
    piece->OnRaceValidated();
    // The same three triggers run before and after this call, so counts that stay at one show that
    // the listeners were dropped. They capture local counters by reference and could not be left
    // attached beyond the test.
    piece->CleanUp();
    piece->TriggerVehicleAttachedEvents(nullptr);
    piece->TriggerVehicleDetachedEvents(nullptr);
    piece->OnRaceValidated();
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(detached, 1) << "no detach listener outlives the piece";
    EXPECT_EQ(directions, 1);
}

TEST_F(TrackPieceComponentTest, EveryPieceStitchesWithEveryPieceItCanMeet) {
    // Each piece's exit meets each other piece's entry, run either way.
    const std::vector<std::string> items = TrackPieceTemplates::CataloguedItems();
    // Runs through every ordered pair, a piece with itself included, because the exit of one and
    // the entry of the other are separate anchors.
    for (const std::string& a : items)
        for (const std::string& b : items) {
            SCOPED_TRACE(a + " then " + b);
            TrackPieceComponent* first = MakeRoadPiece(a);
            TrackPieceComponent* second = MakeRoadPiece(b);
            // The second piece's lane-A start on the first piece's lane-A end, facing it.
            const Engine::Transform* exit = LaneA(first)->EndAnchor->transform();
            const Engine::Transform* entry = LaneA(second)->StartAnchor->transform();
            // The entry anchor's rotation in its own piece's space. Solving rotation * entryLocal
            // = half turn * exit rotation for the piece's rotation gives the product set below,
            // which makes the two anchors face each other.
            const Engine::Quaternion entryLocal =
                Engine::Quaternion::Inverse(second->transform()->rotation()) * entry->rotation();
            second->transform()->setRotation(Engine::Quaternion::Euler(0, 180, 0) * exit->rotation() *
                                             Engine::Quaternion::Inverse(entryLocal));
            // Has to follow the rotation, since turning the piece also moves its entry anchor; the
            // remaining gap between the two anchors is then the exact shift.
            second->transform()->setPosition(second->transform()->position() + exit->position() - entry->position());
            for (const auto& anchor : first->ConnectingAnchorList())
                first->StitchTrackPieces(anchor.get(), second, true, true);
            // Only the other piece's anchors are asked whether they may be stitched.
            const bool refused = second->DoNotStitchStartAnchor();
            EXPECT_EQ(Linked(LaneA(first), LaneA(second)), !refused);
            EXPECT_EQ(Linked(LaneB(first), LaneB(second)), !refused);
            if (!refused) {
                // Lane A meets by construction, so lane B is the real test of matching lane
                // spacing and side. The limit of 0.01 is tighter than the tenth that stitching
                // accepts.
                EXPECT_LT(Vector3::Distance(LaneB(first)->EndAnchor->transform()->position(),
                                            LaneB(second)->StartAnchor->transform()->position()),
                          0.01f);
            }
            first->DetachTrackPiece();
        }
}

}  // namespace

namespace {

class TemplateLanesTest : public RoadTesting::RoadPieceTest {};

// A road piece loaded by its path, as the catalog and the track loader do,
// carries its lanes like one loaded through the road-piece templates.
TEST_F(TemplateLanesTest, ARoadPieceTemplateLoadedByPathHasItsLanes) {
    // Drops content loaded earlier, so the template comes in through its path here and not as a
    // copy that another route has already given lanes.
    Engine::Content::UnloadAll();
    const auto path = Tamsel::Racing::TrackPieceTemplates::PathOfItem("1x1_Straight");
    ASSERT_TRUE(path.has_value());
    Engine::GameObject* root = Engine::Content::LoadTemplate(*path);
    ASSERT_NE(root, nullptr);
    auto* piece = root->GetComponentInChildren<Tamsel::Racing::TrackPieceComponent>(true);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->PathGenerator(), nullptr);
    EXPECT_TRUE(piece->PathGenerator()->HasLanes());
}

}  // namespace
