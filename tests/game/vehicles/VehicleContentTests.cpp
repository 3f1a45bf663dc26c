// The shipped car templates: every car of the car progression data has one,
// and a registered copy wires its parts (its definition, its contact
// receiver on the capsule of its visual, on the collision layer, its
// power-ups and its contact tuning). Two such cars touching record a
// contact only while the race plays and the hit car is on the ground.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/TrajectoryAdjustmentParameters.h"
#include "game/vehicles/VehicleCollisionHandler.h"
#include "game/vehicles/VehicleCrushedState.h"
#include "game/vehicles/VehicleEndDriftBoostState.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleSpeedBoostState.h"
#include "game/vehicles/VehicleTimerStopState.h"
#include "game/vehicles/car/OffGroundVehicleSimulationHandler.h"
#include "game/vehicles/car/VehicleAutopilotState.h"
#include "game/vehicles/car/VehicleCountdownState.h"
#include "game/vehicles/car/VehiclePhysicsSimulationState.h"
#include "game/vehicles/car/VehicleRespawnState.h"
#include "game/vehicles/car/VehicleRoad.h"
#include "game/vehicles/car/VehicleToVehicleCollider.h"
#include "game/vehicles/car/VehicleWarpToVortexState.h"
#include "tests/game/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;

// Loads the shipped car templates and checks that copies of them are wired correctly, from their
// contact receivers to their states and landing tuning. The fixture adds the physics settings and
// a road service to the base scene, and its Car helper returns a copy placed and registered with
// the manager. The contact test sends one and the same cast while it changes first the race's
// state and then the hit car's, so each refusal has a single cause. The state test only asks which
// followers a state would accept and switches nothing. The last tests cover the puzzle mode's
// contexts and the landing help.
class VehicleTemplateTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        // Must come before a layer is looked up by name, as in the check of the capsule's layer.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // names the layers
        RacingServices::Set<IVehicleRoad>(std::make_shared<VehicleRoad>());
    }
    void TearDown() override {
        // The base scene goes down first, while the road is still registered for whatever its cars
        // do on the way out.
        VehicleSceneTest::TearDown();
        RacingServices::Remove<IVehicleRoad>();
    }
    /// A registered copy of the shipped car at the position.
    VehicleComponent* Car(const std::string& id, Engine::Vector3 position) {
        // Each call instantiates a fresh copy, so two cars of the same id in one test stay
        // separate objects.
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + id));
        // Placed before it is registered, so registration already finds the car where the test
        // wants it.
        copy->transform()->setPosition(position);
        auto* car = copy->GetComponent<VehicleComponent>();
        manager->RegisterVehicle(copy->GetComponent<GridObject>(), car, false);
        return car;
    }
};

