/*
 * Each test puts cars on straight track paths, then either moves a car over events or calls an
 * effect component directly, and checks what reached the component and the car. An event sits at a
 * ratio along its path; when a car's move crosses it, it triggers the components attached to it. A
 * zone groups several events on one piece and keeps track of which cars are inside, so its
 * components hear one entry and one end per visit. The positions and ratios treat path a as ten
 * units long, so ratio 0.2 lies at x 2.
 */
#include <gtest/gtest.h>

#include "engine/content/DataAsset.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/tracks/events/AutopilotEventComponent.h"
#include "game/tracks/events/BoostTrackEventComponent.h"
#include "game/tracks/events/DriftZoneAttachedEventComponent.h"
#include "game/tracks/events/ForceLateralMovementEventComponent.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/events/SpeedBumpEventComponent.h"
#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"
#include "game/tracks/events/TrackEventRatioComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "tests/game/tracks/TrackEventTestScene.h"

namespace {

using namespace TrackEventTesting;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventController;

/// Counts the triggers and ends a component hears.
class CarEventTestCounter : public TrackAttachedEventComponent {
public:
    // The base class runs first, so the component still does its normal work and the count is only
    // an addition.
    void Trigger(VehicleBase* vehicle) override {
        TrackAttachedEventComponent::Trigger(vehicle);
        ++triggers;
    }
    // Keeps the event it is given, so a test can tell an end caused by an exit event from one that
    // came with no event at all.
    void OnEndTrackAttachedEventTriggered(TrackAttachedEvent* e, VehicleBase*) override {
        ++ends;
        lastEndEvent = e;
    }
    int triggers = 0;
    int ends = 0;
    // Null both before any end and after an end without an event, so a check for null needs a
    // check of ends beside it.
    TrackAttachedEvent* lastEndEvent = nullptr;
};

using CarTrackEventTest = TrackEventTest;

// The event at ratio 0.5 lies at x 5, and the car goes from 4 to 6 or from 6 to 4, so it crosses
// the event in all four cases. It fires only when exactly one of reversed and carTowardEnd is
// true.
TEST_F(CarTrackEventTest, AGameEventFiresOnlyInItsDirectionOfTravel) {
    struct Case {
        bool reversed;
        bool carTowardEnd;
        bool fires;
    };
    for (const Case& c :
         {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "reversed " << c.reversed << " toward end " << c.carTowardEnd);
        auto* counter = MakeEffect<CarEventTestCounter>();
        TRTrackAttachedEvent* e = MakeEvent("e", a, 0.5f, c.reversed, {counter});
        TestCar car = MakeCar("Car", a, {c.carTowardEnd ? 4.0f : 6.0f, 0, 0}, c.carTowardEnd);
        car.follower->MoveBy(2.0f);
        EXPECT_EQ(counter->triggers, c.fires ? 1 : 0);
        // The car and the event go at once, so the next case starts with only its own pair on path
        // a.
        Engine::Object::DestroyImmediate(car.car->gameObject());
        Engine::Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(CarTrackEventTest, AStepAcrossAPathEndFiresTheLeftPathsEventsByTheHalfTheCarStandsIn) {
    auto* nearEnd = MakeEffect<CarEventTestCounter>();
    auto* onB = MakeEffect<CarEventTestCounter>();
    auto* early = MakeEffect<CarEventTestCounter>();
    MakeEvent("nearEnd", a, 0.95f, false, {nearEnd});
    MakeEvent("onB", b, 0.01f, false, {onB});
    MakeEvent("early", a, 0.8f, false, {early});
    TestCar car = MakeCar("Car", a, {9.0f, 0, 0});
    // From x 9 the car goes to 10.2, which is 0.2 past the end of a. That crosses nearEnd at 9.5,
    // while early at 8 was already behind the car when it started.
    car.follower->MoveBy(1.2f);
    // An assertion that stops the test, because the counts below prove nothing if the car is still
    // on path a.
    ASSERT_EQ(car.follower->CurrentTrackPath(), b);
    EXPECT_EQ(nearEnd->triggers, 1);
    EXPECT_EQ(onB->triggers, 1);
    EXPECT_EQ(early->triggers, 0);
}

TEST_F(CarTrackEventTest, ADestroyedGameEventRunsTheWholeCleanUp) {
    TRTrackAttachedEvent* end = MakeEvent("end", a, 0.8f);
    TRTrackAttachedEvent* start = MakeEvent("start", a, 0.2f, false, {}, false);
    // The end event is linked before Init runs, and once both are done end's OnTriggered holds one
    // handler. It is gone again after start is destroyed, so it belonged to start.
    start->SetEndTrackAttachedEvent(end);
    start->Init();
    // Gives start a listener from outside, so its clean-up runs with a handler still attached.
    start->OnTriggered.Add({this, [](TrackAttachedEvent*, VehicleBase*) {}});
    auto* controller = TrackAttachedEventController::Instance();
    EXPECT_EQ(controller->Count(), 2);
    EXPECT_EQ(end->OnTriggered.Count(), 1u);
    // No clean-up is called by hand; destroying the object must by itself take start out of the
    // controller and its handler off end, while end stays registered.
    Engine::Object::DestroyImmediate(start->gameObject());
    EXPECT_EQ(controller->Count(), 1);
    EXPECT_EQ(end->OnTriggered.Count(), 0u);
}

// A zone on a piece over path A, entered at 0.2 and 0.6.
class TrackZoneTest : public TrackEventTest {
protected:
    // The events are left uninitialised because the zone's Initialize does that, and a test may
    // still change the lists before calling it. The counter hangs on the zone and not on the
    // events, so it counts entries into the zone rather than events crossed.
    void SetUp() override {
        TrackEventTest::SetUp();
        piece = MakePiece("Piece", {a});
        entryA = MakeEvent("entryA", a, 0.2f, false, {}, false);
        entryB = MakeEvent("entryB", a, 0.6f, false, {}, false);
        exit = MakeEvent("exit", a, 0.9f, false, {}, false);
        counter = MakeEffect<CarEventTestCounter>();
        zone = piece->gameObject()->AddComponent<TrackEventRatioComponent>();
        zone->SetTrackPiece(piece);
        zone->ZoneEnteredEvents() = {entryA, entryB};
        zone->ZoneExitedEvents() = {exit};
        zone->TrackAttachedEventComponents().emplace_back(counter);
    }
    // The zone lets go while its piece and events still exist; the base class takes the scene down
    // afterwards.
    void TearDown() override {
        zone->CleanUp();
        TrackEventTest::TearDown();
    }

    TrackPieceComponent* piece = nullptr;
    TRTrackAttachedEvent *entryA = nullptr, *entryB = nullptr, *exit = nullptr;
    CarEventTestCounter* counter = nullptr;
    TrackEventRatioComponent* zone = nullptr;
};

TEST_F(TrackZoneTest, AZoneTakesACarOnceAndLetsItGoAtTheExit) {
    zone->Initialize(nullptr);
    EXPECT_EQ(piece->TrackAttachedEvents().size(), 3u);  // the zone's events join the piece's, initialised
    // The range runs from the lowest entry ratio to the exit ratio; the second entry at 0.6 lies
    // between them and changes neither bound.
    EXPECT_FLOAT_EQ(zone->MinTrackRatio(), 0.2f);
    EXPECT_FLOAT_EQ(zone->MaxTrackRatio(), 0.9f);
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    car.follower->MoveBy(6.0f);  // over both entry events
    EXPECT_TRUE(zone->IsVehicleInZone(car.car));
    // The move from x 1 to 7 crosses entries at 2 and 6. The second finds the car already inside,
    // so there is still one trigger.
    EXPECT_EQ(counter->triggers, 1);
    // The car goes from 7 to 9.5 and so passes the exit at 9.
    car.follower->MoveBy(2.5f);  // over the exit
    EXPECT_FALSE(zone->IsVehicleInZone(car.car));
    EXPECT_EQ(counter->ends, 1);
    EXPECT_EQ(counter->lastEndEvent, exit);
}

TEST_F(TrackZoneTest, ADetachedCarLeavesTheZoneWithoutAnEvent) {
    zone->Initialize(nullptr);
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    // From x 1 to 3 the car crosses only the entry at 2, so it is inside and has met no exit when
    // it is detached.
    car.follower->MoveBy(2.0f);
    piece->TriggerVehicleDetachedEvents(car.car);
    EXPECT_FALSE(zone->IsVehicleInZone(car.car));
    // One counted end shows that the null event below was really passed on and is not just the
    // counter's starting value.
    EXPECT_EQ(counter->ends, 1);
    EXPECT_EQ(counter->lastEndEvent, nullptr);
}

TEST_F(TrackZoneTest, ACarAttachingInsideTheZoneRatiosIsTakenAndOneOutsideIsNot) {
    // No end events: the zone spans its events' ratios 0.2 to 0.6.
    zone->ZoneExitedEvents().clear();
    zone->Initialize(nullptr);
    // Neither car moves, so no event is crossed and only the position at attachment decides. Ratio
    // 0.4 is inside; 0.7 is outside only because the exit at 0.9 was taken off the list.
    TestCar inside = MakeCar("Inside", a, {4, 0, 0});
    TestCar outside = MakeCar("Outside", a, {7, 0, 0});
    piece->TriggerVehicleAttachedEvents(inside.car);
    piece->TriggerVehicleAttachedEvents(outside.car);
    EXPECT_TRUE(zone->IsVehicleInZone(inside.car));
    EXPECT_FALSE(zone->IsVehicleInZone(outside.car));
    EXPECT_EQ(counter->triggers, 1);
}

TEST_F(TrackZoneTest, OnTheLastRacePieceAZoneIsSilentUnlessToldToWorkThere) {
    TrackPieceComponent* before = MakePiece("Before", {});
    struct Case {
        bool configured;
        bool lastPiece;
        bool triggerAsLastPiece;
        bool acts;
    };
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, true},
                          Case{true, true, false, false}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.configured << c.lastPiece << c.triggerAsLastPiece);
        // Every case starts with the services cleared, so the first one runs with no race path,
        // and there the zone is expected to act.
        RacingServices::Clear();
        if (c.configured)
            SetValidRacePath(c.lastPiece ? std::vector<TrackPieceComponent*>{before, piece}
                                         : std::vector<TrackPieceComponent*>{piece, before});
        zone->SetTriggerAsLastPiece(c.triggerAsLastPiece);
        // The same zone is initialised again in each case with no clean-up between, and a car
        // entering must still give one trigger at most.
        zone->Initialize(nullptr);
        EXPECT_EQ(zone->CanTriggerEvents(), c.acts);
        // From here before means this count and hides the piece of the same name, which is why the
        // path is set above. The counter is shared by all cases, so only the difference counts.
        const int before = counter->triggers;
        TestCar car = MakeCar("Car", a, {1, 0, 0});
        car.follower->MoveBy(2.0f);
        EXPECT_TRUE(zone->IsVehicleInZone(car.car));  // taken in either way, effects only when it acts
        EXPECT_EQ(counter->triggers - before, c.acts ? 1 : 0);
        // The car is removed while it is still in the zone, so the next case begins with a fresh
        // car at x 1.
        Engine::Object::DestroyImmediate(car.car->gameObject());
    }
}

