/*
 * Checks route search, distance search, autopilot slowing and trigger detection. Search tests
 * build a graph of straight paths, register named points with the manager and compare the ids it
 * returns with expected routes or with a separate breadth-first search. The zone tests call the
 * gate and step methods directly, with no frames between. The detector tests move cars into
 * trigger volumes and run a frame after each move, because the physics world notices entries and
 * exits there, and then read what the callbacks recorded.
 */
#include <map>
#include <queue>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "framework/tracks/navigation/AutoPilotZone.h"
#include "framework/tracks/navigation/NavigationManager.h"
#include "framework/tracks/navigation/PlayerDetector.h"
#include "framework/tracks/vehicle/PlayerManager.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Navigation::NavigationManager;
using Tamsel::Gameplay::Tracks::Navigation::PointOfInterest;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;
using TrackTesting::TrackPath;

class NavigationTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Navigation");
        manager = go->AddComponent<NavigationManager>();
        // Each test lists its own points instead of having them collected, and one-frame mode runs
        // a search to its end inside the call, so the tests can read the result on the next line.
        manager->AutoFillPointOfInterestList = false;
        manager->SetIsOneFrameMode(true);
    }

    /// A straight path from a to b (its length is the distance) with the ids
    /// of the paths leaving its end.
    TrackPath* Link(const std::string& id, Vector3 a, Vector3 b, std::vector<std::string> next) {
        TrackPath* path = MakeStraight(id, a, b, Vector3::Distance(a, b), std::move(next));
        // Kept by id for the reference search and for clean-up between rounds. The ids in next may
        // name paths that are made later, as long as they exist when a search starts.
        graph[id] = {path, {}};
        return path;
    }
    /// Junction k of a track that runs along z, 10 apart.
    static Vector3 J(int k) { return {0, 0, 10.0f * static_cast<float>(k)}; }
    /// A point beside the middle of junctions k and k + 1.
    static Vector3 Side(int k, float x) { return {x, 0, 10.0f * static_cast<float>(k) + 5.0f}; }

    PointOfInterest* Point(const std::string& name, TrackPath* path) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* point = go->AddComponent<PointOfInterest>();
        // A search asks for the name of the point's object; the point itself says which path that
        // target lies on.
        point->Path = path;
        manager->PointsOfInterest.emplace_back(point);
        return point;
    }

    VehicleBase* Car(TrackPath* path) {
        Engine::GameObject* go = Engine::GameObject::Create("Car");
        auto* car = go->AddComponent<VehicleBase>();
        // The car stands at ratio 0, so the whole of its path still lies ahead of it.
        car->InitPosition(path, path->GetPointOnPath(0.0f));
        return car;
    }

    /// Breadth-first search over unit steps: each path costs ceil(length)
    /// steps; returns the ids entered after the start, shortest first found.
    std::vector<std::string> BreadthFirstRoute(const std::string& start, const std::string& target) {
        // One branch of the search: the path it is on, the unit steps left on that path, and the
        // ids entered so far, without the start.
        struct Node {
            std::string id;
            int remaining;
            std::vector<std::string> route;
        };
        std::queue<Node> open;
        open.push({start, static_cast<int>(std::ceil(graph[start].path->Length())), {}});
        while (!open.empty()) {
            Node node = open.front();
            open.pop();
            // The target counts as soon as its node leaves the queue, before its own length is
            // walked. The start is excluded, so a found route has at least one id.
            if (node.id == target && node.id != start) return node.route;
            // A branch returns to the end of the queue until its steps are used up. As branches
            // take turns, a path of length 5.1 costs 6 turns, and the branch with the fewest steps
            // in total arrives first.
            if (--node.remaining > 0) {
                open.push(node);
                continue;
            }
            for (const std::string& next : graph[node.id].path->ConnectingPaths) {
                // Skipping ids already in the route ends loops. The start is not in the route, so
                // a loop can enter it once more, after which it is blocked too.
                if (std::find(node.route.begin(), node.route.end(), next) != node.route.end()) continue;
                std::vector<std::string> route = node.route;
                route.push_back(next);
                open.push({next, static_cast<int>(std::ceil(graph[next].path->Length())), route});
            }
        }
        return {};
    }

    struct Entry {
        TrackPath* path = nullptr;
        std::vector<std::string> unused;
    };
    std::map<std::string, Entry> graph;
    NavigationManager* manager = nullptr;
};