// The parameter is a car's id, which is both the last part of its template's path and the name of
// its enum value.
class VehicleContentTest : public VehicleTemplateTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(VehicleContentTest, ARegisteredCopyOfTheTemplateWiresItsParts) {
    // Capturing starts before the template is loaded, so errors from loading, copying and
    // registering all count.
    Engine::ScopedLogCapture log;
    const Engine::GameObject* asset = Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + GetParam());
    ASSERT_NE(asset, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(asset);
    auto* gridObject = copy->GetComponent<GridObject>();
    auto* car = copy->GetComponent<VehicleComponent>();
    ASSERT_NE(gridObject, nullptr);
    ASSERT_NE(car, nullptr);
    manager->RegisterVehicle(gridObject, car, false);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    ASSERT_TRUE(car->m_VehicleDefinition);
    // One id has to agree in three places: the template's name, the definition's enum value and
    // the grid object's item id. A renamed car must change in all of them.
    EXPECT_EQ(Engine::EnumName(car->VehicleID()), GetParam());
    EXPECT_EQ(gridObject->ItemID(), GetParam());
    // The flag must be set for cars with MonsterTruck in their name and clear for the others; of
    // those listed, that is QuintrelMonsterTruck alone.
    EXPECT_EQ(car->m_VehicleDefinition->IsMonsterTruck(), GetParam().find("MonsterTruck") != std::string::npos);
    CollisionCapsuleCaster* caster = car->GetCollisionCapsuleCaster();
    ASSERT_NE(caster, nullptr);
    // The car hands its receiver out as a more general type, so the cast also checks that the
    // game's own class was put in.
    auto* receiver = dynamic_cast<VehicleToVehicleCollider*>(car->VehicleToVehicleCollider());
    ASSERT_NE(receiver, nullptr);
    // Both sides must share one collider: the capsule this car casts with is the one that other
    // cars hit.
    EXPECT_EQ(receiver->Collider(), caster->GetCollider()) << "the capsule is the other cars' target";
    EXPECT_EQ(receiver->ThisVehicle(), car);
    // Casts find their targets by layer, so a capsule on another layer would never be hit.
    EXPECT_EQ(caster->GetCollider()->gameObject()->layer(), GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    ASSERT_NE(car->OilSlickController(), nullptr);
    ASSERT_NE(car->QuakeController(), nullptr);
    ASSERT_NE(car->MagnetController(), nullptr);
    ASSERT_NE(car->ShieldController(), nullptr);
    EXPECT_TRUE(car->ShieldController()->ShieldStatsModifier()->m_Invulnerable);
    const VehicleCollisionHandler* contacts = car->GetVehicleCollisionHandler();
    ASSERT_NE(contacts, nullptr);
    EXPECT_NE(contacts->Properties(), nullptr);
    EXPECT_NE(contacts->MonsterTruckCollisionStatsModifier(), nullptr);
    EXPECT_NE(car->Visual()->transform()->Find("Body"), nullptr) << "a visual with named parts";
    // The simulation mode must be served by the car layer's own handler; a general one would fail
    // the cast.
    EXPECT_NE(dynamic_cast<OffGroundVehicleSimulationHandler*>(
                  car->m_VehicleSimulationController.GetSimulationHandler(eSimulationMode::SIMULATION)),
              nullptr)
        << "flights are the car layer's";
}

// A new car is covered only once its id is added here.
INSTANTIATE_TEST_SUITE_P(ShippedCars, VehicleContentTest,
                         ::testing::Values("Ambrak", "Corvane3", "Pelmaro", "PelmaroGildmark", "Quintrel",
                                           "QuintrelMonsterTruck", "Zantor"));

TEST_F(VehicleTemplateTest, TouchingCarsRecordAContactOnlyWhileTheRacePlaysAndTheHitCarIsOnTheGround) {
    VehicleComponent* hit = Car("Pelmaro", {0, 0, 0});
    // Half a unit along x from the hit car, which fixes the direction expected at the end.
    VehicleComponent* hitter = Car("Zantor", {0.5f, 0, 0});
    auto* contact = dynamic_cast<VehicleToVehicleCollider*>(hit->VehicleToVehicleCollider());
    ASSERT_NE(contact, nullptr);
    // The cast carries the grid object of the car that hits, and the receiver finds the other
    // vehicle through it.
    CollisionCasterData cast(hitter->OwnerGridObject());
    // The receiver is called directly, so neither a physics step nor an overlap of the capsules
    // plays a part in the result.
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "no race: the builder's cars pass through each other";

    auto* scene = Engine::GameObject::Create("Race");
    auto* race = scene->AddComponent<RacingModeContext>();
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    // The context goes into the wrapper before the wrapper is registered, so nobody can look it up
    // while it is empty.
    wrapper->SetGameSceneContext(race);
    RacingServices::Set(wrapper);
    race->SwitchRaceState("COUNTDOWN");
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "the countdown";

    // The race now allows contacts, which leaves the car's own state as the only reason to refuse
    // the next one.
    race->SwitchRaceState("PLAY");
    hit->m_VehicleContext->SetState(eVehicleStateID::KNOCK_OUT);
    // Makes sure that a knocked out car counts as airborne; otherwise the refusal below would test
    // something else.
    ASSERT_TRUE(hit->m_VehicleContext->InAirState());
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), nullptr) << "in the air";

    // Back on the ground in a running race: both conditions hold at last and the same cast is
    // recorded.
    hit->m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    contact->ProcessCollsionCastReceived(&cast);
    EXPECT_EQ(contact->OtherVehicle(), hitter);
    EXPECT_GT(contact->IntersectionDistance(), 0.0f);
    // From the hitter at 0.5 to the hit car at 0 the way is -0.5 along x, or -1 once normalized.
    EXPECT_NEAR(contact->ThemToMeDirection().x, -1.0f, 1e-4f);
    // The service registry outlives the test, so a race left in it would let cars of later tests
    // touch.
    RacingServices::Remove<GameSceneContextWrapperService>();
}

