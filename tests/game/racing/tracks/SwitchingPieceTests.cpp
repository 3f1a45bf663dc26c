// Pieces that change how the road's paths are joined: the switching piece
// (routes per lane, the delay after the last car, connections moved both
// ways), the snake tower's tail, and the grinding piece's internal and
// external connections.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tweens.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/switching/GrindingTrackPieceComponent.h"
#include "game/tracks/switching/SwitchingTrackPiece.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using TrackAnchor = TrackPieceComponent::TrackAnchor;
using IDs = std::vector<std::string>;

/// A path of its own object under `parent`, registered with the track controller.
TrackPath* MakePath(const std::string& id, Engine::Transform* parent, TrackAnchor* start, TrackAnchor* end) {
    // The path's object is built in a fixed order: inactive first, then the component and its
    // data, then active, so that nothing which runs on activation meets a path without its id or
    // anchors.
    auto* go = Engine::GameObject::Create(id);
    go->SetActive(false);
    // A null parent leaves the path at the root of the scene, outside the road piece.
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    auto* path = go->AddComponent<TrackPath>();
    path->ID = id;
    // The points are the same for all paths made here; what tells the paths apart in these tests
    // is the id and the anchors, either of which may be null at an open end.
    path->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
    path->StartAnchor = start;
    path->EndAnchor = end;
    go->SetActive(true);
    return path;
}

// Makes a bare anchor. Anchors have to exist before the path that refers to them, so a caller that
// wants a route listed in Paths adds it afterwards.
TrackAnchor* MakeAnchor(const char* name, Engine::Transform* parent, Vector3 position = {}) {
    auto* go = Engine::GameObject::Create(name);
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    go->transform()->setPosition(position);
    return go->AddComponent<TrackAnchor>();
}

// Holds a road piece that gets the switch and a second piece that stands in for a neighbour.
// Column 2 stays free between them, and the tests write the connections and car moves between the
// two pieces by hand.
class SwitchingPieceTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(4, 3);
        road = Place("1x1_Straight", 1, 1, 90.0f);
        other = Place("1x1_Straight", 3, 1, 90.0f);
        // Every lane anchor of the road gets a second route of its own.
        for (const auto& anchor : road->GetTrackPiece()->AnchorPoints) {
            // An anchor without a route has nothing to derive an alternative from, so it is passed
            // over.
            if (!anchor || anchor->Paths.empty()) continue;
            TrackPath* first = anchor->Paths.front().get();
            // The alternative hangs on the same end as the first route: an anchor that starts the
            // first route also starts the alternative, otherwise it ends it. The opposite end
            // stays null.
            const bool start = first->StartAnchor.get() == anchor.get();
            TrackPath* alternative = MakePath(first->ID + "_Alt", road->GetTrackPiece()->transform(),
                                              start ? anchor.get() : nullptr, start ? nullptr : anchor.get());
            // Appended last, so the original route keeps index 0. On an anchor that had one route,
            // the alternative becomes index 1, the one the tests expect after a first switch.
            anchor->Paths.emplace_back(alternative);
        }
    }
    // The switch and the cars are cleaned up before the services are cleared and the scene is
    // taken down. The pointer is null when a test makes no switch, and the snake tower test has
    // already called CleanUp itself, so a second call has to be harmless.
    void TearDown() override {
        if (switching != nullptr) switching->CleanUp();
        for (VehicleComponent* car : cars) car->CleanUp();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    template <typename T = SwitchingTrackPiece>
    T* MakeSwitch(SwitchingTrackPiece::eLeftRightBehaviour behaviour) {
        // The generator, the track piece and the behaviour are set before Initialize, because that
        // call already picks the starting routes: the exclusive test finds the right lane on index
        // 1 without any switch having run.
        auto* piece = road->gameObject()->AddComponent<T>();
        piece->SetPathGenerator(road->PathGenerator());
        piece->SetTrackPiece(road->GetTrackPiece());
        piece->SetLeftRightBehaviour(behaviour);
        piece->Initialize(road->OwnerGridObject());
        // Remembered as the base type so that TearDown can reach it. One switch is kept, so a test
        // should call this once.
        switching = piece;
        return piece;
    }
    TrackAnchor* StartAnchorOf(TrackPath* lane) const { return lane->StartAnchor.get(); }

    // Puts a car at the start of the path, which therefore needs a start anchor. The switch learns
    // nothing of the car here; a test reports it through TriggerVehicleAttachedEvents.
    VehicleComponent* CarOn(TrackPath* path) {
        auto* root = Engine::GameObject::Create("Car");
        auto* car = root->AddComponent<VehicleComponent>();
        auto* follower = root->AddComponent<TRVehicleBase>();
        // The link is made in both directions, since the tests later reach the follower through
        // the car to move it to another path.
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        follower->InitPosition(path, path->StartAnchor->transform()->position());
        cars.push_back(car);
        return car;
    }

    TrackPieceComponent* road = nullptr;
    TrackPieceComponent* other = nullptr;
    SwitchingTrackPiece* switching = nullptr;
    std::vector<VehicleComponent*> cars;
};