TEST_F(NavigationTest, ShorterBranchWinsAndEqualBranchesGoToTheEarlierProbe) {
    struct Case {
        // Sideways offsets of the middle point of each branch. With an offset of 5 a branch is 2 ×
        // √50 = 14.14 long, with −2 it is 2 × √29 = 10.77.
        float upperSide, lowerSide;
        std::vector<std::string> expected;
    };
    // Each branch is a detour of two straight paths; a wider detour is longer.
    const Case cases[] = {{5, -2, {"Lower", "LowerB", "Goal"}},
                          {2, -5, {"Upper", "UpperB", "Goal"}},
                          {3, -3, {"Upper", "UpperB", "Goal"}}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(round);
        const std::string r = std::to_string(round++);
        // Upper is listed first, which settles the third case, where both branches are 2 × √34 =
        // 11.66 long.
        TrackPath* start = Link("Start" + r, J(0), J(1), {"Upper" + r, "Lower" + r});
        Link("Upper" + r, J(1), Side(1, c.upperSide), {"UpperB" + r});
        Link("UpperB" + r, Side(1, c.upperSide), J(2), {"Goal" + r});
        Link("Lower" + r, J(1), Side(1, c.lowerSide), {"LowerB" + r});
        Link("LowerB" + r, Side(1, c.lowerSide), J(2), {"Goal" + r});
        TrackPath* goal = Link("Goal" + r, J(2), J(3), {});
        Point("Finish" + r, goal);
        VehicleBase* car = Car(start);
        ASSERT_TRUE(manager->SearchBestPath("Finish" + r, car));
        std::vector<std::string> expected;
        for (const std::string& id : c.expected) expected.push_back(id + r);
        // The route leaves out the path the car is on and ends with the path of the target.
        EXPECT_EQ(manager->DestinationPathIds(), expected);
        // The car's queue starts with the path it is on, then the route.
        std::vector<std::string> queued{"Start" + r};
        queued.insert(queued.end(), expected.begin(), expected.end());
        EXPECT_EQ(car->DestinationPathIds(), queued);
        EXPECT_TRUE(manager->ActiveProbes().empty());
        // The paths are destroyed at once and the map is emptied, so the next round starts with a
        // graph of its own.
        for (auto& [id, entry] : graph) Engine::Object::DestroyImmediate(entry.path->gameObject());
        graph.clear();
    }
}

TEST_F(NavigationTest, UnreachableOrUnknownTargetsFailWithoutLooping) {
    // A loop back onto the start and a dead-end spur; the goal is on an island.
    TrackPath* start = Link("Start", J(0), J(1), {"Loop", "Spur"});
    // Loop ends where Start begins, so a search that kept following it would not come to an end.
    Link("Loop", J(1), J(0), {"Start"});
    Link("Spur", J(1), J(2), {});
    TrackPath* island = Link("Island", {50, 0, 0}, {50, 0, 4}, {});
    Point("Island", island);
    Point("Here", start);
    VehicleBase* car = Car(start);
    EXPECT_FALSE(manager->SearchBestPath("Island", car));
    // A failed search has to leave neither the found flag nor any probes behind, since the same
    // manager searches again below.
    EXPECT_FALSE(manager->HasFoundBestRoute);
    EXPECT_TRUE(manager->ActiveProbes().empty());
    EXPECT_FALSE(manager->SearchBestPath("Nowhere", car));
    // With two names given, one unknown name is enough for the search to fail.
    EXPECT_FALSE(manager->SearchBestPath("Island", "Nowhere", car));
    // A point on the car's own path is found at the first step, with no route.
    EXPECT_TRUE(manager->SearchBestPath("Here", car));
    EXPECT_TRUE(manager->DestinationPathIds().empty());
}