// With M for the modifier and E for the exit modifier, the car's list goes from M, M to M, E after
// one end, to E after the second, and to M on the next entry. Each end removes a single M, so
// every trigger needs its own end.
TEST_F(CarTrackEventTest, AStatModifierAddedTwiceWithoutItsEndIsHeldTwice) {
    auto modifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
    auto exitModifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
    auto* stat = MakeEffect<StatModifierTrackAttachedEventComponent>();
    stat->SetStatModifier(modifier);
    stat->SetOnExitModifier(exitModifier);
    stat->SetRemoveExitModifierOnEnter(true);
    stat->SetStadiumAudioEvent(Audio::StadiumAudioEvents::eEventType::BOOST_TRACK);
    TestCar human = MakeCar("Human", a, {1, 0, 0});
    // The last argument makes this a car without a human player, for the sound check at the end.
    TestCar ai = MakeCar("AI", a, {1, 0, 0}, true, ePlayerID::PLAYER_TWO, false);
    stat->Trigger(human.follower);
    stat->Trigger(human.follower);
    EXPECT_EQ(human.car->GetVehicleStatsHandler().Modifiers().size(), 2u);
    stat->OnEndTrackAttachedEventTriggered(nullptr, human.follower);
    EXPECT_EQ(human.car->GetVehicleStatsHandler().Modifiers(), (std::vector{modifier, exitModifier}));
    stat->OnEndTrackAttachedEventTriggered(nullptr, human.follower);  // the exit modifier is added once
    EXPECT_EQ(human.car->GetVehicleStatsHandler().Modifiers(), std::vector{exitModifier});
    stat->Trigger(human.follower);  // entering again drops the exit modifier
    EXPECT_EQ(human.car->GetVehicleStatsHandler().Modifiers(), std::vector{modifier});
    stat->Trigger(ai.follower);  // the boost sound is for human cars only
    // The three sounds come from the human car's three triggers; neither the two ends nor the AI
    // car's trigger adds one.
    EXPECT_EQ(machineSounds.size(), 3u);
}