TEST_F(SwitchingPieceTest, ExclusiveLanesStartOnDifferentRoutesAndSwapTogether) {
    TrackAnchor* left = StartAnchorOf(road->PathGenerator()->LeftPath());
    TrackAnchor* right = StartAnchorOf(road->PathGenerator()->RightPath());
    MakeSwitch(SwitchingTrackPiece::eLeftRightBehaviour::EXCLUSIVE);
    EXPECT_EQ(left->CurrentPathIndex(), 0);
    EXPECT_EQ(right->CurrentPathIndex(), 1) << "the right lane starts one route on";
    switching->AutoSwitchTrack();
    EXPECT_EQ(left->CurrentPathIndex(), 1);
    // The index wraps at the number of routes. With two routes the right lane goes from 1 to 2 % 2
    // = 0 while the left goes from 0 to 1; with three it would go on to 2.
    EXPECT_EQ(right->CurrentPathIndex(), static_cast<int>(2 % right->Paths.size()));
    EXPECT_NE(left->Paths[left->CurrentPathIndex()].get(), right->Paths[right->CurrentPathIndex()].get());
    // A switch leaves the timer running, ready to count towards the next one.
    EXPECT_TRUE(switching->AutoSwitchTimer().IsStarted());
}

TEST_F(SwitchingPieceTest, InSyncLanesKeepTheirFirstRoute) {
    MakeSwitch(SwitchingTrackPiece::eLeftRightBehaviour::IN_SYNC);
    EXPECT_EQ(StartAnchorOf(road->PathGenerator()->RightPath())->CurrentPathIndex(), 0);
}

TEST_F(SwitchingPieceTest, ASwitchMovesEveryConnectionOfTheOldRouteToTheNewOneBothWays) {
    TrackPath* oldRoute = road->PathGenerator()->LeftPath();
    TrackAnchor* anchor = StartAnchorOf(oldRoute);
    TrackPath* newRoute = anchor->Paths[1].get();
    TrackPath* neighbour = other->PathGenerator()->LeftPath();
    TrackPath* gone = MakePath("Gone", nullptr, nullptr, nullptr);
    // The old route and the neighbour name each other, while "Gone" is named from one side. The
    // switch should turn old {neighbour, Gone}, neighbour {old} into new {neighbour}, neighbour
    // {new}, with the old route's list empty and the dead id dropped instead of carried over.
    oldRoute->ConnectingPaths = {neighbour->ID, "Gone"};
    neighbour->ConnectingPaths = {oldRoute->ID};
    // Destroyed at once, not at the end of a frame, so the id is already dead when the switch
    // looks it up.
    Engine::Object::DestroyImmediate(gone->gameObject());  // an id the controller no longer knows

    MakeSwitch(SwitchingTrackPiece::eLeftRightBehaviour::IN_SYNC);
    switching->AutoSwitchTrack();
    EXPECT_EQ(anchor->CurrentPathIndex(), 1);
    EXPECT_EQ(neighbour->ConnectingPaths, IDs{newRoute->ID});
    EXPECT_EQ(newRoute->ConnectingPaths, IDs{neighbour->ID});
    EXPECT_TRUE(oldRoute->ConnectingPaths.empty());
}

