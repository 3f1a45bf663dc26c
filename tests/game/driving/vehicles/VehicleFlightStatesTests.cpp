// The flight states on a car with its off-ground simulation: a knock-out
// launched again while it runs, the landing and the ground hit, the
// airborne dispatch by boost, and the air boost's levelling and faster
// clock; and the collision reactions: the flip with its explosion and hop,
// the knock, the spin-out and the wobble.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/motion/Tweens.h"
#include "game/driving/OffGroundVehicleSimulationHandler.h"
#include "game/driving/VehiclePhysicsSimulationState.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/rendering/VFXHandler.h"
#include "game/vehicles/IVehicleToVehicleCollider.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleCollisionReactionStates.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Helper = OffGroundVehicleSimulationHandlerHelper;

// One car with its off-ground handler and a context that holds a state for each entry of
// eVehicleStateID, so a change to any listed id has a state to enter. The ids under test get real
// states and the rest get plain ones. Tests drive it by setting states, launching through the
// helper or raising the simulation controller's events by hand, then read the context's current
// state and request record.
class FlightStatesTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = MakeCar("FlyingCar");
        car = made.car;
        flight = car->gameObject()->AddComponent<OffGroundVehicleSimulationHandler>();
        // The same handler stays in flight, so a test can step the simulation and read its path
        // without updating the whole car.
        car->SetOffGroundSimulationHandler(flight);
        auto context = std::make_shared<VehicleContext>();
        for (const auto& entry : Engine::EnumEntries<eVehicleStateID>()) {
            // SetUp runs on the finished object, so this virtual call reaches a derived fixture's
            // override. A state from there wins, and the continue skips the switch so that the id
            // is not added twice.
            if (std::unique_ptr<VehicleState> own = MakeState(entry.Value)) {
                context->AddVehicleState(std::move(own));
                continue;
            }
            switch (entry.Value) {
                case eVehicleStateID::PHYSICS_SIMULATION:
                    context->AddVehicleState(std::make_unique<VehiclePhysicsSimulationState>());
                    break;
                case eVehicleStateID::KNOCK_OUT:
                    context->AddVehicleState(std::make_unique<VehicleKnockOutState>());
                    break;
                case eVehicleStateID::AIRBORN:
                    context->AddVehicleState(std::make_unique<VehicleAirbornState>());
                    break;
                case eVehicleStateID::AIR_BOOST: {
                    auto airBoost = std::make_unique<VehicleAirBoostState>();
                    // The modifier is a data asset, so an instance is made in code and set before
                    // the state is handed over; after the move airBoost is empty.
                    airBoost->m_BoostModifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
                    context->AddVehicleState(std::move(airBoost));
                    break;
                }
                default:
                    // Ids such as NORMAL_RACING, CRASH and STOP get the base state built with the
                    // id, which is enough for a test to enter them and read them back.
                    context->AddVehicleState(std::make_unique<VehicleState>(entry.Value));
            }
        }
        // The context goes in complete, before the car is initialised and before the first state
        // is set, so NORMAL_RACING is already there to enter.
        car->SetVehicleContext(context);
        car->Initialize(made.gridObject);
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    }
    void TearDown() override {
        // The reverse order of SetUp: the car is cleaned up while the scene it was made in still
        // stands.
        car->CleanUp();
        VehicleSceneTest::TearDown();
    }
    /// A state of the test's own for the id; none: the flight states and plain ones.
    virtual std::unique_ptr<VehicleState> MakeState(eVehicleStateID) { return nullptr; }
    // Counts how often the id stands in the context's record of requests. The current state cannot
    // show whether it was asked for once or twice; this number can.
    long Requests(eVehicleStateID id) const {
        const auto& requests = car->GetVehicleContext()->RequestedStates();
        return std::count(requests.begin(), requests.end(), id);
    }
    // Gives the car's own data by reference, so a velocity written here is what the next state
    // finds.
    VehicleSimulationData& Data() { return car->GetVehicleSimulationData(); }

    MadeCar made;
    VehicleComponent* car = nullptr;
    OffGroundVehicleSimulationHandler* flight = nullptr;
};

