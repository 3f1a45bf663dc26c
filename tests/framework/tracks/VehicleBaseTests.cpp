/*
 * Tests how a vehicle moves along connected paths: carrying distance over from one path to the
 * next, stopping, reversing, choosing a branch and looking ahead. The fixture builds a straight
 * chain on the x axis, so a world x minus the path's start gives the expected distance on that
 * path. A test places the car, moves it by signed distances and compares path, distance and
 * position, which can differ when the distance lies outside the path. Moving may use up queued ids
 * or turn a switch, while looking ahead must leave both as they were.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;
using TrackTesting::ProbeTrackPath;
using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

// Opens protected state of the vehicle to the tests: the path remembered from the previous move,
// and the flag that keeps a reversing car from leaving through the entry end.
class ProbeVehicle : public VehicleBase {
public:
    TrackPath* PreviousPath() const { return m_PreviousMoveByTrackPath.get(); }
    void SetForceStopBackwards(bool value) { m_ForceStopBackwards = value; }
};

// A chain along x: P (0..10), Q (10..13), R (13..23), each leading on and back.
class VehicleBaseTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        p = MakeStraight("P", {0, 0, 0}, {10, 0, 0}, 10, {"Q"});
        q = MakeStraight("Q", {10, 0, 0}, {13, 0, 0}, 3, {"R", "P"});
        r = MakeStraight("R", {13, 0, 0}, {23, 0, 0}, 10, {"Q"});
        Engine::GameObject* go = Engine::GameObject::Create("Car");
        // The car faces +x, the direction in which P, Q and R run from start to end.
        go->transform()->SetPositionAndRotation({0, 0, 0}, Engine::Quaternion::LookRotation({1, 0, 0}));
        car = go->AddComponent<ProbeVehicle>();
        car->OnCurrentTrackUpdated.Add({this, [this] { ++pathUpdates; }});
    }
    // The counter is cleared after InitPosition, so pathUpdates counts only the changes caused by
    // later moves and not the placing itself.
    void Place(TrackPath* path, Vector3 at) {
        car->InitPosition(path, at);
        pathUpdates = 0;
    }
    Vector3 Position() const { return car->transform()->position(); }
    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    ProbeTrackPath *p = nullptr, *q = nullptr, *r = nullptr;
    ProbeVehicle* car = nullptr;
    int pathUpdates = 0;
};

TEST_F(VehicleBaseTest, TinyMovesChangeNothing) {
    Place(p, {8, 0, 0});
    // Brings the travelled total to 1 first. Placing the car on Q does not clear it, so the loop
    // can tell an untouched total from one that was reset or increased.
    car->MoveBy(1.0f);
    Place(q, {10.9f, 0, 0});
    for (float d : {0.00001f, -0.00001f}) {
        EXPECT_FALSE(car->MoveBy(d));
        EXPECT_EQ(car->PreviousPath(), q);
        EXPECT_NEAR(car->CurrentDistance(), 0.9f, 1e-4f);
        EXPECT_FLOAT_EQ(car->TraveledDistance(), 1.0f);
    }
}

TEST_F(VehicleBaseTest, TheOvershootCarriesOnWithOnePathChangePerMove) {
    Place(p, {8, 0, 0});
    EXPECT_NEAR(car->CurrentDistance(), 8.0f, 1e-4f);
    EXPECT_TRUE(car->IsTowardEnd());
    ExpectNear(car->transform()->forward(), {1, 0, 0});
    // 8 + 12 = 20 passes the end of P by 10. Q is only 3 long, but a move changes path once at
    // most, so the car keeps distance 10 on Q while its position is held at Q's end, x = 13.
    EXPECT_TRUE(car->MoveBy(12.0f));
    EXPECT_EQ(car->CurrentTrackPath(), q);
    EXPECT_NEAR(car->CurrentDistance(), 10.0f, 1e-4f);
    ExpectNear(Position(), {13, 0, 0});
    // The kept distance is settled now: 10 + 1 - 3 = 8 on R, which is x = 13 + 8 = 21.
    EXPECT_TRUE(car->MoveBy(1.0f));
    EXPECT_EQ(car->CurrentTrackPath(), r);
    EXPECT_NEAR(car->CurrentDistance(), 8.0f, 1e-4f);
    ExpectNear(Position(), {21, 0, 0});
    EXPECT_EQ(pathUpdates, 2);
    EXPECT_FLOAT_EQ(car->TraveledDistance(), 13.0f);
    // Exactly at the far end: a path change with no overshoot.
    Place(p, {8, 0, 0});
    EXPECT_TRUE(car->MoveBy(2.0f));
    EXPECT_EQ(car->CurrentTrackPath(), q);
    EXPECT_NEAR(car->CurrentDistance(), 0.0f, 1e-4f);
}

TEST_F(VehicleBaseTest, RunningOffTheLastPathEndsTheTrack) {
    r->ConnectingPaths.clear();
    Place(r, {20, 0, 0});
    // The car is at 7 on R, and 7 + 5 = 12 exceeds its length of 10. With no successor the path
    // becomes null and the car stays at x = 20 instead of being moved to the end at 23. Losing the
    // path counts as one update; moving without a path adds none.
    EXPECT_FALSE(car->MoveBy(5.0f));
    EXPECT_EQ(car->CurrentTrackPath(), nullptr);
    EXPECT_TRUE(car->IsTrackCompleted());
    EXPECT_EQ(pathUpdates, 1);
    ExpectNear(Position(), {20, 0, 0});
    EXPECT_FALSE(car->MoveBy(1.0f));
    EXPECT_EQ(pathUpdates, 1);
}

TEST_F(VehicleBaseTest, BehindTheEntryEndAForwardCarWaitsAndABackwardCarChangesPath) {
    Place(q, {10.9f, 0, 0});
    // 0.9 - 3 = -2.1 is kept as a negative distance while the position stops at Q's start. The
    // next move of 2.5 therefore yields only 0.4.
    EXPECT_TRUE(car->MoveBy(-3.0f));
    EXPECT_EQ(car->CurrentTrackPath(), q);
    EXPECT_NEAR(car->CurrentDistance(), -2.1f, 1e-4f);
    ExpectNear(Position(), {10, 0, 0});
    car->MoveBy(2.5f);
    EXPECT_NEAR(car->CurrentDistance(), 0.4f, 1e-4f) << "the distance is paid back first";

    car->SetForceStopBackwards(true);
    car->SetIsGoingBackwards(true);
    car->MoveBy(-1.0f);
    EXPECT_EQ(car->CurrentTrackPath(), q) << "forced to stop at the entry end";
    car->SetForceStopBackwards(false);
    Place(q, {10.9f, 0, 0});
    // Going backwards, the same -2.1 leads onto P, counted from its far end: 10 - 2.1 = 7.9. The
    // car still points toward the end of P, as reversing does not turn it round.
    EXPECT_TRUE(car->MoveBy(-3.0f));
    EXPECT_EQ(car->CurrentTrackPath(), p);
    EXPECT_NEAR(car->CurrentDistance(), 7.9f, 1e-4f) << "N + d";
    EXPECT_TRUE(car->IsTowardEnd());
    ExpectNear(Position(), {7.9f, 0, 0});
}

TEST_F(VehicleBaseTest, TheDestinationQueueOverridesTheChoiceAndTheLookAtOnlyPeeks) {
    TrackAnchor* forkEnd = nullptr;
    ProbeTrackPath* side = MakeStraight("Side", {10, 0, 0}, {10, 0, 10}, 10, {}, nullptr, &forkEnd);
    p->ConnectingPaths = {"Q", "Side"};
    Place(p, {8, 0, 0});
    // Setting the queue puts the current path's id in front, whereas adding to it, as done below,
    // appends the given ids alone.
    car->SetDestinationPathIds({"Side", "Nowhere"});
    EXPECT_EQ(car->DestinationPathIds(), (std::vector<std::string>{"P", "Side", "Nowhere"}));
    car->ClearDestinationPathIds();
    car->AddDestinationPathIds({"Side", "Nowhere"});
    car->LookAtDistance = 3.0f;
    car->MoveBy(1.0f);  // the look-at point lies past the end of P
    EXPECT_EQ(car->DestinationPathIds().size(), 2u) << "the look-at does not take the queued id";
    {
        SCOPED_TRACE("it faces into Side");
        // The car is at x = 9 with 1 unit left on P, so looking 3 ahead ends 2 units into Side, at
        // (10, 0, 2). The direction from the car is (1, 0, 2).
        ExpectNear(car->transform()->forward(), Vector3(1, 0, 2).normalized(), 1e-2f);
    }
    car->MoveBy(2.0f);
    EXPECT_EQ(car->CurrentTrackPath(), side);
    car->MoveBy(10.0f);
    EXPECT_EQ(car->CurrentTrackPath(), nullptr) << "an unknown id is used up, then the search finds nothing";
    EXPECT_TRUE(car->DestinationPathIds().empty());
}

TEST_F(VehicleBaseTest, TheLookAtNeverTurnsASwitch) {
    TrackAnchor* fork = MakeAnchor("Fork", {13, 0, 0}, {-1, 0, 0}, {}, true);
    ProbeTrackPath* up = MakeStraight("Up", {13, 0, 0}, {13, 0, 10}, 10, {});
    ProbeTrackPath* down = MakeStraight("Down", {13, 0, 0}, {13, 0, -10}, 10, {});
    // Both branches must share the one fork as their start, and the fork must list both, or there
    // would be nothing to switch between. The cache is cleared because StartAnchor has just been
    // replaced.
    for (ProbeTrackPath* branch : {up, down}) {
        branch->StartAnchor = fork;
        branch->ClearAnchorCache();
        fork->Paths.emplace_back(branch);
    }
    fork->Awake();  // count the two branches in the cycle
    q->ConnectingPaths = {"Up", "Down"};
    Place(q, {10.5f, 0, 0});
    car->LookAtDistance = 5.0f;
    for (int i = 0; i < 4; ++i) car->MoveBy(0.5f);
    EXPECT_EQ(fork->CurrentPathIndex(), 0) << "four look-ats across the end, no turn";
    // Four moves of 0.5 took the car from 10.5 to 12.5, still on Q. This one crosses x = 13,
    // enters Up, the branch at index 0, and only then leaves the switch at index 1.
    car->MoveBy(1.0f);
    EXPECT_EQ(car->CurrentTrackPath(), up);
    EXPECT_EQ(fork->CurrentPathIndex(), 1);
}

TEST_F(VehicleBaseTest, LookingAheadAlongAndOffTheTrack) {
    r->ConnectingPaths.clear();
    Place(p, {8, 0, 0});
    TrackPath* on = nullptr;
    ExpectNear(car->GetAheadPosition(1.0f, on), {9, 0, 0});
    EXPECT_EQ(on, p);
    // From x = 8 the 6 units split into 2 on P, 3 on Q and 1 on R, so a look ahead can cross
    // several paths, unlike a move.
    ExpectNear(car->GetAheadPosition(6.0f, on), {14, 0, 0});
    EXPECT_EQ(on, r);
    EXPECT_FALSE(car->HasReachedLookAtEndOfPath());
    ExpectNear(car->GetAheadPosition(50.0f, on), {23, 0, 0});
    EXPECT_EQ(on, r);
    EXPECT_TRUE(car->HasReachedLookAtEndOfPath());
    // 8 - 9 = -1 lies before P, and P names only Q. Looking back past the track gives a NaN
    // position and a null path, whereas looking too far forward is held at the last end, so
    // callers must check the path before using the position.
    const Vector3 behind = car->GetAheadPosition(-9.0f, on);
    EXPECT_TRUE(std::isnan(behind.x)) << "no path behind P";
    EXPECT_EQ(on, nullptr);
    Vector3 direction;
    ExpectNear(car->GetCurrentTrackPathEnd(direction), {10, 0, 0});
    ExpectNear(direction, {1, 0, 0});
}

TEST_F(VehicleBaseTest, PathsWithoutLengthArePassedWithoutNaN) {
    // Dividing a distance by a zero length would give infinity or NaN. The car reaches Q with 1
    // unit over and leaves it for R on the next move, with position and distance still finite.
    q->SetLength(0.0f);
    Place(p, {8, 0, 0});
    car->MoveBy(3.0f);
    EXPECT_EQ(car->CurrentTrackPath(), q);
    car->MoveBy(1.0f);
    EXPECT_EQ(car->CurrentTrackPath(), r);
    EXPECT_FALSE(std::isnan(Position().x));
    EXPECT_FALSE(std::isnan(car->CurrentDistance()));
}

TEST_F(VehicleBaseTest, AnAlternateTakesOverTheConnections) {
    ProbeTrackPath* wide = MakeStraight("Wide", {0, 0, 1}, {10, 0, 1}, 10, {});
    p->AlternatePaths().push_back({"Wide", wide});
    Place(p, {8, 0, 0});
    // Wide starts with no connections and receives P's, so the car can still go on to Q. Its
    // distance of 8 carries over to the new path.
    car->UseAlternatePath("Wide");
    EXPECT_EQ(car->CurrentTrackPath(), wide);
    EXPECT_EQ(wide->ConnectingPaths, (std::vector<std::string>{"Q"}));
    EXPECT_NEAR(car->CurrentDistance(), 8.0f, 1e-4f);
}

}  // namespace