TEST_F(CarTrackEventTest, SpeedBumpsBoostsDriftZonesAndAutopilotReachTheCar) {
    auto modifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
    auto* bump = MakeEffect<SpeedBumpEventComponent>();
    bump->SetStatModifier(modifier);
    auto* boost = MakeEffect<BoostTrackEventComponent>();
    auto* drift = MakeEffect<DriftZoneAttachedEventComponent>();
    auto* autopilot = MakeEffect<AutopilotEventComponent>();
    // The handler copies both values out of the event, so the whole sequence can be compared once
    // the dispatches are over.
    std::vector<std::pair<VehicleDriftEvent::eVehicleDriftEvent, VehicleDriftEvent::eMaxDriftAngle>> drifts;
    Utilities::GameEventDispatcher::AddEventHandler<VehicleDriftEvent>(
        {this, [&](VehicleDriftEvent& e) { drifts.emplace_back(e.m_VehicleDriftEvent, e.m_MaxDriftAngle); }});
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    bump->Trigger(car.follower);
    EXPECT_TRUE(car.car->GetVehicleTransformAnimator().IsSpeedBumpSequencePlaying());
    // The whole list is compared, so the bump must have made this one sound and no other.
    EXPECT_EQ(raceSounds, std::vector{Audio::RacingAudioEvents::eEventType::SPEED_BUMP});
    bump->OnEndTrackAttachedEventTriggered(nullptr, car.follower);
    EXPECT_FALSE(car.car->GetVehicleTransformAnimator().IsSpeedBumpSequencePlaying());
    boost->Trigger(car.follower);
    EXPECT_TRUE(car.car->GetVehicleTrackPieceAnimationController().IsPlayingTrackBoost());
    // The test sets no duration on the boost, so 3.0 is what a component gives when left as it was
    // made.
    EXPECT_EQ(car.car->GetVehicleTrackPieceAnimationController().BoostTimer().StartTime(), 3.0f);
    drift->Trigger(car.follower);
    // The exit carries the same angle as the entry, so a listener can read either event by itself.
    drift->OnEndTrackAttachedEventTriggered(nullptr, car.follower);
    using Drift = VehicleDriftEvent;
    EXPECT_EQ(drifts, (std::vector<std::pair<Drift::eVehicleDriftEvent, Drift::eMaxDriftAngle>>{
                          {Drift::eVehicleDriftEvent::ENTERED, Drift::eMaxDriftAngle::MAX},
                          {Drift::eVehicleDriftEvent::EXITED, Drift::eMaxDriftAngle::MAX}}));
    // Entering asks for the autopilot state and the end asks for normal racing again, in that
    // order.
    autopilot->Trigger(car.follower);
    autopilot->OnEndTrackAttachedEventTriggered(nullptr, car.follower);
    // The boost is heard as a state change but leaves the car's own state alone.
    EXPECT_EQ(car.car->GetVehicleContext()->RequestedStates(),
              (std::vector{eVehicleStateID::AUTOPILOT, eVehicleStateID::NORMAL_RACING}));
}