TEST_F(FlightStatesTest, AKnockOutDuringAKnockOutRestartsItWithoutASecondSubscription) {
    // The first launch points along z and the second along x. If the second were ignored, the
    // velocity's x would stay at zero and the last check of the pair would fail.
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 2.0f, false));
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    EXPECT_EQ(car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::SIMULATION);
    EXPECT_FALSE(flight->CurrentSimulationPath().empty());
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {1, 0, 0}, 45.0f, 1.0f, false));
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    EXPECT_EQ(Requests(eVehicleStateID::KNOCK_OUT), 1) << "restarted, not asked for again";
    EXPECT_GT(Data().m_CurrentVelocityVector.x, 0.0f) << "the new launch flies";

    // One raised event calls every handler that is subscribed, so a restart that subscribed again
    // would leave two CRASH requests here instead of one.
    car->GetVehicleSimulationController().RaiseSimulationHitGround();
    EXPECT_EQ(Requests(eVehicleStateID::CRASH), 1) << "one subscription";
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::CRASH);
}

// Covers the two ways a flight must not react: to an attach event that carries no track path, and
// to a ground hit raised after another state has taken over.
TEST_F(FlightStatesTest, AFlightThatLandsReturnsToTheDefaultState) {
    car->GetVehicleContext()->SetState(eVehicleStateID::PHYSICS_SIMULATION);
    EXPECT_EQ(car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::SIMULATION);
    EXPECT_EQ(Data().m_EngineAcceleration, 0.0f);
    // A typed null variable, passed as the path the car would attach to.
    Tamsel::Gameplay::Tracks::Track::TrackPath* nowhere = nullptr;
    car->GetVehicleSimulationController().RaiseSimulationAttachToTrack(nowhere, {});
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::PHYSICS_SIMULATION) << "no lane, no landing";
    car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    // The event comes from the same controller the flight listened to, so zero requests shows that
    // leaving the state also ended its subscription.
    car->GetVehicleSimulationController().RaiseSimulationHitGround();
    EXPECT_EQ(Requests(eVehicleStateID::CRASH), 0) << "unsubscribed when the flight ended";
}

// The landing and the animations read the trick flags as the flight ends; after it they are clear.
TEST_F(FlightStatesTest, AFlightsEndClearsTheCarsTrickFlags) {
    Vehicles::VehicleTrickState& trick = car->GetVehicleStatsHandler().TrickState();
    // Both flags are set before the launch, so the checks also show that starting a flight leaves
    // them alone.
    trick.m_PerformingTrick = true;
    trick.m_TriggerTrickBoost = true;
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 1.0f, false));
    EXPECT_TRUE(trick.m_PerformingTrick) << "not before the flight is down";
    // Steps the handler alone at 60 frames a second for at most 600 frames, which is 10 seconds.
    // The assertion after the loop tells a real landing from a flight that ran out of frames.
    for (int frame = 0; frame < 600 && !flight->HasLanded(); ++frame) flight->UpdateSimulation(1.0f / 60.0f);
    ASSERT_TRUE(flight->HasLanded());
    EXPECT_FALSE(trick.m_PerformingTrick);
    EXPECT_FALSE(trick.m_TriggerTrickBoost);
}

// A racer's landing is corrected onto the lane it started the race in; a car outside a race aims
// at the lane it last took.
TEST_F(FlightStatesTest, ARacersLandingAimsAtItsStartLaneAndOtherCarsAtTheirLastLane) {
    // No race progress has been set yet, so the lane last taken decides where the landing is
    // aimed.
    car->SetLastUpdatedLaneType(static_cast<int>(eLaneType::LEFT));
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 1.0f, false));
    EXPECT_EQ(flight->TrajectoryAdjustment().SearchLane(), eLaneType::LEFT);
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
    car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
    // The last lane is still LEFT, so RIGHT can come from nothing but the start lane. The car is
    // launched again before the search lane is read a second time.
    car->GetVehicleLapDetector().m_RaceProgress->StartLane = static_cast<int>(eLaneType::RIGHT);
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 1.0f, false));
    EXPECT_EQ(flight->TrajectoryAdjustment().SearchLane(), eLaneType::RIGHT);
}

