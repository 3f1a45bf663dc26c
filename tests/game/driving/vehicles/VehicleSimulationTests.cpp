// The car's physics step: the engine acceleration's bound and its stop
// delay (standing still in the global pause), the modes with their handlers
// and one travelled distance, the friction, and the track-based speed step
// (speed limits, excess deceleration, stops at exactly 0, floors).
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Step = TrackBasedVehicleSimulationHandler;
using Engine::Vector3;

// The base SetUp runs before the car is registered, and GoogleTest builds a new fixture per test,
// so the accelerations, modes and friction set on one test's car do not carry over to the next.
class VehicleSimulationTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = Register("car", false);
    }
    VehicleSimulationController& Simulation() { return made.car->GetVehicleSimulationController(); }
    // Reads the car's data record rather than asking the controller, so the checks see the value
    // that the controller really wrote.
    float Engine() const { return made.car->GetVehicleSimulationData().m_EngineAcceleration; }
    MadeCar made;
};

// A negative maximum bounds like its positive twin: 25 against -10 gives 10, not -10. The sign of
// the result comes from the requested value alone.
TEST_F(VehicleSimulationTest, TheEngineAccelerationIsBoundedByTheMaximumAccelerationsMagnitude) {
    struct Case {
        float value, maxAcceleration, expected;
    };
    for (const Case& c : {Case{25.0f, 10.0f, 10.0f}, Case{-25.0f, 10.0f, -10.0f}, Case{25.0f, -10.0f, 10.0f},
                          Case{4.0f, 10.0f, 4.0f}}) {
        // The maximum goes in before the acceleration, so that the bound is already in place when
        // the value arrives.
        Simulation().SetMaxAcceleration(c.maxAcceleration);
        Simulation().SetEngineAcceleration(c.value, true);
        EXPECT_FLOAT_EQ(Engine(), c.expected) << c.value << " bounded by " << c.maxAcceleration;
    }
    // A change adds to the current value and is bounded as well: 8 + 8 would be 16 and ends at 10.
    Simulation().SetMaxAcceleration(10.0f);
    Simulation().SetEngineAcceleration(8.0f, true);
    Simulation().ChangeEngineAcceleration(8.0f, true);
    EXPECT_FLOAT_EQ(Engine(), 10.0f);
    // The debug flag flips the sign of what is set, so a request of 3 is stored as -3.
    Simulation().m_DebugEngineAccelerateNegative = true;
    Simulation().SetEngineAcceleration(3.0f, true);
    EXPECT_FLOAT_EQ(Engine(), -3.0f);
}

// The second argument decides the lifetime: with false the value is dropped to 0 after the delay,
// with true it stays until another call changes it.
TEST_F(VehicleSimulationTest, AnAccelerationSetWithoutTheStopFlagDiesOutOneDelayLaterAndThePauseHoldsIt) {
    Simulation().SetEngineAcceleration(5.0f, false);
    EXPECT_FLOAT_EQ(Engine(), 5.0f);
    Simulation().UpdateSimulationController(0.1f);  // the delay (0.35 s) starts with this step
    Simulation().UpdateSimulationController(0.1f);
    EXPECT_FLOAT_EQ(Engine(), 5.0f);
    // The ten paused steps add up to 1 s, far beyond the delay, so a delay that ran on during the
    // pause would show here as 0.
    Tamsel::Pausing::PauseManager::Instance().Pause();
    for (int i = 0; i < 10; ++i) Simulation().UpdateSimulationController(0.1f);
    EXPECT_FLOAT_EQ(Engine(), 5.0f) << "the delay stands still in the global pause";
    // The pause manager is one shared instance, so the pause has to be lifted before the test
    // ends. The check above is an EXPECT, which does not leave the function, and so this line is
    // reached even when it fails.
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // Only the unpaused steps count: two before the pause and two here make 0.4 s, just past the
    // 0.35 s.
    Simulation().UpdateSimulationController(0.1f);
    Simulation().UpdateSimulationController(0.1f);
    EXPECT_FLOAT_EQ(Engine(), 0.0f);

    Simulation().SetEngineAcceleration(5.0f, true);
    for (int i = 0; i < 10; ++i) Simulation().UpdateSimulationController(0.1f);
    EXPECT_FLOAT_EQ(Engine(), 5.0f) << "held until changed";
}

