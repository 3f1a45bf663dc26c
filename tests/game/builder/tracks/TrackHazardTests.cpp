/*
 * Exercises spin-out patches, animator gates, avalanche stretches and stalactite rows by building
 * small scenes and feeding them cars. Cars reach a hazard in two ways: a cast hit on a receiver,
 * or a path follower passed to a trigger and later to its end event. Results are read from vehicle
 * states, animator triggers and the lists of sounds played, which keep growing through a test, so
 * sound counts are running totals. The fixtures build on one another, and a hazard's parts are set
 * before its Init call. Avalanche time moves only through ManualUpdate, while animation and
 * deferred destruction need Frame.
 */
#include <deque>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/hazards/AnimatorTriggerEventComponent.h"
#include "game/tracks/hazards/AvalancheBall.h"
#include "game/tracks/hazards/AvalancheSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/NoSpawnObjectTrackAttachedComponent.h"
#include "game/tracks/hazards/SpinoutCollider.h"
#include "game/tracks/hazards/Stalactite.h"
#include "game/tracks/hazards/StalactiteRowEventComponent.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/TrackEventTestScene.h"

namespace {

using namespace TrackEventTesting;
using Tamsel::Rallux::AnimatorTriggerEventComponent;
using Tamsel::Rallux::AvalancheBall;
using Tamsel::Rallux::AvalancheSpawnObjectTrackAttachedComponent;
using Tamsel::Rallux::NoSpawnObjectTrackAttachedComponent;
using Tamsel::Rallux::SpinoutCollider;
using Tamsel::Rallux::Stalactite;
using Tamsel::Rallux::StalactiteRowEventComponent;
using Stadium = Audio::StadiumAudioEvents::eEventType;
using Race = Audio::RacingAudioEvents::eEventType;

/// A car on a grid object of its own, as a cast reports it.
using HazardTestCar = RoadTesting::GridCar;

// Shared base for the hazard tests: it owns the cars used for cast hits and can switch the
// registered scene context between modes.
class TrackHazardTest : public TrackEventTest {
protected:
    // The cast cars' grid objects are cleaned up before the base fixture is torn down, so they
    // never outlive the scene they were made in.
    void TearDown() override {
        for (HazardTestCar& c : cars) c.gridObject->CleanUp();
        TrackEventTest::TearDown();
    }

    // A null path leaves the follower off any path, and an empty state leaves the vehicle context
    // without a requested state, so both missing preconditions can be tested. The returned
    // reference is to the stored copy, not to the local one, and stays valid until TearDown.
    HazardTestCar& MakeCastCar(TrackPath* path, std::optional<eVehicleStateID> state, bool human = true) {
        HazardTestCar made = RoadTesting::MakeGridCar({.human = human});
        if (path != nullptr) made.follower->InitPosition(path, {1, 0, 0});
        if (state) made.car->GetVehicleContext()->SetState(*state);
        cars.push_back(made);
        return cars.back();
    }

    static void Hit(Tamsel::Racing::CollisionCastReceiver* receiver, const HazardTestCar& car) {
        RoadTesting::HitWithCar(receiver, car);
    }

    // Registers a fresh wrapper around a context of the given type. Calling it again with another
    // type moves a running test to that mode, as the animator test does from builder to racing.
    template <typename Context>
    static void EnterScene() {
        auto* scene = Engine::GameObject::Create("SceneContext");
        auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(scene->AddComponent<Context>());
        RacingServices::Set(wrapper);
    }

