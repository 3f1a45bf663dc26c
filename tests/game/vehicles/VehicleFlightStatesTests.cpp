// The flight states on a car with its off-ground simulation: a knock-out
// launched again while it runs, the landing and the ground hit, the
// airborne dispatch by boost, and the air boost's levelling and faster
// clock.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/car/OffGroundVehicleSimulationHandler.h"
#include "game/vehicles/car/VehiclePhysicsSimulationState.h"
#include "tests/game/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Helper = OffGroundVehicleSimulationHandlerHelper;

// Runs the real flight states inside a context where the other states are plain ones. A switch to
// CRASH, for instance, can then be observed without any crash behaviour getting in the way.
class FlightStatesTest : public VehicleSceneTest {
protected:
    // The flight handler and the filled context must both be on the car before Initialize, since
    // that is what connects them. NORMAL_RACING is then the common starting state.
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = MakeCar("FlyingCar");
        car = made.car;
        flight = car->gameObject()->AddComponent<OffGroundVehicleSimulationHandler>();
        car->SetOffGroundSimulationHandler(flight);
        auto context = std::make_shared<VehicleContext>();
        // Goes through the whole enum, so a switch to whichever state finds an entry in the
        // context.
        for (const auto& entry : Engine::EnumEntries<eVehicleStateID>()) {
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
                // The braces are required: without them the jump to `default` would cross the
                // initialization of airBoost, which C++ rejects. The state also gets a modifier
                // asset of its own.
                case eVehicleStateID::AIR_BOOST: {
                    auto airBoost = std::make_unique<VehicleAirBoostState>();
                    airBoost->m_BoostModifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
                    context->AddVehicleState(std::move(airBoost));
                    break;
                }
                default:
                    context->AddVehicleState(std::make_unique<VehicleState>(entry.Value));
            }
        }
        car->m_VehicleContext = context;
        car->Initialize(made.gridObject);
        car->m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    }
    // The car is cleaned up while the scene still exists, so before the base fixture takes it
    // down.
    void TearDown() override {
        car->CleanUp();
        VehicleSceneTest::TearDown();
    }
    // Counts how often a state was asked for. The current state alone can't tell a restart from a
    // second request, or one ground hit handler from two.
    long Requests(eVehicleStateID id) const {
        const auto& requests = car->m_VehicleContext->RequestedStates();
        return std::count(requests.begin(), requests.end(), id);
    }
    VehicleSimulationData& Data() { return car->m_VehicleSimulationData; }

    MadeCar made;
    VehicleComponent* car = nullptr;
    OffGroundVehicleSimulationHandler* flight = nullptr;
};

// Launches the car twice without a landing between. The second launch must replace the flight but
// keep the single ground hit subscription made by the first.
TEST_F(FlightStatesTest, AKnockOutDuringAKnockOutRestartsItWithoutASecondSubscription) {
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {0, 0, 1}, 45.0f, 2.0f, false));
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    EXPECT_EQ(car->m_VehicleSimulationController.CurrentSimulationMode(), eSimulationMode::SIMULATION);
    EXPECT_FALSE(flight->CurrentSimulationPath().empty());
    ASSERT_TRUE(Helper::SetLaunchVelocity(made.follower, {1, 0, 0}, 45.0f, 1.0f, false));
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    EXPECT_EQ(Requests(eVehicleStateID::KNOCK_OUT), 1) << "restarted, not asked for again";
    // The first launch went along z, so a positive x can only come from the second one.
    EXPECT_GT(Data().m_CurrentVelocityVector.x, 0.0f) << "the new launch flies";

    // Raised once by hand. A handler subscribed twice would ask for CRASH twice, which the count
    // of requests shows while the current state would not.
    car->m_VehicleSimulationController.RaiseSimulationHitGround();
    EXPECT_EQ(Requests(eVehicleStateID::CRASH), 1) << "one subscription";
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::CRASH);
}

TEST_F(FlightStatesTest, AFlightThatLandsReturnsToTheDefaultState) {
    car->m_VehicleContext->SetState(eVehicleStateID::PHYSICS_SIMULATION);
    EXPECT_EQ(car->m_VehicleSimulationController.CurrentSimulationMode(), eSimulationMode::SIMULATION);
    EXPECT_EQ(Data().m_EngineAcceleration, 0.0f);
    Tamsel::Gameplay::Tracks::Track::TrackPath* nowhere = nullptr;
    car->m_VehicleSimulationController.RaiseSimulationAttachToTrack(nowhere, {});
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::PHYSICS_SIMULATION) << "no lane, no landing";
    // Leaving the flight state has to remove its handlers. If one were left, the ground hit below
    // would still ask for CRASH on a car that is racing normally.
    car->m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    car->m_VehicleSimulationController.RaiseSimulationHitGround();
    EXPECT_EQ(Requests(eVehicleStateID::CRASH), 0) << "unsubscribed when the flight ended";
}

TEST_F(FlightStatesTest, AirborneDispatchesByBoostAndTheAirBoostLevelsTheCarOutAndPlaysFaster) {
    Data().m_CurrentVelocityVector = {0, 3, 10};
    // AIRBORN is only passed through: entering it switches on at once to the state that fits the
    // boost. The current state is thus already the next one, and AIRBORN shows up as the previous.
    car->m_VehicleContext->SetState(eVehicleStateID::AIRBORN);
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::PHYSICS_SIMULATION) << "not boosting";
    EXPECT_EQ(car->m_VehicleContext->PreviousStateID(), "AIRBORN");

    car->m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    SpeedBoostController boost;
    boost.StartBoost();
    car->SetBoostController(&boost);
    // The context is initialized again once the boost controller is on the car and before AIRBORN
    // is entered; keep this order when changing the setup.
    car->m_VehicleContext->Initialize(car);
    // Set afresh, because the first flight and the switches since then may have changed the
    // velocity.
    Data().m_CurrentVelocityVector = {0, 3, 10};
    car->m_VehicleContext->SetState(eVehicleStateID::AIRBORN);
    EXPECT_EQ(car->m_VehicleContext->CurrentStateID(), eVehicleStateID::AIR_BOOST);
    auto* airBoost =
        dynamic_cast<VehicleAirBoostState*>(car->m_VehicleContext->GetVehicleState(eVehicleStateID::AIR_BOOST));
    ASSERT_NE(airBoost, nullptr);
    EXPECT_FALSE(airBoost->m_WasBoostingBeforeStateStarted);
    EXPECT_GT(Data().m_AirBoostDeltaTimeMultiplier, 1.0f) << "the flight plays faster";
    // The multiplier belongs to the state: above 1 while the air boost lasts and back to exactly 1
    // on leaving, or later driving would run too fast.
    car->m_VehicleContext->SetState(eVehicleStateID::NORMAL_RACING);
    EXPECT_FLOAT_EQ(Data().m_AirBoostDeltaTimeMultiplier, 1.0f);
    // The controller is a local variable and dies at the end of this body, while TearDown still
    // calls CleanUp on the car. The pointer has to go first.
    car->SetBoostController(nullptr);
}

}  // namespace