TEST_F(VehicleSimulationTest, ModesSwitchTheirHandlersAndKeepOneTravelledDistance) {
    Engine::Transform* body = made.follower->transform();
    EXPECT_EQ(Simulation().CurrentSimulationMode(), eSimulationMode::TRACK_BASED);
    EXPECT_NE(Simulation().CurrentVehicleSimulationHandler(), nullptr);
    // The count is compared with its own earlier value, so the test does not depend on how many
    // starts the registration caused.
    const int starts = Simulation().SimulationStarts();
    Simulation().ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    EXPECT_EQ(Simulation().SimulationStarts(), starts) << "the current mode starts nothing";

    // The distance comes from how far the follower's transform has moved by the time of an update.
    // The test therefore moves the body by hand and then updates once before it changes the mode.
    body->setPosition(body->position() + Vector3{3, 0, 0});
    Simulation().UpdateSimulationController(0.1f);
    Simulation().ChangeSimulationMode(eSimulationMode::SIMULATION);
    EXPECT_EQ(Simulation().CurrentVehicleSimulationHandler(),
              Simulation().GetSimulationHandler(eSimulationMode::SIMULATION));
    // The total adds up the path across both modes: 3 along x and 4 along y give 7, not the
    // straight line of 5.
    body->setPosition(body->position() + Vector3{0, 4, 0});
    Simulation().UpdateSimulationController(0.1f);
    Simulation().ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    EXPECT_FLOAT_EQ(Simulation().TotalDistanceTraveled(), 7.0f);

    // The 10 units moved while crashing are dropped for good. Back on the track, the next update
    // adds only the new 1, so 7 becomes 8 and not 18.
    Simulation().ChangeSimulationMode(eSimulationMode::CRASH);
    body->setPosition(body->position() + Vector3{10, 0, 0});
    Simulation().UpdateSimulationController(0.1f);
    Simulation().ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    body->setPosition(body->position() + Vector3{1, 0, 0});
    Simulation().UpdateSimulationController(0.1f);
    EXPECT_FLOAT_EQ(Simulation().TotalDistanceTraveled(), 8.0f) << "nothing counted while crashing";
    EXPECT_FLOAT_EQ(Simulation().TotalTilesTraveled(), 8.0f) << "no grid: tiles of 1";
    // NONE has no handler, so code that asks for the current one has to expect null.
    Simulation().ChangeSimulationMode(eSimulationMode::NONE);
    EXPECT_EQ(Simulation().CurrentVehicleSimulationHandler(), nullptr);
}

// Slippery means strictly between 0 and the shared friction of 2: 1 is slippery, while both ends
// and a negative value are not.
TEST_F(VehicleSimulationTest, FrictionFallsBackToTheSharedOneAndIsSlipperyOnlyBetween) {
    struct Case {
        float friction;
        bool slippery;
    };
    for (const Case& c : {Case{0.0f, false}, Case{1.0f, true}, Case{2.0f, false}, Case{-1.0f, false}}) {
        Simulation().SetTrackFriction(c.friction);
        EXPECT_EQ(Simulation().IsTerrainSlippery(), c.slippery) << c.friction;
    }
    // This relies on -1 being the last case of the loop: a negative friction reads back as the
    // shared 2.
    EXPECT_FLOAT_EQ(Simulation().TrackFriction(), 2.0f);
    // NaN would make a plain range comparison false, so it gets its own check. The friction must
    // still read as a usable number.
    Simulation().SetTrackFriction(std::nanf(""));
    EXPECT_FLOAT_EQ(Simulation().TrackFriction(), 2.0f);
    // A controller that was never initialized has to answer queries and take an update without a
    // car behind it.
    VehicleSimulationController fresh;
    EXPECT_FLOAT_EQ(fresh.TotalTilesTraveled(), 0.0f);
    fresh.UpdateSimulationController(0.1f);  // nothing before Initialize
    EXPECT_EQ(fresh.CurrentSimulationMode(), eSimulationMode::NONE);
}