    std::deque<HazardTestCar> cars;  // stable references as cars are added
};

// One spin-out collider is hit by a new car per table row, then by a recovered car, an
// invulnerable one and one without a path. Sharing the collider lets the sounds and particles be
// counted over the whole table.
TEST_F(TrackHazardTest, ASpinOutTakesOnlyCarsOnAPathInTheCompatibleStatesAndSparesTheInvulnerable) {
    auto* spinout = MakeEffect<SpinoutCollider>("OilSlick");
    auto modifier = std::make_shared<StatsModifiers>();
    spinout->SetStatsModifier(modifier);
    spinout->SetCollisionVFXOnCar("OilSplash");
    auto* vfx = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
    RacingServices::Set(vfx);

    // The second field says whether this hit causes a spin, not whether the car ends up spinning.
    // The row that starts in SPIN_OUT is therefore false.
    const struct {
        std::optional<eVehicleStateID> state;
        bool spunOut;
    } cases[] = {
        {eVehicleStateID::NORMAL_RACING, true},    {eVehicleStateID::ENDLESS_NORMAL_RACING, true},
        {eVehicleStateID::TRICK_BOOST, true},      {eVehicleStateID::ZIPPER_BOOST, true},
        {eVehicleStateID::SPIN_OUT, false},        {eVehicleStateID::AIRBORN, false},
        {eVehicleStateID::CRUSHED, false},         {eVehicleStateID::SPEED_BOOST, false},
        {eVehicleStateID::STOP_WITH_TIMER, false}, {std::nullopt, false},
    };
    for (const auto& c : cases) {
        HazardTestCar& car = MakeCastCar(a, c.state);
        Hit(spinout, car);
        // A car can be in SPIN_OUT afterwards for two reasons: the hit put it there, or it started
        // there.
        EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID() == eVehicleStateID::SPIN_OUT,
                  c.spunOut || c.state == eVehicleStateID::SPIN_OUT);
        // Setting the start state counts as one request and a spin adds another. NORMAL_RACING
        // gives 1 + 1 = 2, SPIN_OUT gives 1 + 0 = 1, and the row without a state gives 0.
        EXPECT_EQ(car.car->GetVehicleContext()->RequestedStates().size(), (c.state ? 1u : 0u) + (c.spunOut ? 1u : 0u))
            << "a car already spinning is not spun again";
        EXPECT_EQ(car.car->GetVehicleStatsHandler().Modifiers().size(), c.spunOut ? 1u : 0u);
    }
    // Four rows of the table are true, so four skids are expected. A sound played for a refused
    // hit would raise the total.
    EXPECT_EQ(std::count(raceSounds.begin(), raceSounds.end(), Race::OIL_SKID_SPIN_OUT), 4);
    EXPECT_EQ(vfx->GetParticleProvider()->PlayedParticles().size(), 4u) << "the splash asked for at each car";

    // Spun again after recovering: the modifier is held once.
    HazardTestCar& again = cars.front();
    // The front car comes from the first row, so it already carries the modifier from its first
    // spin. Putting it back into NORMAL_RACING makes it eligible for a second one.
    again.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    Hit(spinout, again);
    EXPECT_EQ(again.car->GetVehicleStatsHandler().Modifiers().size(), 1u);

    auto shield = std::make_shared<StatsModifiers>();
    shield->m_Invulnerable = true;
    HazardTestCar& invulnerable = MakeCastCar(a, eVehicleStateID::NORMAL_RACING);
    invulnerable.car->GetVehicleStatsHandler().AddModifier(shield, true);
    Hit(spinout, invulnerable);
    // The used count proves that the hit reached the car and was absorbed. Without it, the
    // unchanged state below could also mean that the hit was never handled.
    EXPECT_EQ(invulnerable.car->GetVehicleStatsHandler().InvulnerabilitiesUsed(), 1);
    EXPECT_EQ(invulnerable.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING)
        << "keeps driving";