TEST_F(NavigationTest, RouteThroughEightForksMatchesBreadthFirstSearch) {
    // Eight forks in a row; every third fork has its shorter detour on the other side.
    TrackPath* start = Link("Start", J(0), J(1), {"A0", "B0"});
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k), m = std::to_string(k + 1);
        // Both branches of a fork lead to both branches of the next one, which makes 2 to the
        // power of 8 = 256 routes; the last fork leads to Goal.
        const std::vector<std::string> next =
            k + 1 < 8 ? std::vector<std::string>{"A" + m, "B" + m} : std::vector<std::string>{"Goal"};
        // Forks 0, 3 and 6 favour B: its offset of 1 gives halves of √26 = 5.10, or 6 steps each,
        // against √50 = 7.07, or 8 steps, for A. The other forks favour A in the same way.
        const float a = (k % 3 == 0) ? 5.0f : 1.0f;
        const float b = (k % 3 == 0) ? -1.0f : -5.0f;
        Link("A" + n, J(k + 1), Side(k + 1, a), {"A" + n + "b"});
        Link("A" + n + "b", Side(k + 1, a), J(k + 2), next);
        Link("B" + n, J(k + 1), Side(k + 1, b), {"B" + n + "b"});
        Link("B" + n + "b", Side(k + 1, b), J(k + 2), next);
    }
    TrackPath* goal = Link("Goal", J(9), J(10), {});
    Point("End", goal);
    VehicleBase* car = Car(start);
    ASSERT_TRUE(manager->SearchBestPath("End", car));
    EXPECT_EQ(manager->DestinationPathIds(), BreadthFirstRoute("Start", "Goal"));
    // Eight forks of two paths each plus Goal make 17 ids, so fork k begins at index 2k: B0 at 0,
    // A1 at 2.
    ASSERT_EQ(manager->DestinationPathIds().size(), 17u);
    EXPECT_EQ(manager->DestinationPathIds()[0], "B0");
    EXPECT_EQ(manager->DestinationPathIds()[2], "A1");
}

