/*
 * Drives cars through hazard road pieces on a small grid and checks what each hazard does to them.
 * A car moves along a lane in short steps, triggering the lane's events and sweeping a capsule
 * into the collision manager, which finds the receiver registered for the collider that was hit.
 * The outcome is read from the car's state, from the hazard's own components or from the recorded
 * stadium sounds. Pieces move on their own time only when the test updates their components, so a
 * test drives first and then advances the piece.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"
#include "game/tracks/hazards/AvalancheBall.h"
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/BreakablePiecesCollider.h"
#include "game/tracks/hazards/Stalactite.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/racing/tracks/SweepingCarTest.h"
#include "tests/game/tracks/GridCar.h"

namespace {

using namespace RoadTesting;
using Stadium = Audio::StadiumAudioEvents::eEventType;
using Vignette = VehicleComponent::eTrackEffectVignette;

/// A car that drives a lane, triggering its events and sweeping a capsule
/// over each step into the race's CollisionManager.
using HazardPieceCar = RoadTesting::SweepingCar;

// Each test gets a row of three tiles and places its piece on the middle one, leaving a free tile
// on either side.
class HazardPieceTest : public SweepingCarTest {
protected:
    void SetUp() override {
        SweepingCarTest::SetUp();
        // Stores the type of each stadium audio event in the order it arrives, so a test can look
        // at the last sound or count one kind.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](Audio::StadiumAudioEvents& e) { machineSounds.push_back(e.EventType()); }});
        MakeGrid(3, 1);
    }
    // The car starts at a speed of +10, so a negative speed later can only come from being thrown
    // back. Without the track events switched on, hazards that wait for a car on their lane would
    // not notice it.
    HazardPieceCar& MakeCar(TrackPath* lane, eVehicleStateID state = eVehicleStateID::NORMAL_RACING) {
        HazardPieceCar& made = AddSweepingCar(lane, state);
        made.car->SetCurrentVelocity(10.0f);
        made.follower->SetTriggerTrackAttachedEvents(true);
        return made;
    }

    /// Steps of 0.25 along the lane, each swept, until the car leaves it or has gone `distance`.
    void Drive(HazardPieceCar& car, float distance = 12.0f) { DriveSweeping(car, distance, manager.get(), true); }

    std::vector<Stadium> machineSounds;
};

// Runs one round per piece: find its receivers, check that they are registered, drive a fresh car
// through, then take the piece away and check that the registrations went with it.
TEST_F(HazardPieceTest, EachReceiverPieceRegistersItsReceiversAndReactsToACarDrivingThrough) {
    // The predicate looks at the car after the drive. The last four pieces leave nothing on the
    // car that is checked here, so theirs return true; the breakable one is checked on its own
    // controller further down.
    const struct {
        const char* item;
        std::function<bool(const HazardPieceCar&)> reacted;
    } cases[] = {
        {"1x1_Crusher",
         [](const auto& c) { return c.car->GetVehicleContext()->CurrentStateID() == eVehicleStateID::CRUSHED; }},
        {"1x1_StopBarrier",
         [](const auto& c) {
             return c.car->GetVehicleContext()->CurrentStateID() == eVehicleStateID::STOP_WITH_TIMER;
         }},
        {"1x1_RicochetWall", [](const auto& c) { return c.car->CurrentVelocity() < 0.0f; }},
        {"1x1_VignetteWall", [](const auto& c) { return c.car->IsCameraVignetteShown(Vignette::MUDDY_WATER); }},
        {"1x1_Spinout",
         [](const auto& c) { return c.car->GetVehicleContext()->CurrentStateID() == eVehicleStateID::SPIN_OUT; }},
        {"1x1_Breakable", [](const auto&) { return true; }},
        {"1x1_Bounce", [](const auto&) { return true; }},
        {"1x1_SoundWall", [](const auto&) { return true; }},
        {"1x1_VoiceOverWall", [](const auto&) { return true; }},
    };
    const int layer = GameConstants::LayerInfo::Layers::COLLISION_DETECTION();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TrackPieceComponent* piece = Place(c.item, 1, 0);
        ASSERT_NE(piece, nullptr);
        auto* receivers = piece->OwnerGridObject()->GetGridObjectComponent<CollisionReceiversComponent>();
        ASSERT_NE(receivers, nullptr);
        ASSERT_FALSE(receivers->CollisionReceivers().empty());
        for (const auto& receiver : receivers->CollisionReceivers()) {
            // The manager finds a receiver by its collider, so this lookup has to lead back to the
            // very same receiver.
            EXPECT_EQ(manager->GetCollisionCastReceiver(receiver->AssociatedCollider()), receiver.get());
            EXPECT_EQ(receiver->AssociatedGridObject(), piece->OwnerGridObject());
            EXPECT_EQ(receiver->gameObject()->layer(), layer);
        }
        // A new car for each piece, since a state such as crushed would otherwise carry over into
        // the next round.
        HazardPieceCar& car = MakeCar(LaneA(piece));
        Drive(car);
        EXPECT_TRUE(c.reacted(car));
        if (auto* breakable = receivers->CollisionReceivers().front()->GetComponent<BreakablePiecesCollider>()) {
            EXPECT_TRUE(breakable->Controller()->IsBroken());
            piece->OwnerGridObject()->UpdateAllComponents(0.1f);  // the fragments fly on the stage's time
        }

        // Frees the middle tile for the next round and ends the piece's registrations. The
        // receivers themselves still exist afterwards, which is why their colliders can be used to
        // ask the manager once more.
        piece->OwnerGridObject()->DetachFromGrid();
        piece->OwnerGridObject()->CleanUp();
        for (const auto& receiver : receivers->CollisionReceivers())
            EXPECT_EQ(manager->GetCollisionCastReceiver(receiver->AssociatedCollider()), nullptr);
    }
}

// The avalanche depends on where the cars stand, so the drives build on each other: both cars
// enter, the ball runs its course, the lead car reaches the hold-back stretch, and then both
// leave.
TEST_F(HazardPieceTest, TheAvalancheStretchCountsItsCarsOverEveryLaneAndRollsItsBallsTowardThem) {
    TrackPieceComponent* piece = Place("1x1_Avalanche", 1, 0);
    ASSERT_NE(piece, nullptr);
    auto* avalanche = piece->GetComponentInChildren<Tamsel::Rallux::AvalancheSpawnObjectTrackAttachedComponent>();
    ASSERT_NE(avalanche, nullptr);
    HazardPieceCar& one = MakeCar(LaneA(piece));
    HazardPieceCar& two = MakeCar(LaneB(piece));
    // A distance of 2 is eight steps of 0.25, enough to be on the stretch while most of the lane
    // is still ahead.
    Drive(one, 2.0f);
    Drive(two, 2.0f);
    EXPECT_EQ(avalanche->VehiclesOnPath(), 2u) << "one stretch for both lanes";
    // The second car raises the count but sends no second ball.
    ASSERT_EQ(avalanche->SpawnedCount(), 1u);
    auto* ball = avalanche->GetComponentsInChildren<Tamsel::Rallux::AvalancheBall>(false).front();
    EXPECT_EQ(ball->Follower()->CurrentTrackPath(), LaneC(piece));
    const Vector3 start = ball->transform()->position();
    // Measures along the piece's forward axis from its centre. A tile reaches 5 from centre to
    // edge, so more than 4 is close to the far end.
    EXPECT_GT(Vector3::Dot(start - piece->transform()->position(), piece->transform()->forward()), 4.0f)
        << "sent from the far end";

    // The ball moves on the piece's time, not the cars'. Going back more than 2 in half a second
    // means a speed above 4.
    piece->OwnerGridObject()->UpdateAllComponents(0.5f);
    EXPECT_LT(Vector3::Dot(ball->transform()->position() - start, piece->transform()->forward()), -2.0f)
        << "rolling toward the cars";
    // Another 2 seconds, 2.5 in all, which takes the ball to the end of its lane.
    for (int i = 0; i < 4; ++i) piece->OwnerGridObject()->UpdateAllComponents(0.5f);
    EXPECT_FALSE(ball->IsMoving()) << "gone at the end of the centre lane";
    EXPECT_EQ(machineSounds.back(), Stadium::STOP_AVALANCHE_MOUNTAIN_LOOP);

    // The lead car has now gone 2 + 6 = 8 along its lane while the other still stands at 2.
    Drive(one, 6.0f);
    EXPECT_FALSE(avalanche->CanSpawn()) << "nothing sent while the lead car is in the hold-back stretch";
    // The default distance of 12 is longer than what is left of either lane, so both cars drive
    // off it and the count falls back to 0.
    Drive(one);
    Drive(two);
    EXPECT_EQ(avalanche->VehiclesOnPath(), 0u);
    EXPECT_TRUE(avalanche->CanSpawn());
    EXPECT_FALSE(avalanche->IsTimerRunning());
}

// Three cars, one on each lane, pass under three stalactites. One shared trigger must answer the
// first and ignore the rest, so both the sounds and the falling stalactites come to exactly one.
TEST_F(HazardPieceTest, TheStalactiteRowDropsOneStalactiteForCarsOnEveryLane) {
    TrackPieceComponent* piece = Place("1x1_StalactiteRow", 1, 0);
    ASSERT_NE(piece, nullptr);
    const auto stalactites = piece->GetComponentsInChildren<Tamsel::Rallux::Stalactite>();
    ASSERT_EQ(stalactites.size(), 3u);
    for (const auto* s : stalactites) {
        ASSERT_NE(s->Animator(), nullptr);
        EXPECT_TRUE(s->Animator()->isInitialized());
        // The collider is off while the stalactite hangs, so a car passing below is not hit before
        // anything drops.
        EXPECT_FALSE(s->Receiver()->AssociatedCollider()->enabled()) << "hanging tips hit nothing";
    }
    for (TrackPath* lane : {LaneA(piece), LaneB(piece), LaneC(piece)}) Drive(MakeCar(lane), 4.0f);
    EXPECT_EQ(std::count(machineSounds.begin(), machineSounds.end(), Stadium::STALACTITE_FALL), 1);
    // The sound is counted straight after the drive, but the falling state is read only after a
    // frame has run.
    Frame();
    EXPECT_EQ(std::count_if(stalactites.begin(), stalactites.end(), [](auto* s) { return s->IsFalling(); }), 1);
}

}  // namespace