    // Differs from the first table row only in having no path, so the missing path is what
    // prevents the spin.
    HazardTestCar& offPath = MakeCastCar(nullptr, eVehicleStateID::NORMAL_RACING);
    Hit(spinout, offPath);
    EXPECT_EQ(offPath.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
}

// The checks build up in order: no mode context, builder, then racing with a vehicle manager. Mode
// flags and services set in one stage carry over to the next.
TEST_F(TrackHazardTest, AnAnimatorTriggerPlaysByModeAndForTheRacingPlayersOnlyWhenAsked) {
    auto* animator = Engine::GameObject::Create("Gate")->AddComponent<Engine::Animator>();
    animator->setRuntimeAnimatorController(Engine::LoadRuntimeAnimatorController("Animation/TrackPieces/HazardGate"));
    // Stops the test if the controller did not load, since the trigger reads below would mean
    // nothing without it.
    ASSERT_TRUE(animator->isInitialized());
    auto* gate = MakeEffect<AnimatorTriggerEventComponent>();
    gate->SetAnimator(animator);
    gate->SetTriggerNames("Open", "Close");
    const TestCar player = MakeCar("Player", a, {1, 0, 0});
    const TestCar racer = MakeCar("Racer", a, {2, 0, 0}, true, ePlayerID::PLAYER_ONE, false);
    // Clears the entry trigger first, so a true result can come only from this pass and not from
    // one left set by an earlier call.
    const auto passes = [&](const TestCar& car) {
        animator->ResetTrigger("Open");
        gate->Trigger(car.follower);
        return animator->GetBool("Open");
    };

    gate->SetModes(true, true);
    EXPECT_FALSE(passes(player)) << "no mode context: nothing plays";

    EnterScene<BuilderModeContext>();
    EXPECT_TRUE(passes(racer));
    // These flags stay in force for the racing stage below, where the gate does open. The first
    // flag thus covers racing and the second the builder.
    gate->SetModes(true, false);
    EXPECT_FALSE(passes(racer)) << "not animated in the builder";

    EnterScene<RacingModeContext>();
    gate->SetTriggerForRacingPlayerOnly(true);
    // The last argument of RegisterVehicle marks the player's car. It is the manager's record that
    // tells the two cars apart once the gate is limited to the racing player.
    auto vehicles = std::make_shared<VehicleManager>();
    vehicles->RegisterVehicle(player.car->OwnerGridObject(), player.car, true);
    vehicles->RegisterVehicle(racer.car->OwnerGridObject(), racer.car, false);
    RacingServices::Set<VehicleManager>(vehicles);
    EXPECT_TRUE(passes(player));
    EXPECT_FALSE(passes(racer)) << "an opponent's car does not open it";

    // Triggered directly so that the entry trigger is still set when the opponent leaves. That
    // exit must clear it without setting the closing trigger, which only the player's exit does.
    gate->Trigger(player.follower);
    gate->OnEndTrackAttachedEventTriggered(nullptr, racer.follower);
    EXPECT_FALSE(animator->GetBool("Open")) << "the end always resets the entry trigger";
    EXPECT_FALSE(animator->GetBool("Close"));
    gate->OnEndTrackAttachedEventTriggered(nullptr, player.follower);
    EXPECT_TRUE(animator->GetBool("Close"));
}

/// An avalanche stretch on path A whose ball template rolls on path A.
class AvalancheTest : public TrackHazardTest {
protected:
    // Builds the template ball first, then the component that spawns from it, and calls Init only
    // once the template and the spawn anchor are in place. The hold-back zone is linked last
    // because it needs the finished avalanche.
    void SetUp() override {
        TrackHazardTest::SetUp();
        auto* stretch = Engine::GameObject::Create("Avalanche");
        auto* ball = Engine::GameObject::Create("Ball", stretch->transform());
        // The template stays inactive, which also keeps it out of searches that skip inactive
        // children, so those find spawned balls only.
        ball->SetActive(false);
        templateReceiver = ball->AddComponent<Tamsel::Racing::CollisionCastReceiver>();
        templateReceiver->SetAssociatedCollider(ball->AddComponent<Engine::BoxCollider>());
        templateFollower = ball->AddComponent<Tamsel::Gameplay::Tracks::Vehicle::VehicleBase>();
        templateBall = ball->AddComponent<AvalancheBall>();
        // The last argument is the rolling speed. At zero a ball never reaches the lane's end, so
        // spawn counts are not disturbed by balls finishing.
        templateBall->SetParts(templateReceiver, a, templateFollower, 0.0f);
        avalanche = stretch->AddComponent<AvalancheSpawnObjectTrackAttachedComponent>();
        avalanche->SetToSpawn(ball);
        auto* start = Engine::GameObject::Create("SpawnForward", stretch->transform());
        start->transform()->SetPositionAndRotation({0.5f, 0, 0}, Engine::Quaternion::LookRotation({1, 0, 0}));
        avalanche->SetSpawnAnchors(start->transform(), nullptr);
        avalanche->Init(nullptr);
        holdBack = MakeEffect<NoSpawnObjectTrackAttachedComponent>("HoldBack");
        holdBack->SetAvalancheSpawn(avalanche);
    }