TEST_F(SwitchingPieceTest, TheDelayCountsAgainOnlyAfterTheLastCarHasLeft) {
    MakeSwitch(SwitchingTrackPiece::eLeftRightBehaviour::IN_SYNC);
    TrackAnchor* anchor = StartAnchorOf(road->PathGenerator()->LeftPath());
    // Placing the piece starts the first count. These two seconds are too short for a switch, and
    // they must not be credited to the count that starts after the cars.
    switching->OnObjectPlacedOnGrid();
    switching->UpdateComponent(2.0f);

    VehicleComponent* first = CarOn(road->PathGenerator()->LeftPath());
    switching->TriggerVehicleAttachedEvents(first);
    EXPECT_FALSE(switching->AutoSwitchTimer().IsStarted());
    // No detach event is sent. The car merely follows a path of another piece, and the switch has
    // to find that out in its own update.
    first->VehicleBase()->SetCurrentTrackPath(other->PathGenerator()->LeftPath());  // it leaves
    VehicleComponent* second = CarOn(road->PathGenerator()->RightPath());
    switching->TriggerVehicleAttachedEvents(second);  // and another comes before the delay ends
    // Five seconds would be more than the delay, but the second car is still on the piece. The
    // same update drops the first car, leaving a count of 1, and the timer stays stopped.
    switching->UpdateComponent(5.0f);
    EXPECT_EQ(switching->AttachedVehicleCount(), 1u);
    EXPECT_EQ(anchor->CurrentPathIndex(), 0) << "never under a car";

    second->VehicleBase()->SetCurrentTrackPath(other->PathGenerator()->RightPath());
    // This short update notices that the last car is gone and starts the timer afresh.
    switching->UpdateComponent(0.1f);
    EXPECT_TRUE(switching->AutoSwitchTimer().IsStarted());
    // 2.9 seconds do not suffice, while 0.2 more do. Had the two seconds from before the cars been
    // kept, 2.0 + 2.9 would already have switched the route here.
    switching->UpdateComponent(2.9f);
    EXPECT_EQ(anchor->CurrentPathIndex(), 0);
    switching->UpdateComponent(0.2f);
    EXPECT_EQ(anchor->CurrentPathIndex(), 1) << "the full delay after the last car left";
}

TEST_F(SwitchingPieceTest, TheSnakeTowerTurnsItsTailOnlyForItsTwoRoutes) {
    auto* tower = MakeSwitch<SnakeTowerTrackPiece>(SwitchingTrackPiece::eLeftRightBehaviour::IN_SYNC);
    auto* tail = Engine::GameObject::Create("Tail")->AddComponent<Engine::Director>();
    auto asset = std::make_shared<Engine::SequenceAsset>("Tail");
    // The fixed length of one second gives the tail's time a known end: 0 belongs to the first
    // route and 1.0 to the second.
    asset->setFixedDuration(1.0);
    tail->setPlayableAsset(asset);
    TrackPath* zero = road->PathGenerator()->LeftPath();
    TrackAnchor* anchor = StartAnchorOf(zero);
    TrackPath* one = anchor->Paths[1].get();
    tower->SetTail(tail, zero, one);

    tower->OnTrackSwitched(one, other->PathGenerator()->LeftPath());
    EXPECT_FALSE(tower->SwitchTween().IsActive()) << "neither of its routes";
    tower->OnTrackSwitched(zero, one);
    ASSERT_TRUE(tower->SwitchTween().IsActive());
    // The tweens are stepped by hand. After 0.1 seconds the tail is under way, and after 0.3 in
    // all it has reached 1.0, so the turn is quicker than the sequence's own second.
    Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.1f, 0.1f);
    EXPECT_GT(tail->time(), 0.0);
    EXPECT_LT(tail->time(), 1.0);
    Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.2f, 0.2f);
    EXPECT_NEAR(tail->time(), 1.0, 1e-4);
    // No tween update follows the turn back, so it is CleanUp that has to end it.
    tower->OnTrackSwitched(one, zero);
    tower->CleanUp();
    EXPECT_FALSE(tower->SwitchTween().IsActive());
}