TEST_F(FlightStatesTest, AirborneDispatchesByBoostAndTheAirBoostLevelsTheCarOutAndPlaysFaster) {
    Data().m_CurrentVelocityVector = {0, 3, 10};
    // AIRBORN passes the car on inside this call: when SetState returns, the current state is
    // already the flight it chose and AIRBORN is the previous one.
    car->GetVehicleContext()->SetState(eVehicleStateID::AIRBORN);
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::PHYSICS_SIMULATION) << "not boosting";
    EXPECT_EQ(car->GetVehicleContext()->PreviousStateID(), "AIRBORN");

    car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    // The controller lives on the test's stack, while the car is cleaned up later in TearDown. The
    // car therefore has to let go of it at the end of the body, or it would keep a pointer to a
    // dead object.
    SpeedBoostController boost;
    boost.StartBoost();
    car->SetBoostController(&boost);
    // Initialised again once the controller is in place, so that whatever the states take from the
    // car at that point includes it.
    car->GetVehicleContext()->Initialize(car);
    // Written again because the first flight ran on the same data.
    Data().m_CurrentVelocityVector = {0, 3, 10};
    car->GetVehicleContext()->SetState(eVehicleStateID::AIRBORN);
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::AIR_BOOST);
    auto* airBoost =
        dynamic_cast<VehicleAirBoostState*>(car->GetVehicleContext()->GetVehicleState(eVehicleStateID::AIR_BOOST));
    ASSERT_NE(airBoost, nullptr);
    EXPECT_FALSE(airBoost->m_WasBoostingBeforeStateStarted);
    // A multiplier of 1 is the normal clock. It is above 1 while the air boost lasts and has to be
    // back at 1 once the state is left, or later flights would play too fast.
    EXPECT_GT(Data().m_AirBoostDeltaTimeMultiplier, 1.0f) << "the flight plays faster";
    car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    EXPECT_FLOAT_EQ(Data().m_AirBoostDeltaTimeMultiplier, 1.0f);
    car->SetBoostController(nullptr);
}

