/*
 * Drives test cars over road pieces and checks what the events on the lanes do to the car and to
 * the piece: boosts, drift zones, speed bumps, sequences and particles. Most tests build a piece
 * by its name, put a car at the start of a lane with DriveOn and step it along with DriveThrough,
 * then read the state left behind. The launcher test needs no car and advances the directors'
 * clock by hand instead. The event dispatcher is shared by all tests, so its handlers are cleared
 * after each one.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Director.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/tracks/events/LauncherEventComponent.h"
#include "game/tracks/events/TRTrackAttachedEvent.h"
#include "game/tracks/events/TimelineTrackEventComponent.h"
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
    void TearDown() override {
        // The drift test registers a handler that writes to a local vector. Left in the static
        // dispatcher, it would be called in a later test after that vector is gone.
        Tamsel::Racing::Utilities::GameEventDispatcher::ClearAllHandlers();
        RoadPieceTest::TearDown();
    }
    /// A car on a lane at its start, driving toward its end.
    static TRVehicleBase* DriveOn(TrackPath* lane, const std::string& name) {
        const Vector3 start = lane->GetPointOnPath(0.0f);
        // A second point a tenth of the way along gives the heading. The heading matters, since a
        // car facing the other way drives the lane backwards and fires no events.
        const Vector3 ahead = lane->GetPointOnPath(0.1f);
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetPositionAndRotation(start, Engine::Quaternion::LookRotation(ahead - start));
        auto* car = go->AddComponent<VehicleComponent>();
        car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
        auto* follower = go->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        follower->SetTriggerTrackAttachedEvents(true);
        // The car takes its place on the lane last, when its vehicle and the switch for attached
        // events are already set.
        follower->InitPosition(lane, start);
        return follower;
    }
    static void DriveThrough(TRVehicleBase* follower, TrackPath* lane) {
        // Small steps carry the car past the marks one by one. The loop stops when the car leaves
        // the lane, or after 40 steps, which is 12 units, so a car that gets stuck cannot hang the
        // test.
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
        const auto& pieceEffects = car->GetVehicleComponent()->GetVehicleTrackPieceAnimationController();
        EXPECT_TRUE(pieceEffects.IsPlayingTrackBoost());
        EXPECT_EQ(pieceEffects.BoostTimer().StartTime(), 3.0f);
        EXPECT_EQ(car->GetVehicleComponent()->GetVehicleStatsHandler().Modifiers().size(), 1u);
        // The car is removed at once, so the next lane is driven with no other car on the piece.
        Engine::Object::DestroyImmediate(car->gameObject());
    }
}

TEST_F(TrackEventPieceTest, ACarDrivingAPieceBackwardsPassesItsEventsUnfired) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Booster");
    TrackPath* lane = LaneA(piece);
    const Vector3 end = lane->GetPointOnPath(1.0f);
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    // DriveOn starts a car at ratio 0, so this one is set up by hand: it stands at ratio 1 and
    // looks toward 0.9, back along the lane.
    go->transform()->SetPositionAndRotation(end, Engine::Quaternion::LookRotation(lane->GetPointOnPath(0.9f) - end));
    auto* car = go->AddComponent<VehicleComponent>();
    auto* follower = go->AddComponent<TRVehicleBase>();
    follower->SetVehicleComponent(car);
    // The events are switched on, so the missing boost below cannot be put down to this flag.
    follower->SetTriggerTrackAttachedEvents(true);
    follower->InitPosition(lane, end);
    DriveThrough(follower, lane);
    EXPECT_FALSE(car->GetVehicleTrackPieceAnimationController().IsPlayingTrackBoost());
}

TEST_F(TrackEventPieceTest, ADriftZoneTakesTheCarInAndOutOnItsLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_DriftZone");
    auto* zone = piece->gameObject()->GetComponent<TrackEventRatioComponent>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->ZoneEnteredEvents().size(), 3u);
    std::vector<VehicleDriftEvent::eVehicleDriftEvent> drifts;
    // The handler is registered under the fixture and collects the events in the order they are
    // sent, so the check below covers both their order and their number.
    Tamsel::Racing::Utilities::GameEventDispatcher::AddEventHandler<VehicleDriftEvent>(
        {this, [&](VehicleDriftEvent& e) { drifts.push_back(e.m_VehicleDriftEvent); }});
    TRVehicleBase* car = DriveOn(LaneB(piece), "Car");
    DriveThrough(car, LaneB(piece));
    // The piece has three entered events, one for each lane, yet the car on lane B causes a single
    // entry and a single exit. The copies on the other lanes stay silent.
    EXPECT_EQ(drifts, (std::vector{VehicleDriftEvent::eVehicleDriftEvent::ENTERED,
                                   VehicleDriftEvent::eVehicleDriftEvent::EXITED}));
    EXPECT_FALSE(zone->IsVehicleInZone(car->GetVehicleComponent()));
}

TEST_F(TrackEventPieceTest, EndEventsAndSequencesFollowTheirLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_SpeedBump");
    for (const auto& e : piece->TrackAttachedEvents()) {
        // An event may have no end, and then there is no pair to check.
        if (e->EndTrackAttachedEvent() == nullptr) continue;
        EXPECT_EQ(e->EndTrackAttachedEvent()->TrackPath(), e->TrackPath());
        // Start and end must point at each other within the same lane. An end tied to another
        // lane's start would not close the event this car had opened.
        EXPECT_EQ(e->EndTrackAttachedEvent()->StartTrackAttachedEvent(), e.get());
    }
    TRVehicleBase* car = DriveOn(LaneC(piece), "Car");
    DriveThrough(car, LaneC(piece));
    // The bump's modifier went at its end; the exit modifier stays.
    EXPECT_EQ(car->GetVehicleComponent()->GetVehicleStatsHandler().Modifiers().size(), 1u);
    EXPECT_FALSE(car->GetVehicleComponent()->GetVehicleTransformAnimator().IsSpeedBumpSequencePlaying());
}

// The pieces' sequences and particle systems come from their templates.

/// The component of a type on the piece's child at a path.
template <typename T>
T* PieceChild(const TrackPieceComponent* piece, const std::string& path) {
    // A missing child and a missing component both give null, so one check by the caller covers
    // the two cases.
    Engine::Transform* child = piece->transform()->Find(path);
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

TEST_F(TrackEventPieceTest, TheScrubbedStretchsSequenceFollowsTheCarAlongItsLane) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_ScrubbedStretch");
    ASSERT_NE(piece, nullptr);
    auto* director = PieceChild<Engine::Director>(piece, "Sequence");
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->playableAsset());
    EXPECT_EQ(director->playableAsset()->resourcePath(), "Sequences/TrackPieces/ScrubbedStretch");
    // In manual mode the director does not advance by itself; its time is set from the car's
    // position on the lane.
    EXPECT_EQ(director->timeUpdateMode(), Engine::DirectorUpdateMode::Manual);
    const double duration = director->duration();
    // With a duration of zero the checks of duration times ratio would hold even if nothing moved.
    ASSERT_GT(duration, 0.0);
    Engine::Transform* gate = piece->transform()->Find("Gate");
    Engine::GameObject* lights = piece->transform()->Find("Lights")->gameObject();
    // Every lane's copy of the event scrubs the piece's one sequence, on its own lane.
    const auto timelines = piece->GetComponentsInChildren<TimelineTrackEventComponent>(true);
    ASSERT_EQ(timelines.size(), 3u);
    for (TimelineTrackEventComponent* timeline : timelines) EXPECT_EQ(timeline->Timeline(), director);

    TrackPath* lane = LaneB(piece);
    TRVehicleBase* car = DriveOn(lane, "Car");
    car->MoveBy(0.3f);
    // The car stops at the first step that reaches 0.3, usually a little beyond it. The ratio is
    // therefore read back for the checks, and it has to stay below one half for the lights to be
    // off still.
    for (int i = 0; i < 40 && car->GetCurrentTrackPathRatio() < 0.3f; ++i) car->MoveBy(0.3f);
    float ratio = car->GetCurrentTrackPathRatio();
    EXPECT_NEAR(director->time(), duration * ratio, 1e-4);
    // The gate starts at a height of 0.5 and rises one unit for each second of the sequence, so at
    // 0.6 seconds it stands at 1.1.
    EXPECT_NEAR(gate->localPosition().y, 0.5f + static_cast<float>(director->time()), 1e-3f) << "the gate rises";
    EXPECT_FALSE(lights->activeSelf()) << "the lights come on half way";
    for (int i = 0; i < 40 && car->GetCurrentTrackPathRatio() < 0.7f; ++i) car->MoveBy(0.3f);
    ratio = car->GetCurrentTrackPathRatio();
    EXPECT_NEAR(director->time(), duration * ratio, 1e-4);
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_EQ(timelines.size(), 3u);

    // Off the lane the car is released and the sequence stays where it was.
    DriveThrough(car, lane);
    const double last = director->time();
    car->MoveBy(0.3f);
    EXPECT_EQ(director->time(), last);
}

TEST_F(TrackEventPieceTest, TheLauncherSpinsForwardOrInReverseWithItsPiecesDirection) {
    TrackPieceComponent* piece = MakeRoadPiece("1x1_Launcher");
    ASSERT_NE(piece, nullptr);
    auto* director = PieceChild<Engine::Director>(piece, "Spinning");
    ASSERT_NE(director, nullptr);
    const auto forward = director->playableAsset();
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->resourcePath(), "Sequences/TrackPieces/LauncherSpinForward");
    EXPECT_EQ(director->extrapolationMode(), Engine::DirectorWrapMode::Loop);
    Engine::Transform* spinning = piece->transform()->Find("Spinning");
    director->Play();
    // An eighth of a second turns the visual by 45 degrees, which is a full turn per second.
    Engine::Director::UpdateAll(0.125f, 0.125f);
    EXPECT_NEAR(spinning->localEulerAngles().y, 45.0f, 0.5f);

    piece->SetIsConnectedBackwards(true);
    // The direction is set before the validation, which is where the launcher picks its sequence.
    // The director must still be playing afterwards.
    piece->OnRaceValidated();
    ASSERT_TRUE(director->isPlaying());
    ASSERT_TRUE(director->playableAsset());
    EXPECT_EQ(director->playableAsset()->resourcePath(), "Sequences/TrackPieces/LauncherSpinReverse");
    // The angles fit a clock that runs on through the change of sequence: 0.125 + 0.5 is 0.625
    // seconds, or 225 degrees, and turned the other way that is 360 - 225 = 135.
    Engine::Director::UpdateAll(0.5f, 0.5f);
    // The reverse sequence turns the same bound visual, the other way round.
    EXPECT_NEAR(spinning->localEulerAngles().y, 135.0f, 0.5f);

    piece->SetIsConnectedBackwards(false);
    piece->OnRaceValidated();
    // Going back gives the same asset object the director started with, not just one with an equal
    // path.
    EXPECT_EQ(director->playableAsset(), forward);
    Engine::Director::UpdateAll(0.125f, 0.125f);
    // The clock is now at 0.625 + 0.125 = 0.75 seconds, three quarters of a forward turn. A
    // restart at the change would give 45 degrees instead.
    EXPECT_NEAR(spinning->localEulerAngles().y, 270.0f, 0.5f);
}

TEST_F(TrackEventPieceTest, TheBoosterAndTheTunnelPlayTheirOwnParticles) {
    TrackPieceComponent* booster = MakeRoadPiece("1x1_Booster");
    auto* burst = PieceChild<Engine::ParticleSystem>(booster, "BoostBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isPlaying());
    TRVehicleBase* car = DriveOn(LaneA(booster), "Car");
    DriveThrough(car, LaneA(booster));
    EXPECT_TRUE(burst->isPlaying());
    Engine::Object::DestroyImmediate(car->gameObject());

    TrackPieceComponent* tunnel = MakeRoadPiece("1x1_Tunnel");
    auto* dust = PieceChild<Engine::ParticleSystem>(tunnel, "TunnelDust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->particleCount(), 0);
    car = DriveOn(LaneC(tunnel), "Car");
    DriveThrough(car, LaneC(tunnel));
    // Twelve at each of the two marks, the system left at the last one.
    EXPECT_EQ(dust->particleCount(), 24);
    // One particle system serves both marks: it is moved to a mark and emits there, so after the
    // drive it stands at the second one while the count holds the particles of both.
    ExpectNear(dust->transform()->position(), tunnel->transform()->Find("DustRight")->position());
}

}  // namespace