// --- The grinding piece

class GrindingPieceTest : public RoadPieceTest {
protected:
    // Lays the rail from z 0 to 10. The middle piece's path starts 0.05 from the rail's start and
    // ends exactly on the rail's end, so which of its anchors get joined depends on which rail
    // ends are internal. The neighbour lies well away at z 20 and is joined by an explicit stitch.
    void SetUp() override {
        RoadPieceTest::SetUp();
        auto* root = Engine::GameObject::Create("Rail");
        trackPiece = root->AddComponent<TrackPieceComponent::TrackPiece>();
        grinding = root->AddComponent<GrindingTrackPieceComponent>();
        grinding->SetTrackPiece(trackPiece);
        start = MakeAnchor("Start", root->transform(), {0, 0, 0});
        end = MakeAnchor("End", root->transform(), {0, 0, 10});
        rail = MakePath("Rail", root->transform(), start, end);
        start->Paths = {Engine::Ref<TrackPath>(rail)};
        end->Paths = {Engine::Ref<TrackPath>(rail)};
        trackPiece->AnchorPoints = {Engine::Ref<TrackAnchor>(start), Engine::Ref<TrackAnchor>(end)};
        startConnecting = root->AddComponent<ConnectingAnchor>();
        startConnecting->Set(nullptr, start);
        endConnecting = root->AddComponent<ConnectingAnchor>();
        endConnecting->Set(nullptr, end);

        middleStart = MakeAnchor("MiddleStart", nullptr, {0, 0, 0.05f});
        middleEnd = MakeAnchor("MiddleEnd", nullptr, {0, 0, 10});
        middle = MakePath("Middle", nullptr, middleStart, middleEnd);
        middleStart->Paths = {Engine::Ref<TrackPath>(middle)};
        middleEnd->Paths = {Engine::Ref<TrackPath>(middle)};
        neighbourAnchor = MakeAnchor("NeighbourAnchor", nullptr, {0, 0, 20});
        neighbour = MakePath("Neighbour", nullptr, neighbourAnchor, nullptr);
    }
    // Chooses for each end whether it is internal, joined to the middle piece, or external, joined
    // to other road pieces.
    void Sets(bool startInternal, bool endInternal) {
        grinding->SetAnchorSets({Engine::Ref<ConnectingAnchor>(startConnecting)}, {Engine::Ref<TrackAnchor>(start)},
                                startInternal, {Engine::Ref<ConnectingAnchor>(endConnecting)},
                                {Engine::Ref<TrackAnchor>(end)}, endInternal);
    }

    TrackPieceComponent::TrackPiece* trackPiece = nullptr;
    GrindingTrackPieceComponent* grinding = nullptr;
    TrackAnchor *start = nullptr, *end = nullptr, *middleStart = nullptr, *middleEnd = nullptr,
                *neighbourAnchor = nullptr;
    TrackPath *rail = nullptr, *middle = nullptr, *neighbour = nullptr;
    ConnectingAnchor *startConnecting = nullptr, *endConnecting = nullptr;
};