/// The collision reactions on the same car, with its stunt controller.
class CollisionReactionsTest : public FlightStatesTest {
protected:
    // The base SetUp must run first, since it creates the car and fills the context through
    // MakeState. The stunt controller is then handed to the three reactions that turn the body;
    // the out-of-bounds knock is not among them, as it launches the car instead.
    void SetUp() override {
        FlightStatesTest::SetUp();
        stunts = car->gameObject()->AddComponent<VehicleStuntController>();
        for (eVehicleStateID id :
             {eVehicleStateID::SPIN_OUT, eVehicleStateID::COLLISION_WOBBLE, eVehicleStateID::BOOST_COLLISION})
            if (auto* reaction = dynamic_cast<VehicleCollisionReaction*>(car->GetVehicleContext()->GetVehicleState(id)))
                reaction->SetStuntController(stunts);
    }
    std::unique_ptr<VehicleState> MakeState(eVehicleStateID id) override {
        switch (id) {
            case eVehicleStateID::SPIN_OUT:
                return std::make_unique<VehicleSpinOutState>();
            case eVehicleStateID::COLLISION_WOBBLE:
                return std::make_unique<VehicleWobbleState>();
            case eVehicleStateID::OUT_OF_BOUNDS_COLLISION:
                return std::make_unique<VehicleOutofBoundsCollisionState>();
            case eVehicleStateID::BOOST_COLLISION: {
                auto flip = std::make_unique<VehicleBoostCollisionState>();
                flip->m_SlowDownStatMod = Engine::DataAsset::CreateInstance<StatsModifiers>();
                // This one second is also the length of the hop, so the flip test's frame counts
                // depend on it: up at 0.5 s, down at 1.0 s.
                flip->m_SlowDownStatMod->m_Duration = 1.0f;
                return flip;
            }
            // Null sends the id back to the base fixture's own choice.
            default:
                return nullptr;
        }
    }
    /// Seconds of stunt updates until the body stops turning.
    float StuntSeconds() {
        float seconds = 0.0f;
        // The limit of 10 seconds turns a stunt that never ends into a failed time check instead
        // of a hang. Only the stunt controller is advanced, so a state change seen afterwards was
        // caused by the stunt's end, not by a context update.
        while (stunts->InStunt() && seconds < 10.0f) {
            stunts->UpdateStunt(0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }
    // Reads the optional without a check, so a state must have been set; SetUp enters
    // NORMAL_RACING for that.
    eVehicleStateID Current() const { return *car->GetVehicleContext()->CurrentStateID(); }

    VehicleStuntController* stunts = nullptr;
};

TEST_F(CollisionReactionsTest, AnInvulnerableCarAbsorbsTheFlipAndTheKnock) {
    car->GetVehicleStatsHandler().m_DebugInvulnerable = true;
    // Entering either reaction must put the car straight back to racing. Each absorbed hit counts
    // as one use, which makes 2 after the loop, and no launch may have been recorded.
    for (eVehicleStateID hit : {eVehicleStateID::BOOST_COLLISION, eVehicleStateID::OUT_OF_BOUNDS_COLLISION}) {
        car->GetVehicleContext()->SetState(hit);
        EXPECT_EQ(Current(), eVehicleStateID::NORMAL_RACING);
    }
    EXPECT_EQ(car->GetVehicleStatsHandler().InvulnerabilitiesUsed(), 2);
    EXPECT_TRUE(Data().m_Launches.empty());
}

TEST_F(CollisionReactionsTest, TheKnockLaunchesTheCarAt45DegreesToItsSide) {
    const Vector3 up(0, 1, 0);
    const Vector3 left = VehicleOutofBoundsCollisionState::KnockDirection({0, 0, 1}, up, false);
    // The flag picks the side: true gives +x for a car facing +z. Halfway between forward and side
    // is (0.707, 0, 0.707), and 0.5 + 0.5 = 1 keeps the direction at unit length. The climb comes
    // separately, from the launch's trajectory angle.
    const Vector3 right = VehicleOutofBoundsCollisionState::KnockDirection({0, 0, 1}, up, true);
    EXPECT_NEAR(left.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(right.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(right.z, std::sqrt(0.5f), 1e-4f);
    // The reaction launches the car and hands over to KNOCK_OUT within this call, so no update is
    // needed before the checks.
    car->GetVehicleContext()->SetState(eVehicleStateID::OUT_OF_BOUNDS_COLLISION);
    EXPECT_EQ(Current(), eVehicleStateID::KNOCK_OUT);
    ASSERT_EQ(Data().m_Launches.size(), 1u);
    EXPECT_FLOAT_EQ(Data().m_Launches[0].trajectoryAngle, 45.0f);
    EXPECT_FLOAT_EQ(Data().m_Launches[0].tilesLaunchDistance, 1.0f);
    EXPECT_FALSE(car->IsGoingBackwards());
}

/// The car-to-car contact the flip reads: how deep and from which side.
class RecordedContact : public Engine::Behaviour, public IVehicleToVehicleCollider {
public:
    // Fixed values with an easy answer: a depth of 0.5 along +x puts the contact at the car's
    // position plus (0.5, 0, 0), which is where the explosion is expected.
    float IntersectionDistance() const override { return 0.5f; }
    Vector3 ThemToMeDirection() const override { return {1, 0, 0}; }
    // No other car is given, so the flip has to work from depth and direction alone.
    VehicleComponent* OtherVehicle() const override { return nullptr; }
    void ClearData() override {}
    void InitializeVehicleCollider(Engine::Collider*, GridObject*) override {}
    void CleanUpVehicleCollider() override {}
};

// The flip throws its explosion where the cars touched, hops the body's X node up 1 and back
// over the slow-down (advanced by the scene's tween update), and ends with the hop.
TEST_F(CollisionReactionsTest, TheFlipExplodesAtTheContactHopsAndEndsWithTheHopNotWhenReplaced) {
    auto* effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
    RacingServices::Set(effects);
    car->SetVehicleToVehicleCollider(car->gameObject()->AddComponent<RecordedContact>());
    auto* visual = car->gameObject()->AddComponent<VehicleVisualElementsAccessor>();
    // The hop moves this child node and not the car itself, which is why the height is read from
    // its local position.
    visual->m_AnimationXTransform = Engine::GameObject::Create("AnimationX", car->transform())->transform();
    stunts->SetVehicleVisualElementsAccessor(visual);
    // Taken before the flip starts, so the expected contact point does not depend on anything the
    // flip moves.
    const Vector3 at = car->transform()->position();

    car->GetVehicleContext()->SetState(eVehicleStateID::BOOST_COLLISION);
    EXPECT_EQ(Current(), eVehicleStateID::BOOST_COLLISION);
    EXPECT_TRUE(stunts->InStunt());
    const auto& played = effects->GetParticleProvider()->PlayedParticles();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].m_Name, VehicleBoostCollisionState::PARTICLE_NAME);
    EXPECT_NEAR(Vector3::Distance(played[0].m_Position, at + Vector3(0.5f, 0, 0)), 0.0f, 1e-5f);

    // One frame updates the context and then the tweens by 0.01 s. The hop is a tween, so updating
    // the context alone would leave the body where it is.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            car->GetVehicleContext()->UpdateContext(0.01f);
            Engine::Tweening::Tweens::ManualUpdate(0.01f, 0.01f);
        }
    };
    // 50 frames are 0.5 s, half of the one-second hop. The next 40 stop at 0.9 s with the flip
    // still on, and 20 more reach 1.1 s, past its end.
    frames(50);
    EXPECT_NEAR(visual->m_AnimationXTransform->localPosition().y, 1.0f, 0.03f) << "the top of the hop";
    frames(40);
    EXPECT_EQ(Current(), eVehicleStateID::BOOST_COLLISION);
    frames(20);
    EXPECT_EQ(Current(), eVehicleStateID::NORMAL_RACING);
    EXPECT_NEAR(visual->m_AnimationXTransform->localPosition().y, 0.0f, 1e-5f);

