/*
 * Drives cars along the lanes of booster, drift zone and speed bump pieces and checks which
 * attached events take effect. A car is a VehicleComponent and a TRVehicleBase follower on one
 * object; the follower moves in short steps and triggers the events it passes. Results are read
 * from the car's own controllers, or from a handler on the game event dispatcher. Since a piece
 * carries copies of its events on its lanes, the exact counts also show that a car sets off the
 * copies on its own lane alone.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "game/racing/VehicleRacingEvents.h"
#include "game/tracks/events/TRTrackAttachedEvent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventController;

class TrackEventPieceTest : public RoadPieceTest {
protected:
    // The dispatcher is reached through static calls, so a handler would outlast its test. The
    // drift test's handler writes to a local vector by reference and must not be called after that
    // test.
    void TearDown() override {
        Tamsel::Racing::Utilities::GameEventDispatcher::ClearAllHandlers();
        RoadPieceTest::TearDown();
    }
    /// A car on a lane at its start, driving toward its end.
    static TRVehicleBase* DriveOn(TrackPath* lane, const std::string& name) {
        const Vector3 start = lane->GetPointOnPath(0.0f);
        const Vector3 ahead = lane->GetPointOnPath(0.1f);
        Engine::GameObject* go = Engine::GameObject::Create(name);
        // InitPosition is given just a lane and a point, so the heading has to be in the transform
        // beforehand. The point at ratio 0.1 supplies the direction toward the lane's end.
        go->transform()->SetPositionAndRotation(start, Engine::Quaternion::LookRotation(ahead - start));
        auto* car = go->AddComponent<VehicleComponent>();
        car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
        auto* follower = go->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        follower->SetTriggerTrackAttachedEvents(true);
        follower->InitPosition(lane, start);
        return follower;
    }
    static void DriveThrough(TRVehicleBase* follower, TrackPath* lane) {
        // The loop normally ends when the car leaves the lane; the cap of 40 steps, 12 units in
        // total, stops a car that stays on it from hanging the test.
        for (int i = 0; i < 40 && follower->CurrentTrackPath() == lane; ++i) follower->MoveBy(0.3f);
    }
};

TEST_F(TrackEventPieceTest, ABoosterBoostsACarOnEachLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Booster");
    ASSERT_NE(piece, nullptr);
    // The authored event stands on every lane, each registered once.
    EXPECT_EQ(piece->TrackAttachedEvents().size(), 3u);
    EXPECT_EQ(TrackAttachedEventController::Instance()->Count(), 3);
    for (TrackPath* lane : {LaneA(piece), LaneB(piece), LaneC(piece)}) {
        SCOPED_TRACE(lane->gameObject()->name());
        TRVehicleBase* car = DriveOn(lane, "Car");
        DriveThrough(car, lane);
        // A single boost of 3.0 shows that the copies on the other two lanes stayed quiet.
        EXPECT_EQ(car->GetVehicleComponent()->m_VehicleTrackPieceAnimationController.TrackBoosts(), std::vector{3.0f});
        EXPECT_EQ(car->GetVehicleComponent()->m_VehicleStatsHandler.Modifiers().size(), 1u);
        // The car goes before the next lane is tried, so each pass starts with a fresh car that
        // has no boosts or modifiers.
        Engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(TrackEventPieceTest, ACarDrivingAPieceBackwardsPassesItsEventsUnfired) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Booster");
    TrackPath* lane = LaneA(piece);
    const Vector3 end = lane->GetPointOnPath(1.0f);
    // Built by hand because DriveOn starts at ratio 0 facing the end. Triggering is switched on
    // all the same, so the empty boost list comes from the direction of travel and not from a
    // follower that ignores events.
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    go->transform()->SetPositionAndRotation(end, Engine::Quaternion::LookRotation(lane->GetPointOnPath(0.9f) - end));
    auto* car = go->AddComponent<VehicleComponent>();
    auto* follower = go->AddComponent<TRVehicleBase>();
    follower->SetVehicleComponent(car);
    follower->SetTriggerTrackAttachedEvents(true);
    follower->InitPosition(lane, end);
    DriveThrough(follower, lane);
    EXPECT_TRUE(car->m_VehicleTrackPieceAnimationController.TrackBoosts().empty());
}

TEST_F(TrackEventPieceTest, ADriftZoneTakesTheCarInAndOutOnItsLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_DriftZone");
    auto* zone = piece->gameObject()->GetComponent<TrackEventRatioComponent>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->ZoneEnteredEvents().size(), 3u);
    std::vector<VehicleDriftEvent::eVehicleDriftEvent> drifts;
    // Registered before the car moves, since entries and exits are recorded as they are
    // dispatched. The handler does not filter by lane, so a copy firing on another lane would add
    // entries and break the comparison below.
    Tamsel::Racing::Utilities::GameEventDispatcher::AddEventHandler<VehicleDriftEvent>(
        {this, [&](VehicleDriftEvent& e) { drifts.push_back(e.m_VehicleDriftEvent); }});
    TRVehicleBase* car = DriveOn(LaneB(piece), "Car");
    DriveThrough(car, LaneB(piece));
    EXPECT_EQ(drifts, (std::vector{VehicleDriftEvent::eVehicleDriftEvent::ENTERED,
                                   VehicleDriftEvent::eVehicleDriftEvent::EXITED}));
    EXPECT_FALSE(zone->IsVehicleInZone(car->GetVehicleComponent()));
}

TEST_F(TrackEventPieceTest, EndEventsAndSequencesFollowTheirLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_SpeedBump");
    for (const auto& e : piece->TrackAttachedEvents()) {
        // Events without an end partner are complete in themselves. For the others the pair must
        // share a path and point at each other; an end left on another lane would not be passed by
        // the car that met the start.
        if (e->EndTrackAttachedEvent() == nullptr) continue;
        EXPECT_EQ(e->EndTrackAttachedEvent()->TrackPath(), e->TrackPath());
        EXPECT_EQ(e->EndTrackAttachedEvent()->StartTrackAttachedEvent(), e.get());
    }
    TRVehicleBase* car = DriveOn(LaneC(piece), "Car");
    DriveThrough(car, LaneC(piece));
    // The bump's modifier went at its end; the exit modifier stays.
    EXPECT_EQ(car->GetVehicleComponent()->m_VehicleStatsHandler.Modifiers().size(), 1u);
    EXPECT_FALSE(car->GetVehicleComponent()->m_VehicleTransformAnimator.IsSpeedBumpSequencePlaying());
}

}  // namespace