TEST_F(GrindingPieceTest, RemovingAPieceWithAnInternalStartUndoesOnlyItsExternalConnections) {
    Sets(true, false);
    EXPECT_EQ(grinding->ExternalConnectingAnchors()->front().get(), endConnecting);
    EXPECT_EQ(grinding->InternalTrackAnchors().size(), 1u);
    // The start is the one internal end, so distances are taken from z 0: 0.05 matches and 10 does
    // not. The middle's end touches the rail's end, but that end is external and is not
    // considered.
    grinding->StitchInternalConnectingAnchors({middleStart, middleEnd});
    EXPECT_TRUE(grinding->IsConnected());
    EXPECT_EQ(grinding->InternalConnectingPathIDs(), IDs{"Middle"}) << "only the anchor within 0.1";
    TrackPieceComponent::StitchTrackPaths(end, neighbourAnchor);  // the external side's neighbour
    ASSERT_EQ(rail->ConnectingPaths, (IDs{"Middle", "Neighbour"}));

    grinding->RemoveAllTrackPathsFromTrackPiece();
    EXPECT_EQ(rail->ConnectingPaths, IDs{"Middle"});
    EXPECT_TRUE(neighbour->ConnectingPaths.empty());
    EXPECT_EQ(middle->ConnectingPaths, IDs{"Rail"}) << "the internal connection survives";

    grinding->UnStitchInternalTrackAnchors();
    EXPECT_TRUE(rail->ConnectingPaths.empty());
    EXPECT_TRUE(middle->ConnectingPaths.empty());
    EXPECT_FALSE(grinding->IsConnected());
}

TEST_F(GrindingPieceTest, APieceInternalAtBothEndsKeepsTheIdsOfBothAndNeverUnstitchesExternally) {
    Sets(true, true);
    // With no external end the result is null, not an empty list, so it must be checked before
    // use.
    EXPECT_EQ(grinding->ExternalConnectingAnchors(), nullptr);
    EXPECT_EQ(grinding->InternalTrackAnchors().size(), 2u);
    // Lies 0.05 beyond the rail's end, within reach of the second internal set, as the middle's
    // start is of the first.
    auto* farAnchor = MakeAnchor("Far", nullptr, {0, 0, 10.05f});
    TrackPath* far = MakePath("Far", nullptr, farAnchor, nullptr);
    farAnchor->Paths = {Engine::Ref<TrackPath>(far)};
    grinding->StitchInternalConnectingAnchors({middleStart, farAnchor});
    EXPECT_EQ(grinding->InternalConnectingPathIDs(), (IDs{"Middle", "Far"}));
    // There is no external set to undo, so both connections stay until the internal unstitching
    // below.
    grinding->RemoveAllTrackPathsFromTrackPiece();
    EXPECT_EQ(rail->ConnectingPaths, (IDs{"Middle", "Far"}));
    grinding->UnStitchInternalTrackAnchors();
    EXPECT_TRUE(far->ConnectingPaths.empty()) << "the start set's ids were kept, so both go";
    EXPECT_TRUE(middle->ConnectingPaths.empty());
}

TEST_F(GrindingPieceTest, TheExternalSetsAreLentToTheMiddlePieceAndTakenBack) {
    Sets(false, true);
    auto* middleRoot = Engine::GameObject::Create("MiddlePiece");
    auto* middlePiece = middleRoot->AddComponent<TrackPieceComponent>();
    auto* middleTrack = middleRoot->AddComponent<TrackPieceComponent::TrackPiece>();
    // The middle piece needs its own track piece, because the lent track anchors are added to that
    // object's AnchorPoints while the connecting anchors go to the component's list.
    middlePiece->SetTrackPiece(middleTrack);
    grinding->SetSubstitutedAnchors(middlePiece);
    ASSERT_EQ(middlePiece->ConnectingAnchorList().size(), 1u);
    EXPECT_EQ(middlePiece->ConnectingAnchorList()[0].get(), startConnecting);
    EXPECT_EQ(middleTrack->AnchorPoints.size(), 1u);
    grinding->RemoveSubstitutedAnchors(middlePiece);
    EXPECT_TRUE(middlePiece->ConnectingAnchorList().empty());
    EXPECT_TRUE(middleTrack->AnchorPoints.empty());

    // Emptied first to show that the grinding piece keeps the anchors given in Sets. Each
    // restoring call puts back its own end, internal or not: 1 + 1 = 2.
    trackPiece->AnchorPoints.clear();
    grinding->RestoreOriginalStartAnchors();
    grinding->RestoreOriginalEndAnchors();
    EXPECT_EQ(trackPiece->AnchorPoints.size(), 2u);
}

}  // namespace