    /// Seconds of stage time in steps of 0.5 s.
    void Run(float seconds) {
        // The small tolerance keeps rounding from adding a step: 4.5 seconds gives exactly nine
        // updates, with t running from 0 to 4.0.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.5f) avalanche->ManualUpdate(0.5f);
    }
    // Counts start sounds rather than live balls, so the total never drops when balls are
    // destroyed or the stretch is reset.
    std::size_t BallsSent() const {
        return static_cast<std::size_t>(
            std::count(machineSounds.begin(), machineSounds.end(), Stadium::START_AVALANCHE_MOUNTAIN_LOOP));
    }

    // The template's parts are kept so that a test can call SetParts again with another speed
    // before the first ball is spawned.
    AvalancheBall* templateBall = nullptr;
    Tamsel::Racing::CollisionCastReceiver* templateReceiver = nullptr;
    Tamsel::Gameplay::Tracks::Vehicle::VehicleBase* templateFollower = nullptr;
    AvalancheSpawnObjectTrackAttachedComponent* avalanche = nullptr;
    NoSpawnObjectTrackAttachedComponent* holdBack = nullptr;
};

TEST_F(AvalancheTest, TwoCarsGetOneBallAtOnceThenOneAnIntervalUntilTheLastLeaves) {
    const TestCar one = MakeCar("One", a, {1, 0, 0});
    const TestCar two = MakeCar("Two", a, {2, 0, 0});
    avalanche->Trigger(one.follower);
    EXPECT_EQ(BallsSent(), 1u);
    avalanche->Trigger(two.follower);
    // Nine half-second steps stop just short of the five-second interval; the single step after
    // the check completes it and sends the second ball.
    Run(4.5f);
    EXPECT_EQ(BallsSent(), 1u) << "the second car sends nothing of its own";
    Run(0.5f);
    EXPECT_EQ(BallsSent(), 2u);
    avalanche->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    Run(5.0f);
    EXPECT_EQ(BallsSent(), 3u) << "a car is still inside";
    avalanche->OnEndTrackAttachedEventTriggered(nullptr, two.follower);
    // Twenty seconds would be enough for four more balls, so an unchanged count shows that the
    // last exit really ended the sending.
    Run(20.0f);
    EXPECT_EQ(BallsSent(), 3u);
    EXPECT_FALSE(avalanche->IsTimerRunning());
    EXPECT_EQ(avalanche->SpawnedCount(), 3u);
    avalanche->ManualUpdate(0.0f);  // a paused stage: no time, no ball

    avalanche->Reset();
    EXPECT_EQ(avalanche->SpawnedCount(), 0u);
    avalanche->Trigger(one.follower);
    EXPECT_EQ(BallsSent(), 4u) << "after a reset the stretch is empty again";
}

TEST_F(AvalancheTest, HoldBackAndUnmatchedExitsCannotStopTheAvalancheForGood) {
    const TestCar one = MakeCar("One", a, {1, 0, 0});
    const TestCar stray = MakeCar("Stray", a, {2, 0, 0});
    // The hold-back zone is entered before the stretch, so the first ball is tested with spawning
    // already blocked.
    holdBack->Trigger(one.follower);
    avalanche->Trigger(one.follower);
    EXPECT_EQ(BallsSent(), 1u) << "the first ball goes even when held back";
    // Two full intervals pass without a ball, while the timer keeps running because the car is
    // still inside.
    Run(10.0f);
    EXPECT_EQ(BallsSent(), 1u);

    // A car attached mid-zone leaves zones it never entered: nothing changes.
    holdBack->OnEndTrackAttachedEventTriggered(nullptr, stray.follower);
    // The stray car never entered either zone. If exits were merely counted, these two would
    // cancel the other car's entries, release the hold and stop the timer.
    avalanche->OnEndTrackAttachedEventTriggered(nullptr, stray.follower);
    EXPECT_FALSE(avalanche->CanSpawn());
    EXPECT_TRUE(avalanche->IsTimerRunning());

    holdBack->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    EXPECT_TRUE(avalanche->CanSpawn());
    Run(5.0f);
    EXPECT_EQ(BallsSent(), 2u);

    holdBack->Trigger(stray.follower);
    holdBack->Reset();
    EXPECT_TRUE(avalanche->CanSpawn()) << "a reset empties the hold-back zone";

    // A car that is gone no longer holds the stretch open.
    const TestCar gone = MakeCar("Gone", a, {3, 0, 0});
    // With the first car out, the car about to be destroyed is the only one left inside. It never
    // sends an exit event, so the next update has to notice its absence and stop the timer.
    avalanche->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    avalanche->Trigger(gone.follower);
    Engine::Object::DestroyImmediate(gone.follower->gameObject());
    avalanche->ManualUpdate(0.5f);
    EXPECT_FALSE(avalanche->IsTimerRunning());
}

TEST_F(AvalancheTest, ABallRollsTheCentreLaneOnStageTimeAndEndsAtItsEndOrOnACar) {
    // Must come before the trigger, because the spawned ball takes its speed of 4 units per second
    // from the template.
    templateBall->SetParts(templateReceiver, a, templateFollower, 4.0f);
    const TestCar one = MakeCar("One", a, {1, 0, 0});
    avalanche->Trigger(one.follower);
    ASSERT_EQ(avalanche->SpawnedCount(), 1u);
    AvalancheBall* ball = avalanche->GetComponentsInChildren<AvalancheBall>(false).front();
    ASSERT_TRUE(ball->IsMoving());
    const float startX = ball->transform()->position().x;
    avalanche->ManualUpdate(0.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().x, startX) << "no stage time, no roll";
    // One second at speed 4 moves the ball 4 units along x. The two seconds that follow would add
    // 8 more, which is beyond the lane.
    avalanche->ManualUpdate(1.0f);
    EXPECT_NEAR(ball->transform()->position().x, startX + 4.0f, 1e-3f);
    avalanche->ManualUpdate(2.0f);  // past the end of lane A
    EXPECT_FALSE(ball->IsMoving());
    EXPECT_EQ(machineSounds.back(), Stadium::STOP_AVALANCHE_MOUNTAIN_LOOP);
    // The ball has already stopped, but its destruction takes effect only with the frame, so the
    // spawned count is read after it.
    Frame();
    EXPECT_EQ(avalanche->SpawnedCount(), 0u) << "destroyed at the lane's end";

    avalanche->Trigger(MakeCar("Two", a, {2, 0, 0}).follower);  // the stretch was still occupied: no new ball
    avalanche->OnEndTrackAttachedEventTriggered(nullptr, one.follower);
    // The second car never left, so the stretch still counts as occupied. Only the reset empties
    // it and lets the next trigger send a ball at once.
    avalanche->Reset();
    avalanche->Trigger(one.follower);
    ball = avalanche->GetComponentsInChildren<AvalancheBall>(false).front();
    HazardTestCar& car = MakeCastCar(a, eVehicleStateID::NORMAL_RACING);
    Hit(ball->Receiver(), car);
    EXPECT_FALSE(ball->IsMoving());
    EXPECT_EQ(machineSounds.back(), Stadium::SNOWBALL_IMPACT);
    Hit(ball->Receiver(), car);  // a second cast in the same frame changes nothing
    EXPECT_EQ(std::count(machineSounds.begin(), machineSounds.end(), Stadium::SNOWBALL_IMPACT), 1);
}

/// A row of three stalactites, each with its tip, receiver and the piece's animator controller.
class StalactiteTest : public TrackHazardTest {
protected:
    void SetUp() override {
        TrackHazardTest::SetUp();
        auto controller = Engine::LoadRuntimeAnimatorController("Animation/TrackPieces/Stalactite");
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise use a row
        // that was never created.
        ASSERT_TRUE(controller);
        row = MakeEffect<StalactiteRowEventComponent>("Row");
        for (int i = 0; i < 3; ++i) {
            auto* go = Engine::GameObject::Create("Stalactite", row->transform());
            auto* tip = Engine::GameObject::Create("Tip", go->transform());
            auto* receiver = tip->AddComponent<Tamsel::Racing::CollisionCastReceiver>();
            receiver->SetAssociatedCollider(tip->AddComponent<Engine::BoxCollider>());
            auto* animator = go->AddComponent<Engine::Animator>();
            animator->setRuntimeAnimatorController(controller);
            auto* stalactite = go->AddComponent<Stalactite>();
            stalactite->SetParts(tip, receiver, animator);
            // With this set, a tip's collider is enabled only during a fall, which is what the
            // tests count to see which tips can hit.
            stalactite->SetHitOnlyWhileFalling(true);
            row->Stalactites().emplace_back(stalactite);
        }
        // Init runs after the row's list is filled, so it sees all three stalactites.
        row->Init(nullptr);
    }
    std::vector<Stalactite*> Falling() const {
        std::vector<Stalactite*> falling;
        for (const auto& s : row->Stalactites())
            if (s->IsFalling()) falling.push_back(s.get());
        return falling;
    }
    long Drops() const { return std::count(machineSounds.begin(), machineSounds.end(), Stadium::STALACTITE_FALL); }

