/*
 * Lays road pieces on a small grid and asks the connection and piece helpers which pieces a jump
 * can reach, which are linked, how steeply a piece launches and which anchor or path suits a given
 * direction. The grid tests start with MakeColumn, which sets the ramp and the jump anchor that
 * Landings then searches from. The collision manager is shared between a test's body and Landings,
 * so a receiver registered in the test counts in the next search. A second fixture joins bare
 * anchors and paths without a grid, to control exactly where each end points.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/tracks/collision/BounceCastReceiver.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceHelper.h"
#include "game/tracks/switching/GrindingTrackPieceComponent.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Landing = TrackConnectionHelper::sJumpLanding;

// Negative because it pulls down along y. The landing searches get it as an argument, so their
// arcs don't depend on the gravity a race configuration reads.
constexpr float kAirGravity = -9.81f;

/// A column of tiles with a ramp (range 2..4) on row 1 behind a straight on row 0; the ramp's end
/// faces +z, so a jump of i tiles lands on row 2 + i.
class JumpLandingTest : public RoadPieceTest {
protected:
    // A fatal failure here makes googletest skip the test body, so no search runs without the
    // physics settings.
    void SetUp() override {
        RoadPieceTest::SetUp();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }

    // Must run before Landings: ramp and jumpAnchor are null until then. It needs at least two
    // rows, since the ramp stands on row 1.
    void MakeColumn(int rows) {
        MakeGrid(1, rows);
        approach = Place("1x1_Straight", 0, 0);
        ramp = Place("1x1_Jump", 0, 1);
        ASSERT_NE(ramp, nullptr);
        // The jump anchors are the lanes' ends; the centre lane's lies on the ramp's line.
        jumpAnchor = LaneC(ramp)->EndAnchor.get();
        // Confirms that the anchor handed to the searches is one the ramp itself offers for
        // jumping, not merely the end of a lane.
        const auto& jumps = ramp->GetJumpTrackAnchors();
        ASSERT_NE(std::find(jumps.begin(), jumps.end(), jumpAnchor), jumps.end());
    }

    // Searches the scene as it stands at the call and returns a fresh list, so a test can change
    // the road between calls and compare. The default range of 2 to 4 tiles probes rows 4, 5 and
    // 6. Passing the collision manager is what lets walls and bounce receivers affect the result.
    std::vector<Landing> Landings(int minJump = 2, int maxJump = 4) {
        std::vector<Landing> landings;
        TrackConnectionHelper::FindTracksInJumpDistance(ramp, jumpAnchor, handler, minJump, maxJump, kAirGravity,
                                                        &collisions, landings);
        return landings;
    }

    /// A wall (a collider on the collision layer, no receiver) on the tile of the row.
    GridObject* Wall(int row) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/TrackPieces/1x1_Wall"));
        auto* wall = copy->GetComponent<GridObject>();
        wall->Initialize(nullptr, false);
        made.emplace_back(wall);
        wall->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(0, row)), false);
        return wall;
    }

    TrackPieceComponent* approach = nullptr;
    TrackPieceComponent* ramp = nullptr;
    TrackConnectionHelper::TrackAnchor* jumpAnchor = nullptr;
    // Googletest builds a new fixture object for each test, so receivers registered in one test
    // don't reach another.
    CollisionManager collisions;
};

// Runs three landings through the same column: one tile on row 4, two tiles on rows 4 and 5, and
// one tile on the last row. Each is removed before the next is placed, so the list can hold only
// the piece under test.
TEST_F(JumpLandingTest, EachPieceIsListedOnceAtItsShortestDistanceAndTheSearchStopsAtTheGridsEdge) {
    MakeColumn(8);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 4);
    ASSERT_NE(landing, nullptr);
    std::vector<Landing> landings = Landings();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].TrackPieceComponent, landing);
    EXPECT_EQ(landings[0].TileDistance, 2);
    ASSERT_NE(landings[0].LandingAnchor, nullptr);
    // Two anchors that meet look at each other, so the dot product of their forward vectors is
    // close to −1. The bound of −0.9 leaves about 26 degrees of play.
    EXPECT_LT(Vector3::Dot(landings[0].LandingAnchor->transform()->forward(), jumpAnchor->transform()->forward()),
              -0.9f)
        << "the landing's anchor faces the jump";
    // Distances 3 and 4 probe rows 5 and 6, which are empty here.
    EXPECT_TRUE(Landings(3, 4).empty()) << "row 4 is 2 tiles out, not 3 or 4";

    // A piece two tiles long under the landing points 2 and 3 tiles out counts once, at 2.
    Remove(landing);
    TrackPieceComponent* longLanding = Place("1x2_Straight", 0, 4);
    ASSERT_NE(longLanding, nullptr);
    // Both tiles must report the same grid object. Otherwise a single result below would say
    // nothing about a piece being met twice.
    const Tile* first = handler->GetTileFromWorldPosition(TileAtCell(0, 4));
    const Tile* second = handler->GetTileFromWorldPosition(TileAtCell(0, 5));
    ASSERT_EQ(first->SnappingGridObject(), longLanding->OwnerGridObject()) << "the footprint covers rows 4 and 5";
    ASSERT_EQ(second->SnappingGridObject(), longLanding->OwnerGridObject());
    landings = Landings();
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].TrackPieceComponent, longLanding);
    EXPECT_EQ(landings[0].TileDistance, 2);

    // A range reaching past the grid's last row (7) ends there with what it found.
    Remove(longLanding);
    TrackPieceComponent* last = Place("1x1_JumpLanding", 0, 7);
    // Distances 2 to 9 would mean rows 4 to 11, but the column ends at row 7, which is 5 tiles
    // out.
    landings = Landings(2, 9);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].TrackPieceComponent, last);
    EXPECT_EQ(landings[0].TileDistance, 5);
}

// The ramp points along z, so an offset in x is the distance from its line. The limit includes
// 0.25 itself, while 0.3 is already out. The landing search and the path search must agree on
// both.
TEST_F(JumpLandingTest, TheLandingsFacingAnchorMustLieWithinAQuarterOfTheRampsLine) {
    MakeColumn(8);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 4);
    const Vector3 onGrid = landing->transform()->position();
    for (const auto& [offset, accepted] : {std::pair{0.25f, true}, std::pair{0.3f, false}}) {
        // Each round starts from the grid position, so offsets don't add up: the second is 0.3,
        // not 0.55. Only the transform moves; the piece isn't attached to another tile.
        landing->transform()->setPosition(onGrid + Vector3(offset, 0, 0));
        EXPECT_EQ(Landings().size(), accepted ? 1u : 0u) << offset;
        std::vector<TrackPath*> paths;
        TrackConnectionHelper::FindPathsInJumpDistance(ramp, jumpAnchor, handler, paths);
        EXPECT_EQ(paths.size(), accepted ? 1u : 0u) << offset;
    }
}

// Searches three times over the same road: with nothing in the way, with a plain wall, and with
// the wall turned into a bounce receiver. The first search is the baseline that lets the empty
// second result be blamed on the wall.
TEST_F(JumpLandingTest, AWallBlocksTheArcUnlessItIsABounceReceiver) {
    MakeColumn(8);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 4);
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Templates/TrackPieces/1x1_Wall");
    EXPECT_TRUE(report.ok()) << report.ToString();
    EXPECT_EQ(Landings().size(), 1u) << "nothing in the way";
    // Row 3 lies between the ramp on row 1 and the landing on row 4, so the arc has to pass over
    // this tile.
    GridObject* wall = Wall(3);
    EXPECT_TRUE(Landings().empty()) << "a collider without a receiver blocks";

    Engine::BoxCollider* collider = nullptr;  // the wall's own, not the touch bounds at its root
    for (auto* box : wall->GetComponentsInChildren<Engine::BoxCollider>())
        if (box->gameObject()->name() == "Wall") collider = box;
    ASSERT_NE(collider, nullptr);
    // The receiver has to be tied to the wall's own collider and registered with the manager that
    // Landings passes on. The wall stays where it is, so the landing returns only because of the
    // receiver.
    auto* bounce = collider->gameObject()->AddComponent<BounceCastReceiver>();
    bounce->SetAssociatedCollider(collider);
    collisions.RegisterCollisionCastReceiver(bounce);
    const std::vector<Landing> landings = Landings();
    ASSERT_EQ(landings.size(), 1u) << "a bounce receiver never blocks";
    EXPECT_EQ(landings[0].TrackPieceComponent, landing);
}

TEST_F(JumpLandingTest, LinksAndJumpsLeadToEveryConnectedPiece) {
    MakeColumn(8);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 4);
    TrackPieceComponent* beyond = Place("1x1_Straight", 0, 5);
    std::vector<TrackPieceComponent*> pieces;
    // A null grid handler limits the walk to linked paths. Rows 2 and 3 are empty, so it can't get
    // past the ramp.
    TrackConnectionHelper::GetAllConnectedTracksPieceComponents(approach, pieces, nullptr);
    EXPECT_EQ(pieces, (std::vector<TrackPieceComponent*>{approach, ramp})) << "links alone end at the ramp";
    // The same vector is passed again without being cleared. The exact list of four shows that the
    // entries of the first call are neither kept beside the new ones nor repeated.
    TrackConnectionHelper::GetAllConnectedTracksPieceComponents(approach, pieces, handler);
    EXPECT_EQ(pieces, (std::vector<TrackPieceComponent*>{approach, ramp, landing, beyond}))
        << "with the grid the ramp's free end jumps to the landing";

    // Follows the same rule as the walk above: the landing and the piece behind it are connected
    // to the approach only when the grid is given and the jump can be taken.
    EXPECT_TRUE(TrackConnectionHelper::CheckConnectingPaths(approach, beyond, handler));
    EXPECT_FALSE(TrackConnectionHelper::CheckConnectingPaths(approach, beyond, nullptr));
    EXPECT_FALSE(TrackConnectionHelper::CheckConnectingPaths(approach, landing, nullptr));
}

TEST_F(JumpLandingTest, AForkIsExploredAlongEveryBranch) {
    MakeColumn(3);
    // Lane C of the approach links to the three lanes of the ramp.
    TrackPath* root = LaneC(approach);
    // Lane C is already linked from laying the pieces, so two more links make the fork. A link is
    // stored as the other path's ID, so it is entered on both sides.
    for (TrackPath* lane : {LaneA(ramp), LaneB(ramp)}) {
        root->ConnectingPaths.push_back(lane->ID);
        lane->ConnectingPaths.push_back(root->ID);
    }
    std::vector<TrackPath*> reached;
    std::vector<TrackPieceComponent*> pieces;
    // The first ramp lane reached puts the ramp in the piece list, and the other two lanes then
    // count as already visited. Without a list, as in the second call, paths are told apart one by
    // one and all three lanes are reached.
    TrackConnectionHelper::GetAllTrackPaths(root, nullptr, nullptr, reached, nullptr, &pieces);
    EXPECT_EQ(pieces, (std::vector<TrackPieceComponent*>{approach, ramp}));
    const auto rampLanes = std::count_if(reached.begin(), reached.end(), [&](const TrackPath* path) {
        return path == LaneA(ramp) || path == LaneB(ramp) || path == LaneC(ramp);
    });
    EXPECT_EQ(rampLanes, 1) << "with a piece list, a piece already listed ends the branch";
    reached.clear();
    TrackConnectionHelper::GetAllTrackPaths(root, nullptr, nullptr, reached);
    for (TrackPath* lane : {LaneA(ramp), LaneB(ramp), LaneC(ramp)})
        EXPECT_EQ(std::count(reached.begin(), reached.end(), lane), 1) << "every branch, once";
}

// A slope is rise over run, the tangent of the launch angle: 30 degrees gives 0.57735, 45 gives 1
// and 60 gives 1.73205. The sources are added from weakest to strongest, so each step shows which
// one overrides the others. The road's own slope gets a wider tolerance because it is measured on
// the piece instead of being set as an angle.
TEST_F(JumpLandingTest, LaunchSlopesFromTheLauncherTheBounceReceiverOrTheRampsEnd) {
    MakeColumn(3);
    EXPECT_NEAR(TrackConnectionHelper::GetLaunchSlope(ramp), 0.57735f, 0.01f) << "lane A ends rising at 30 degrees";
    EXPECT_NEAR(TrackConnectionHelper::GetLaunchSlope(approach), 0.0f, 1e-4f) << "a level road";

    auto* bounce = ramp->gameObject()->AddComponent<BounceCastReceiver>();
    bounce->SetTrajectoryAngle(60.0f);
    EXPECT_NEAR(TrackConnectionHelper::GetLaunchSlope(ramp), 1.73205f, 1e-4f);
    // Sitting on the ramp's game object isn't enough. Until SetTrackPiece names the ramp, the
    // launcher is passed over and the bounce receiver's 60 degrees stay in force.
    auto* launcher = ramp->gameObject()->AddComponent<LauncherEventComponent>();
    launcher->SetTrajectoryAngle(45.0f);
    EXPECT_NEAR(TrackConnectionHelper::GetLaunchSlope(ramp), 1.73205f, 1e-4f) << "a launcher of another piece";
    launcher->SetTrackPiece(ramp);
    EXPECT_NEAR(TrackConnectionHelper::GetLaunchSlope(ramp), 1.0f, 1e-4f) << "the piece's launcher comes first";
}

TEST_F(JumpLandingTest, AGrindingPieceOffersTheEndsFarthestFromItsContainersAnchor) {
    MakeColumn(8);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 4);
    // A grinding piece over the landing's paths, inside a container grid object.
    auto* container = MakePiece("Container", 1, 1);
    auto* grinding = Engine::GameObject::Create("Grinding")->AddComponent<GrindingTrackPieceComponent>();
    // The grinding piece borrows the landing's track piece, so the ends it can offer are those of
    // the landing on row 4.
    grinding->SetTrackPiece(landing->GetTrackPiece());
    // The qualified name calls the base class's Initialize directly, bypassing virtual dispatch.
    grinding->GridObjectComponent::Initialize(container);
    TrackConnectionHelper::TrackAnchor* facing = nullptr;
    // With the container on row 7, the end of row 4 farthest from it is the one toward the ramp,
    // which faces the jump. Moving the container to row 1 makes the opposite end the farthest, and
    // that one looks the same way as the jump anchor, so the piece is refused.
    container->transform()->setPosition(TileAtCell(0, 7));
    EXPECT_TRUE(TrackConnectionHelper::IsTrackInAnchorOrientation(grinding, jumpAnchor, facing))
        << "the container lies beyond: the ends toward the ramp are the outer ones";
    ASSERT_NE(facing, nullptr);
    EXPECT_LT(Vector3::Distance(facing->transform()->position(), TileAtCell(0, 4)), 5.5f);
    container->transform()->setPosition(TileAtCell(0, 1));
    EXPECT_FALSE(TrackConnectionHelper::IsTrackInAnchorOrientation(grinding, jumpAnchor, facing))
        << "the container lies toward the ramp: the outer ends face away from it";
    container->CleanUp();
}

TEST_F(JumpLandingTest, TheClosestAnchorOfAGridObjectIsOnLaneAOfItsNearestPiece) {
    MakeColumn(3);
    // Slightly off the anchor, so the match must come from comparing distances, not from an equal
    // position.
    const Vector3 nearEnd = LaneA(ramp)->EndAnchor->transform()->position() + Vector3(0.3f, 0, 0.5f);
    EXPECT_EQ(TrackConnectionHelper::GetClosestTrackAnchor(ramp->OwnerGridObject(), nearEnd),
              LaneA(ramp)->EndAnchor.get());
    // A null grid object yields a null anchor. The cast gives the bare nullptr a type to choose
    // the function by.
    EXPECT_EQ(TrackConnectionHelper::GetClosestTrackAnchor(static_cast<GridObject*>(nullptr), nearEnd), nullptr);
}

TEST_F(JumpLandingTest, TheBestOrientedPathLeavesTheAnchorFacingTheReference) {
    MakeColumn(3);
    auto* reference = Engine::GameObject::Create("Reference")->transform();
    auto* piece = ramp->GetTrackPiece();
    // Heading +z, the piece's start anchors (facing −z) face the reference.
    reference->setEulerAngles({0, 0, 0});
    // A null third argument leaves out the distance check, so direction alone decides.
    TrackPath* path = TrackPieceHelper::GetBestOrientedPath(piece, reference, nullptr, 0.0f);
    ASSERT_NE(path, nullptr);
    const auto* anchor = TrackPieceHelper::TryFindAnchorInTrainDirection(reference, piece->AnchorPoints);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Paths.front().get(), path) << "one path at the anchor";
    EXPECT_EQ(path->StartAnchor.get(), anchor);
    // Sideways nothing faces or follows the reference.
    reference->setEulerAngles({0, 90, 0});
    EXPECT_EQ(TrackPieceHelper::GetBestOrientedPath(piece, reference, nullptr, 0.0f), nullptr);
    // Too far from the reference's position.
    reference->setEulerAngles({0, 0, 0});
    reference->setPosition({0, 0, -100});
    EXPECT_EQ(TrackPieceHelper::GetBestOrientedPath(piece, reference, reference, 10.0f), nullptr);
}

}  // namespace

namespace {

/// A fork built in code: one start anchor facing −z shared by two paths, whose other ends face `left`
/// and `right`.
class OrientedForkTest : public RoadPieceTest {
protected:
    static TrackConnectionHelper::TrackAnchor* Anchor(const char* name, Vector3 position, Vector3 forward) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward));
        return go->AddComponent<TrackConnectionHelper::TrackAnchor>();
    }
    // Builds a straight path between two anchors. The object stays inactive until ID, points and
    // both anchors are set, so whatever runs on activation finds the path complete.
    static TrackPath* Path(const char* id, TrackConnectionHelper::TrackAnchor* start,
                           TrackConnectionHelper::TrackAnchor* end) {
        auto* go = Engine::GameObject::Create(id);
        go->SetActive(false);
        auto* path = go->AddComponent<TrackPath>();
        path->ID = id;
        const Vector3 a = start->transform()->position(), b = end->transform()->position();
        // Four evenly spaced points on the segment make it straight. From (0, 0, 0) to (3, 0, 10)
        // the inner two are about (1, 0, 3.33) and (2, 0, 6.67).
        path->SetPoints({a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b});
        path->StartAnchor = start;
        path->EndAnchor = end;
        go->SetActive(true);
        return path;
    }
};

// The reference heads along +z. In the first round the left end points the same way and wins
// although its path is listed second. In the second round both ends point along x, neither is
// better, and the first path listed wins.
TEST_F(OrientedForkTest, OfSeveralPathsTheOneWhoseOtherEndPointsTheReferencesWayWins) {
    for (bool forwardEnd : {true, false}) {
        SCOPED_TRACE(forwardEnd ? "one end points ahead" : "both ends point sideways");
        auto* start = Anchor("S", {0, 0, 0}, {0, 0, -1});
        auto* right = Anchor("R", {3, 0, 10}, {1, 0, 0});
        auto* left = Anchor("L", {-3, 0, 10}, forwardEnd ? Vector3(0, 0, 1) : Vector3(-1, 0, 0));
        TrackPath* toRight = Path("ToRight", start, right);
        TrackPath* toLeft = Path("ToLeft", start, left);
        // The order matters: ToRight comes first and is therefore the answer when the ends tie.
        start->Paths = {Engine::Ref<TrackPath>(toRight), Engine::Ref<TrackPath>(toLeft)};
        auto* piece = Engine::GameObject::Create("Fork")->AddComponent<TrackConnectionHelper::TrackPiece>();
        piece->AnchorPoints = {Engine::Ref<TrackConnectionHelper::TrackAnchor>(start),
                               Engine::Ref<TrackConnectionHelper::TrackAnchor>(right),
                               Engine::Ref<TrackConnectionHelper::TrackAnchor>(left)};
        auto* reference = Engine::GameObject::Create("Reference")->transform();  // heading +z
        EXPECT_EQ(TrackPieceHelper::GetBestOrientedPath(piece, reference, nullptr, 0.0f), forwardEnd ? toLeft : toRight)
            << "else the first path with another end";
    }
}

}  // namespace