TEST_F(NavigationTest, DistanceSearchReportsThePointAheadOnThePlannedRoute) {
    TrackPath* start = Link("Start", J(0), J(1), {"Left", "Right"});
    // Left is 5.83 long and so would also reach 15 units, but 5 units along it x is about 2.6. The
    // check on x therefore tells the two branches apart.
    Link("Left", J(1), Side(1, 3), {});
    Link("Right", J(1), J(3), {});
    VehicleBase* car = Car(start);
    car->SetDestinationPathIdList({"Right"});
    std::vector<Vector3> found;
    manager->OnPointOnTrackFound = [&](Vector3 p) { found.push_back(p); };
    ASSERT_TRUE(manager->FindPositionFromVehicle(car, 15));
    ASSERT_EQ(found.size(), 1u);
    // On the planned straight branch, 15 along the road, within one step.
    EXPECT_NEAR(found[0].x, 0.0f, 1e-3f);
    // Start covers the first 10 units and Right the next 5, which ends at z = 15.
    EXPECT_NEAR(found[0].z, 15.0f, 0.25f);
    // A distance of 0 answers at the first step.
    found.clear();
    ASSERT_TRUE(manager->FindPositionFromVehicle(car, 0));
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace

namespace {

using Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotGateName;
using Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotZone;
using Tamsel::Gameplay::Tracks::Vehicle::Player;

class AutoPilotZoneTest : public TrackTesting::TrackTest {};

TEST_F(AutoPilotZoneTest, HalfSpeedEntrySlowsToTheSlowRatioThenStopsAtTheLine) {
    auto* zone = Engine::GameObject::Create("Zone")->AddComponent<AutoPilotZone>();
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    // The car is kept inactive and the test steps the zone by hand, so the elapsed times below are
    // exact.
    go->SetActive(false);
    auto* player = go->AddComponent<Player>();
    player->CurrentVelocity = 0.5f * player->MaxForwardVelocity;
    int hits = 0;
    zone->OnPlayerHitSlowGate = [&] { ++hits; };
    zone->OnSlowGateEnter(AutoPilotGateName::Gate1, player, {0, 0, 1});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(zone->EnterFromGate(), AutoPilotGateName::Gate1);
    EXPECT_FLOAT_EQ(zone->StartVelocityRatio, 0.5f);
    // Slowing runs from the entry ratio 0.5 down to 0.2 over 0.8 s. After 20 × 0.02 = 0.4 s it has
    // lost half of 0.3, which leaves 0.35.
    for (int i = 0; i < 20; ++i) zone->FixedStep(0.02f);  // 0.4 s: half way
    EXPECT_NEAR(player->TargetVelocityRatio(), 0.35f, 1e-4f);
    EXPECT_TRUE(player->IsAutoPilotOn);
    // 45 steps make 0.9 s, past the end of the slowing, so the ratio has to stay at 0.2 and not
    // run below it.
    for (int i = 0; i < 25; ++i) zone->FixedStep(0.02f);
    EXPECT_FALSE(zone->SlowDownTrain);
    EXPECT_NEAR(zone->CurrentVelocityRatio(), 0.2f, 1e-4f);
    Player* arrived = nullptr;
    zone->OnPlayerArrived = [&](Player* p) { arrived = p; };
    // Stopping reports the player to the callback, sets the velocity to 0 and ends the autopilot,
    // so the callback has to be in place before.
    zone->StopPlayer(player);
    EXPECT_EQ(arrived, player);
    EXPECT_EQ(player->CurrentVelocity, 0.0f);
    EXPECT_FALSE(player->IsAutoPilotOn);
}

TEST_F(AutoPilotZoneTest, DirectionCheckIgnoresACarFacingAgainstTheGate) {
    auto* zone = Engine::GameObject::Create("Zone")->AddComponent<AutoPilotZone>();
    zone->CheckDirection = true;
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    go->SetActive(false);
    go->transform()->setForward({0, 0, -1});
    auto* player = go->AddComponent<Player>();
    // The last argument is the direction of the gate. The car faces −z, against +z, so the entry
    // is dropped and the zone keeps its initial state.
    zone->OnSlowGateEnter(AutoPilotGateName::Gate2, player, {0, 0, 1});
    EXPECT_EQ(zone->EnterFromGate(), AutoPilotGateName::None);
    EXPECT_FALSE(zone->SlowDownTrain);
    // The same car and gate with the direction turned round: the two now agree, and the entry
    // starts the slowing.
    zone->OnSlowGateEnter(AutoPilotGateName::Gate2, player, {0, 0, -1});
    EXPECT_EQ(zone->EnterFromGate(), AutoPilotGateName::Gate2);
    EXPECT_TRUE(zone->SlowDownTrain);
}

}  // namespace

namespace {

using Tamsel::Gameplay::Tracks::Navigation::PlayerDetector;
using Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotStop;
using Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotZone;
using Tamsel::Gameplay::Tracks::Vehicle::Player;
using Tamsel::Gameplay::Tracks::Vehicle::PlayerManager;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

/// Cars and trigger volumes that meet in the physics world as they move.
class DetectorTest : public TrackTesting::TrackTest {
protected:
    // player is null for a car made without one; object and vehicle are set in either case.
    struct Car {
        Engine::GameObject* object;
        VehicleBase* vehicle;
        Player* player;
    };
    /// A car with a box collider; `withPlayer` puts the player on its own object.
    static Car MakeCar(const std::string& name, Vector3 position, bool withPlayer) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->setPosition(position);
        auto* vehicle = go->AddComponent<VehicleBase>();
        // The box reaches 1 unit ahead of and behind the car, and the box of a volume 0.5, so the
        // two meet within 1.5 units along z. A car waiting at −10 is well clear of a volume at 0.
        go->AddComponent<Engine::BoxCollider>()->setSize({1, 1, 2});
        Player* player = withPlayer ? go->AddComponent<Player>() : nullptr;
        if (player) player->SetVehicle(vehicle);
        return {go, vehicle, player};
    }
    template <typename T>
    static T* MakeVolume(const std::string& name, Vector3 position, Vector3 forward = {0, 0, 1}) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        // The rotation gives a volume its direction, which counts when a zone compares it with the
        // way a car faces.
        go->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward));
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->setSize({4, 2, 1});
        box->setIsTrigger(true);
        return go->AddComponent<T>();
    }
};

TEST_F(DetectorTest, TargetVehicleEntryReportsTheFirstPlayerAndExitReportsAnyPlayer) {
    auto* players = Engine::GameObject::Create("Players")->AddComponent<PlayerManager>();
    Car first = MakeCar("First", {0, 0, -10}, true);
    Car other = MakeCar("Other", {0, 0, -10}, true);
    players->Players = {first.player, other.player};
    auto* detector = MakeVolume<PlayerDetector>("Detector", {0, 0, 0});
    // With a target vehicle set, the entry of another car goes unreported; exits are not filtered
    // by it.
    detector->SetTargetVehicle(first.vehicle);
    std::vector<std::string> log;
    detector->OnPlayerEnter = [&](Player* p) { log.push_back("enter " + p->gameObject()->name()); };
    detector->OnPlayerExit = [&](Player* p) { log.push_back("exit " + p->gameObject()->name()); };
    // Runs once with both cars outside, so that the later moves happen against a settled starting
    // state.
    Frame();
    other.object->transform()->setPosition({0, 0, 0});
    Frame();
    other.object->transform()->setPosition({0, 0, 10});
    Frame();
    first.object->transform()->setPosition({0, 0, 0});
    Frame();
    // Other passes through first and is logged just on leaving, as it is not the target. First is
    // the target and is logged on entering.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Other", "enter First"}));
}