TEST_F(VehicleTemplateTest, TheShippedStateSetGivesEachIdItsClassAndLetsEveryFollowerIn) {
    Engine::ScopedLogCapture log;
    VehicleComponent* car = Car("Pelmaro", {0, 0, 0});
    const VehicleContext& context = *car->m_VehicleContext;
    ASSERT_NE(context.StateSet(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log->Count(Engine::LogType::Log), 0u) << "no state shows a free-text id";
    // Equal sizes, together with the lookup of every id below, mean one state per id with no
    // extras and no gaps.
    EXPECT_EQ(context.States().size(), Engine::EnumEntries<eVehicleStateID>().size());
    for (const auto& entry : Engine::EnumEntries<eVehicleStateID>()) {
        const VehicleState* state = context.GetVehicleState(entry.Value);
        ASSERT_NE(state, nullptr) << entry.Name;
        // The state found under an id must also report that id itself, or transitions by id and by
        // state would disagree.
        EXPECT_EQ(state->VehicleStateID(), entry.Value);
    }
    using Id = eVehicleStateID;
    // The second argument is a null pointer that only carries the type to cast to and is never
    // read. A class derived from that type passes as well.
    auto is = [&context](Id id, auto* type) {
        return dynamic_cast<decltype(type)>(context.GetVehicleState(id)) != nullptr;
    };
    EXPECT_TRUE(is(Id::COUNTDOWN, static_cast<VehicleCountdownState*>(nullptr)));
    EXPECT_TRUE(is(Id::KNOCK_OUT, static_cast<VehicleKnockOutState*>(nullptr)));
    EXPECT_TRUE(is(Id::CRUSHED, static_cast<VehicleCrushedState*>(nullptr)));
    EXPECT_TRUE(is(Id::STOP_WITH_TIMER, static_cast<VehicleTimerStopState*>(nullptr)));
    EXPECT_TRUE(is(Id::END_DRIFT_BOOST, static_cast<VehicleEndDriftBoostState*>(nullptr)));
    EXPECT_TRUE(is(Id::TRACK_SPECIFIC_AUTOPILOT, static_cast<VehicleAutopilotState*>(nullptr)));
    EXPECT_TRUE(is(Id::WARP_TO_VORTEX, static_cast<VehicleWarpToVortexState*>(nullptr)));
    // The two air boosts share a class but are separate states, and each needs its own pair of
    // references filled in.
    for (Id id : {Id::AIR_BOOST, Id::ROCKET_AIR_BOOST}) {
        const auto* air = dynamic_cast<const VehicleAirBoostState*>(context.GetVehicleState(id));
        ASSERT_NE(air, nullptr);
        EXPECT_TRUE(air->m_BoostModifier && air->m_LightweightBoost);
    }
    // END_DRIFT_BOOST was checked above for its own class and has to pass here as well, so that
    // class must stay derived from the speed boost state.
    for (Id id : {Id::SPEED_BOOST, Id::ZIPPER_BOOST, Id::ROCKET_BOOST, Id::TRICK_BOOST, Id::END_DRIFT_BOOST,
                  Id::RACE_START_BOOST, Id::ENDLESS_BOOST, Id::TEMP_INVINCIBLE}) {
        const auto* boost = dynamic_cast<const VehicleSpeedBoostState*>(context.GetVehicleState(id));
        ASSERT_NE(boost, nullptr) << Engine::EnumName(id);
        // A boost without a modifier would run its time and change nothing, so each of them must
        // have one assigned.
        EXPECT_NE(boost->BoostModifier(), nullptr) << Engine::EnumName(id);
    }

    // Every follower the states name is let in; what happens on the track does not cut the guarded ones short.
    struct Step {
        // The state that is running, followed by the one that asks to replace it.
        Id from;
        Id to;
        bool accepted;
    } const steps[] = {
        {Id::INTRO, Id::COUNTDOWN, true},
        {Id::COUNTDOWN, Id::NORMAL_RACING, true},
        {Id::COUNTDOWN, Id::RACE_START_BOOST, true},
        {Id::CRASH, Id::RESPAWN, true},
        {Id::RESPAWN, Id::NORMAL_RACING, true},
        {Id::RESPAWN, Id::WRONG_WAY, true},
        {Id::RESPAWN, Id::STOP, true},
        {Id::AIRBORN, Id::AIR_BOOST, true},
        {Id::AIRBORN, Id::PHYSICS_SIMULATION, true},
        {Id::PHYSICS_SIMULATION, Id::CRASH, true},
        {Id::PHYSICS_SIMULATION, Id::TRICK_BOOST, true},
        {Id::KNOCK_OUT, Id::NORMAL_RACING, true},
        {Id::WRONG_WAY, Id::CRASH, true},
        {Id::ENDLESS_BOOST, Id::TEMP_INVINCIBLE, true},
        {Id::TEMP_INVINCIBLE, Id::ENDLESS_NORMAL_RACING, true},
        {Id::CRASH, Id::WARP_TO_VORTEX, true},
        {Id::CRASH, Id::SPEED_BOOST, false},
        {Id::CRASH, Id::SPIN_OUT, false},
        {Id::COUNTDOWN, Id::COLLISION_SPIN_OUT, false},
        {Id::AIR_BOOST, Id::SPEED_BOOST, false},
    };
    // Followers are matched by name, so the ids are turned into their enum names. A crash, for
    // example, accepts RESPAWN and WARP_TO_VORTEX but refuses SPEED_BOOST and SPIN_OUT.
    for (const Step& step : steps)
        EXPECT_EQ(context.GetVehicleState(step.from)->CanBeInterruptedBy(Engine::EnumName(step.to)), step.accepted)
            << Engine::EnumName(step.from) << " -> " << Engine::EnumName(step.to);
}

TEST_F(VehicleTemplateTest, ThePuzzleRegisterLendsContextsWhoseRespawnGoesBackToTheStartLine) {
    PuzzleVehicleManager puzzle;
    // The contexts are lent out by the manager, so it is initialized before the first one is asked
    // for.
    puzzle.Initialize();
    const std::shared_ptr<VehicleContext> context = puzzle.GetVehicleContext();
    // Only the respawn differs from the racing set here; the countdown is checked below as a
    // sample of the states left alone.
    EXPECT_NE(dynamic_cast<PuzzleVehicleRespawnState*>(context->GetVehicleState(eVehicleStateID::RESPAWN)), nullptr);
    EXPECT_NE(dynamic_cast<VehicleCountdownState*>(context->GetVehicleState(eVehicleStateID::COUNTDOWN)), nullptr)
        << "the rest as every car has it";
    puzzle.CleanUp();
}

}  // namespace