TEST_F(CarTrackEventTest, ASidewaysPushIsTakenOnce) {
    auto* lane = MakeStraight("Lane", {0, 0, 5}, {10, 0, 5}, 10, {});
    (void)lane;
    TestCar car = MakeCar("Car", a, {1, 0, 0});
    car.push->ForceLateralMovement(0.5f);
    // second starts at a value that is not zero, so the zero expected below must have been written
    // by the call.
    float first = 0.0f, second = 1.0f;
    car.push->GetAndResetLateralVelocity(first);
    car.push->GetAndResetLateralVelocity(second);
    EXPECT_FLOAT_EQ(first, 0.5f);
    EXPECT_FLOAT_EQ(second, 0.0f);
    // Off a lane path the push component does nothing.
    auto* push = MakeEffect<RXN::ForceLateralMovementEventComponent>();
    push->Trigger(car.follower);
    // first still holds 0.5 from the earlier read, so a zero here shows that no push was pending
    // and that the call wrote it.
    car.push->GetAndResetLateralVelocity(first);
    EXPECT_FLOAT_EQ(first, 0.0f);
    // The follower takes a pending push on its next move.
    car.push->ForceLateralMovement(-0.5f);
    car.follower->MoveBy(1.0f);
    // No new push is waiting for this second move, and the lateral velocity taken before it still
    // stands.
    car.follower->MoveBy(1.0f);
    EXPECT_FLOAT_EQ(car.follower->LateralVelocity(), -0.5f);
}