    auto* flip = dynamic_cast<VehicleBoostCollisionState*>(
        car->GetVehicleContext()->GetVehicleState(eVehicleStateID::BOOST_COLLISION));
    // The finished flip has already brought the car back to racing, so the count is compared with
    // its value before the call and not with zero.
    const long before = Requests(eVehicleStateID::NORMAL_RACING);
    flip->OnFlipCompleted();
    EXPECT_EQ(Requests(eVehicleStateID::NORMAL_RACING), before) << "no completion once replaced";
    // Replaced before the hop is down: the hop's end leaves the follower alone.
    car->GetVehicleContext()->SetState(eVehicleStateID::BOOST_COLLISION);
    car->GetVehicleContext()->SetState(eVehicleStateID::STOP);
    // 1.2 s outlasts the one-second hop, so its end falls within these frames and has its chance
    // to disturb STOP.
    frames(120);
    EXPECT_EQ(Current(), eVehicleStateID::STOP);
    // The service registry outlives the test, so the handler is taken out before later tests could
    // find it.
    RacingServices::Set<VFXHandler>(nullptr);
}

TEST_F(CollisionReactionsTest, SpinOutsAndWobblesRunTheirStepsAndRealignWhenCancelled) {
    // Each step starts the next as it ends: spin, overshoot and realign, 0.75 + 0.25 + 1.0 s.
    car->GetVehicleContext()->SetState(eVehicleStateID::SPIN_OUT);
    // The tolerance leaves room for a 0.01 s tick lost at each change of step.
    EXPECT_NEAR(StuntSeconds(), 2.0f, 0.04f);
    EXPECT_EQ(Current(), eVehicleStateID::NORMAL_RACING);
    // Both drive on as a racing car does: their start puts the car back on its track-based simulation.
    for (eVehicleStateID id : {eVehicleStateID::SPIN_OUT, eVehicleStateID::COLLISION_WOBBLE}) {
        // The mode is first set to NONE, so TRACK_BASED afterwards must have been set by the
        // reaction's start and cannot be a leftover.
        car->GetVehicleSimulationController().ChangeSimulationMode(eSimulationMode::NONE);
        car->GetVehicleContext()->SetState(id);
        EXPECT_EQ(car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::TRACK_BASED)
            << Engine::EnumName(id);
        // Runs the stunt out so that the next reaction starts from a body at rest; the time itself
        // does not matter here.
        StuntSeconds();
    }

    car->GetVehicleContext()->SetState(eVehicleStateID::COLLISION_WOBBLE);
    EXPECT_NEAR(StuntSeconds(), 1.4f, 0.05f) << "four swings of 0.35 s";
    EXPECT_EQ(Current(), eVehicleStateID::NORMAL_RACING);
    // A later stunt of the same car leaves the ended wobble alone.
    const long before = Requests(eVehicleStateID::NORMAL_RACING);
    // Started directly on the controller, with no reaction behind it. If the ended wobble still
    // listened for the stunt's end, it would ask for NORMAL_RACING once more.
    stunts->AnimateToEulerAngle(Vector3::zero, 0.1f, Vector3(NAN, NAN, NAN), Engine::Tweening::Ease::Linear, true);
    StuntSeconds();
    EXPECT_EQ(Requests(eVehicleStateID::NORMAL_RACING), before);

    struct Case {
        eVehicleStateID id;
        // Seconds the body needs to turn back once the reaction is cancelled.
        float realign;
    } cases[] = {{eVehicleStateID::SPIN_OUT, 1.0f}, {eVehicleStateID::COLLISION_WOBBLE, 0.5f}};
    for (const Case& c : cases) {
        car->GetVehicleContext()->SetState(c.id);
        // 0.1 s is still inside the first step of both reactions, 0.75 s for the spin and 0.35 s
        // for the swing. Left to run, they would take another 1.9 s and 1.3 s; the expected 1.0 s
        // and 0.5 s show that the realign replaced the remaining steps.
        stunts->UpdateStunt(0.1f);
        car->GetVehicleContext()->SetState(eVehicleStateID::STOP);  // cancels the reaction
        EXPECT_NEAR(StuntSeconds(), c.realign, 0.02f) << Engine::EnumName(c.id);
        // The realign's end must not send the car back to racing, because STOP has replaced the
        // reaction by then.
        EXPECT_EQ(Current(), eVehicleStateID::STOP);
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    }
}

}  // namespace