namespace {

// The landing help's shipped tuning for the players' cars and the computer's, and its default
// when an asset is missing.
TEST_F(VehicleTemplateTest, TheLandingHelpTakesItsWidthFromTheShippedTuning) {
    // Both sets of parameters are held to the same numbers, so tuning one of them apart from the
    // other has to be reflected here.
    for (bool computer : {false, true}) {
        SCOPED_TRACE(computer);
        const std::shared_ptr<TrajectoryAdjustmentParameters> parameters =
            TrajectoryAdjustmentParameters::Load(computer);
        ASSERT_NE(parameters, nullptr);
        EXPECT_FLOAT_EQ(parameters->LandingDangerZone(), 0.15f);
        // Made without a controller or a road: the width ratio depends on the parameters alone.
        TrajectoryAdjustmentHandler help;
        help.SetAdjustmentParameters(parameters);
        // 0.15 taken off both sides of a width of 1 leaves 1 - 2 × 0.15 = 0.7.
        EXPECT_FLOAT_EQ(help.MaxTrackWidthRatio(), 0.7f);
    }
    // A handler that was never given parameters must still answer with a usable width, not 0.
    TrajectoryAdjustmentHandler untuned;
    EXPECT_FLOAT_EQ(untuned.MaxTrackWidthRatio(), 0.7f);
}

}  // namespace