TEST_F(CarTrackEventTest, ALauncherOnTheLastRacePieceNeitherSoundsNorLaunches) {
    TrackPieceComponent* first = MakePiece("First", {});
    TrackPieceComponent* launchPiece = MakePiece("Launch", {a});
    Engine::GameObject* spinning = Engine::GameObject::Create("Spinning");
    Engine::GameObject* stopped = Engine::GameObject::Create("Stopped");
    auto* launcher = MakeEffect<LauncherEventComponent>();
    // The launcher gets its piece and both visuals before Init, which already has to choose which
    // visual to show from the piece's place in the race path.
    launcher->SetTrackPiece(launchPiece);
    launcher->SetVisuals(spinning, stopped);
    TestCar car = MakeCar("Car", a, {1, 0, 0});

    SetValidRacePath({first, launchPiece});
    launcher->Init(nullptr);
    EXPECT_FALSE(spinning->activeSelf());
    EXPECT_TRUE(stopped->activeSelf());
    // The trigger is still delivered on the last piece; it is the launcher that must decline,
    // leaving both the sounds and the launches empty.
    launcher->Trigger(car.follower);
    EXPECT_TRUE(raceSounds.empty());
    EXPECT_TRUE(car.car->GetVehicleSimulationData().m_Launches.empty());

    // Once the path goes on past it, the next direction set starts it.
    SetValidRacePath({first, launchPiece, MakePiece("After", {})});
    // The new path is in place before this call, because the launcher judges its piece by the path
    // current at that moment. Init is not run again, so the piece's notice alone must switch the
    // visuals.
    launchPiece->OnRaceValidated();
    EXPECT_TRUE(spinning->activeSelf());
    EXPECT_FALSE(stopped->activeSelf());
    launcher->Trigger(car.follower);
    EXPECT_EQ(raceSounds, std::vector{Audio::RacingAudioEvents::eEventType::LAUNCH_PAD});
    // Stops the test if there is no launch, since the lines below read the first element.
    ASSERT_EQ(car.car->GetVehicleSimulationData().m_Launches.size(), 1u);
    // Neither the angle nor the distance is set in this test, so 45 degrees and 3 tiles are the
    // launcher's defaults.
    EXPECT_FLOAT_EQ(car.car->GetVehicleSimulationData().m_Launches[0].trajectoryAngle, 45.0f);
    EXPECT_FLOAT_EQ(car.car->GetVehicleSimulationData().m_Launches[0].tilesLaunchDistance, 3.0f);
    EXPECT_EQ(car.car->GetVehicleSimulationData().m_LastAttachedTrackPieceComponent.get(), launchPiece);
}

}  // namespace