    StalactiteRowEventComponent* row = nullptr;
};

// Follows one drop through its whole cycle: hanging, released, falling, broken on a car and
// hanging again. The row's readiness is checked along the way.
TEST_F(StalactiteTest, SeveralCarsInOneFrameDropOneStalactiteAndTheRowWaitsForItsReturn) {
    Frame();
    EXPECT_TRUE(Falling().empty()) << "idle at first";
    const auto tipsHitting = [&] {
        return std::count_if(row->Stalactites().begin(), row->Stalactites().end(),
                             [](const auto& s) { return s->Receiver()->AssociatedCollider()->enabled(); });
    };
    EXPECT_EQ(tipsHitting(), 0) << "a hanging tip hits nothing";
    // No frame passes between these three triggers, so the second and third meet the limit of one
    // drop a frame.
    for (const char* name : {"One", "Two", "Three"}) row->Trigger(MakeCar(name, a, {1, 0, 0}).follower);
    EXPECT_EQ(Drops(), 1);
    EXPECT_FALSE(row->CanTrigger()) << "one a frame";
    EXPECT_EQ(tipsHitting(), 1);

    Frame();
    // Kept as a separate list so that the same stalactite can still be examined after it has
    // stopped falling.
    const std::vector<Stalactite*> falling = Falling();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_FALSE(row->CanTrigger()) << "none while one is falling";
    // A new frame has begun, so it is the fall in progress that blocks this trigger, not the limit
    // within a frame.
    row->Trigger(MakeCar("Four", a, {1, 0, 0}).follower);
    EXPECT_EQ(Drops(), 1);

    Hit(falling.front()->Receiver(), MakeCastCar(a, eVehicleStateID::NORMAL_RACING));
    EXPECT_FALSE(falling.front()->Bottom()->activeSelf()) << "the tip broke on the car";

    Frames(90);  // the fall's clip plays out and the stalactite hangs idle again
    EXPECT_TRUE(Falling().empty());
    // The broken tip is active again but its collider is off, so the stalactite is back in its
    // starting condition and the row accepts a trigger.
    EXPECT_TRUE(falling.front()->Bottom()->activeSelf());
    EXPECT_EQ(tipsHitting(), 0);
    EXPECT_TRUE(row->CanTrigger());
}

}  // namespace