TEST_F(VehicleSimulationTest, TheBounceCountAddsTheSturdyEdgesAndTheRecordResetKeepsTheMaximum) {
    EXPECT_EQ(Simulation().MaxBounceCount(), 1) << "no game context";
    auto context = Engine::DataAsset::CreateInstance<GameContextProperties>();
    Simulation().SetGameContextProperties(context);
    // The same edge type is listed twice on purpose: entries are counted, not distinct types,
    // which takes the count from 1 to 3.
    made.car->GetVehicleDefinition()->m_VehicleStats.m_VehicleEdges = {Vehicles::eVehicleEdgeType::STURDY,
                                                                       Vehicles::eVehicleEdgeType::STURDY};
    EXPECT_EQ(Simulation().MaxBounceCount(), 3);

    // This is a reference to the live record, so the reset below shows through it. The maximum is
    // for that reason copied out before the reset.
    VehicleSimulationData& data = made.car->GetVehicleSimulationData();
    data.m_CurrentVelocity = 4.0f;
    data.m_EngineAcceleration = 2.0f;
    data.m_CurrentJumpType = eCurrentJumpType::TILE_BOUNCE;
    data.m_LastAttachedTrackPathID = "lane";
    data.m_ExternalLaunchVelocity = {1, 2, 3};
    const float max = data.m_MaxVelocity;
    Simulation().ResetVehicleParameters();
    EXPECT_FLOAT_EQ(data.m_CurrentVelocity, 0.0f);
    EXPECT_FLOAT_EQ(data.m_EngineAcceleration, 0.0f);
    EXPECT_EQ(data.m_CurrentJumpType, eCurrentJumpType::NONE);
    EXPECT_TRUE(data.m_LastAttachedTrackPathID.empty());
    EXPECT_FLOAT_EQ(data.m_MaxVelocity, max);
    EXPECT_FLOAT_EQ(data.m_ExternalLaunchVelocity.y, 2.0f) << "the launch stays";
}

// StepSpeed works only on the inputs it is handed, so no car or scene is needed. The speed falls
// although the engine still pushes with 5.
TEST(TrackBasedSpeedStep, AboveTheMaximumTheSpeedFallsThreePerTenthOfASecondDownToIt) {
    Step::SpeedInputs in;
    in.velocity = 40.0f;
    in.engineAcceleration = 5.0f;
    in.maxVelocity = 30.0f;
    in.trackFriction = 2.0f;
    in.deceleration = 8.0f;
    in.absoluteVelocity = -1.0f;
    // The start speed is stored first, so index i holds the speed after i steps and lines up with
    // the expected list.
    std::vector<float> speeds{in.velocity};
    for (int i = 0; i < 5; ++i) {
        // The result is fed back as the next step's input. The fourth step starts at 31 and would
        // reach 28, but it stops at the maximum of 30 and the fifth stays there.
        in.velocity = Step::StepSpeed(in, 0.1f);
        speeds.push_back(in.velocity);
    }
    const std::vector<float> expected{40, 37, 34, 31, 30, 30};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-4f) << i;
}

TEST(TrackBasedSpeedStep, LimitsFrictionAndFloors) {
    // The rows below fill these fields by position. Five floats stand side by side, so a swapped
    // pair still compiles and only changes what the case tests.
    struct Case {
        const char* name;
        float velocity, engine, maxVelocity, absolute, applied;
        bool minimum;
        float expected;
    };
    // In the applied velocity case, 10 per second over 0.1 s adds 1, so 5 becomes 6, and the
    // engine's 2 against a friction of 2 adds nothing. The boost case goes from 10 to 12 in a
    // single step, past the maximum of 10.
    for (const Case& c : {
             Case{"braking stops a slow car at exactly 0", 0.05f, 0.0f, 10.0f, -1.0f, 0.0f, false, 0.0f},
             Case{"and one rolling backwards", -0.05f, 0.0f, 10.0f, -100.0f, 0.0f, false, 0.0f},
             Case{"no maximum yet: a bound of 1", 0.0f, 10.0f, -1.0f, -1.0f, 0.0f, false, 1.0f},
             Case{"the engine stops at the maximum", 9.5f, 10.0f, 10.0f, -1.0f, 0.0f, false, 10.0f},
             Case{"a boost's absolute velocity above the maximum", 10.0f, 0.0f, 10.0f, 12.0f, 0.0f, false, 12.0f},
             Case{"the applied velocity per second", 5.0f, 2.0f, 10.0f, -1.0f, 10.0f, false, 6.0f},
             Case{"the AI's minimum speed", 0.0f, 0.0f, 10.0f, -1.0f, 0.0f, true, 5.0f},
         }) {
        Step::SpeedInputs in;
        in.velocity = c.velocity;
        in.engineAcceleration = c.engine;
        in.maxVelocity = c.maxVelocity;
        in.trackFriction = 2.0f;
        in.deceleration = 8.0f;
        in.absoluteVelocity = c.absolute;
        in.appliedVelocity = c.applied;
        in.hasMinimumVelocity = c.minimum;
        // The minimum is filled in for every row but counts only with its flag: the first case
        // ends at 0 despite the 5 here, and the last one is lifted from 0 to 5.
        in.minimumVelocity = 5.0f;
        EXPECT_NEAR(Step::StepSpeed(in, 0.1f), c.expected, 1e-5f) << c.name;
    }
}

}  // namespace