TEST_F(DetectorTest, ZoneSlowsACarThroughItsGateOnFixedStepsAndStopsItAtTheMatchingLine) {
    Car car = MakeCar("Car", {0, 0, -10}, true);
    car.player->CurrentVelocity = 0.5f * car.player->MaxForwardVelocity;
    Engine::GameObject* zoneObject = Engine::GameObject::Create("Zone");
    // The zone is activated after its four detectors are set, so that it starts with a complete
    // set of gates.
    zoneObject->SetActive(false);
    auto* zone = zoneObject->AddComponent<AutoPilotZone>();
    zone->SlowDetector1 = MakeVolume<PlayerDetector>("Slow1", {0, 0, 0});
    zone->SlowDetector2 = MakeVolume<PlayerDetector>("Slow2", {0, 0, 40}, {0, 0, -1});
    zone->StopDetector1 = MakeVolume<PlayerDetector>("Stop1", {0, 0, 20});
    zone->StopDetector2 = MakeVolume<PlayerDetector>("Stop2", {0, 0, 20}, {0, 0, -1});
    zone->CheckDirection = true;
    zoneObject->SetActive(true);
    Frame();
    // Slow gate and stop line start switched off; the slow gate has to be turned on before a car
    // can trigger it.
    EXPECT_FALSE(zone->SlowDetector1->gameObject()->activeSelf());
    EXPECT_FALSE(zone->StopDetector1->gameObject()->activeSelf());
    zone->ActivateSlowGate();
    int hits = 0;
    Player* arrived = nullptr;
    zone->OnPlayerHitSlowGate = [&] { ++hits; };
    zone->OnPlayerArrived = [&](Player* p) { arrived = p; };
    car.object->transform()->setPosition({0, 0, 0});
    Frame(0.02f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(zone->EnterFromGate(), Tamsel::Gameplay::Tracks::Navigation::AutoPilot::AutoPilotGateName::Gate1);
    EXPECT_TRUE(zone->StopDetector1->gameObject()->activeSelf());
    EXPECT_FALSE(zone->StopDetector2->gameObject()->activeSelf());
    EXPECT_FALSE(zone->SlowDetector2->gameObject()->activeSelf());
    // 0.4 s of frames, in steps of 0.02 s: half way from 0.5 to 0.2.
    Frames(4, 0.1f);
    // One fixed step changes the ratio by 0.3 × 0.02 / 0.8 = 0.0075. The tolerance of 0.02 leaves
    // room for a step more or less within the frames, which the hand-stepped test does not need.
    EXPECT_NEAR(car.player->TargetVelocityRatio(), 0.35f, 0.02f);
    EXPECT_TRUE(car.player->IsAutoPilotOn);
    car.object->transform()->setPosition({0, 0, 20});
    Frame(0.02f);
    EXPECT_EQ(arrived, car.player);
    EXPECT_EQ(car.player->CurrentVelocity, 0.0f);
    // The line is switched off again once the car has arrived.
    EXPECT_FALSE(zone->StopDetector1->gameObject()->activeSelf());
}

TEST_F(DetectorTest, StopLineHaltsTheEnteringCar) {
    Car car = MakeCar("Car", {0, 0, -10}, true);
    car.player->CurrentVelocity = 12.0f;
    // This stop works alone, with no zone or slow gate before it.
    auto* stop = MakeVolume<AutoPilotStop>("Stop", {0, 0, 0});
    Player* stopped = nullptr;
    stop->OnPlayerStop = [&](Player* p) { stopped = p; };
    Frame();
    car.object->transform()->setPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(stopped, car.player);
    EXPECT_EQ(car.player->CurrentVelocity, 0.0f);
    // The target ratio goes to 0 together with the velocity, so the car has no speed left to
    // return to.
    EXPECT_EQ(car.player->TargetVelocityRatio(), 0.0f);
}

}  // namespace
