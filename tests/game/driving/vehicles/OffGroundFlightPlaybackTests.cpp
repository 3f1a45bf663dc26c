// A flight played back by the car's off-ground simulation: the initial
// velocity, the clock with its air boost and paused points, the point a
// step reaches, the outcomes of landing and ground points, the tile bounce
// within the car's bounce count, the speed taken from the velocity and the
// point the cameras are shown.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/driving/OffGroundVehicleSimulationHandler.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using State = eSimulationPointState;

class FlightPlaybackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* car = Engine::GameObject::Create("FlyingCar");
        follower = car->AddComponent<TRVehicleBase>();
        flight = car->AddComponent<OffGroundVehicleSimulationHandler>();
        flight->Initialize(&controller, follower);
        // Both outcomes go into one list, a lane landing as the lane's id and a ground hit as
        // "ground", so a test can check kind, order and number together.
        flight->SetCallbacks([this](const std::string& id, Vector3) { outcomes.push_back(id); },
                             [this] { outcomes.push_back("ground"); });
    }
    void TearDown() override {
        // The handler is cleaned up before the base fixture takes down the engine, while the
        // follower and this fixture's callbacks are still there.
        flight->CleanUp();
        EngineTest::TearDown();
    }

    /// A straight flight along z, a point each 0.1 s from 0 to `end` s at 10 units a second; the
    /// last point marked `last`.
    void Play(float end, State last, const char* path = "") {
        std::vector<VehicleSimulationDataPoint*> points;
        // Rounded, because the float division may land just below a whole number and truncation
        // would then lose the last point. An end of 1.0 gives count 10, which is 11 points
        // including the one at 0.
        const int count = static_cast<int>(std::lround(end / 0.1f));
        for (int i = 0; i <= count; ++i) {
            // Fill the point before asking for another: an unfilled point counts as free and would
            // be handed out again.
            VehicleSimulationDataPoint& point = flight->DataPointPool().GetFreeDataPoint();
            const float t = 0.1f * static_cast<float>(i);
            point.InitData(i == count ? last : State::NONE, i == count ? path : "", false, "", {0, 0, 10 * t}, t,
                           {0, 0, 10}, {});
            points.push_back(&point);
        }
        flight->SetSimulationPath(points);
    }
    // Counts the steps until the first outcome. Clear the outcomes before a new flight or it
    // returns 0 at once; the limit of 1000 ends the loop for a flight that never reports one.
    int FramesToEnd(float frameTime = 0.1f) {
        int frames = 0;
        while (outcomes.empty() && frames < 1000) {
            flight->UpdateSimulation(frameTime);
            ++frames;
        }
        return frames;
    }
    // Gives the live point of the current path, so tests can change its state, velocity or
    // callback after Play has set the path.
    VehicleSimulationDataPoint& PointAt(std::size_t i) { return *flight->CurrentSimulationPath()[i]; }

    VehicleSimulationController controller;
    TRVehicleBase* follower = nullptr;
    OffGroundVehicleSimulationHandler* flight = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(FlightPlaybackTest, TheClockRunsWithTheAirBoostAndStopsAtAPausedPoint) {
    Play(1.0f, State::HIT_GROUND);
    EXPECT_EQ(FramesToEnd(), 10);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ground"});

    outcomes.clear();
    Play(1.0f, State::HIT_GROUND);
    // Each frame of 0.1 s now advances the clock by 0.2 s, so 1 s of flight takes five frames. The
    // factor survives a new path and has to be set back to 1 below.
    flight->ChangeAirBoostDeltaTimeMultiplier(2.0f);
    EXPECT_EQ(FramesToEnd(), 5) << "the air boost plays the flight twice as fast";

    outcomes.clear();
    flight->ChangeAirBoostDeltaTimeMultiplier(1.0f);
    Play(1.0f, State::HIT_GROUND);
    PointAt(3).m_RuntimeProcessingState = eRuntimeProcessingState::PAUSED;
    // One step to 0.35 s goes past the paused point at 0.3 s. The clock keeps that 0.35 but stops
    // there, so 20 more frames must not move the car.
    flight->UpdateSimulation(0.35f);
    const Vector3 frozen = follower->transform()->position();
    for (int i = 0; i < 20; ++i) flight->UpdateSimulation(0.1f);
    EXPECT_NEAR(Vector3::Distance(follower->transform()->position(), frozen), 0.0f, 1e-5f);
    EXPECT_TRUE(outcomes.empty());
    PointAt(3).m_RuntimeProcessingState = eRuntimeProcessingState::NORMAL;
    EXPECT_EQ(FramesToEnd(), 7);  // from 0.35 s: 0.45 ... 1.05
}

TEST_F(FlightPlaybackTest, AStepTakesTheFirstMarkedPointItReachesAndPassesOverTheOthers) {
    Play(1.0f, State::HIT_GROUND);
    int processed = 0;
    PointAt(4).m_OnDataPointProcessed = [&processed](VehicleSimulationDataPoint&) { ++processed; };
    // A different velocity on each point shows which one the step settled on.
    for (int i = 1; i <= 5; ++i) PointAt(i).m_VehicleVelocity = {static_cast<float>(i), 0, 0};
    const VehicleSimulationData& data = controller.GetVehicleSimulationData();
    flight->UpdateSimulation(0.45f);  // reaches points 1 to 4; point 4 has a callback
    EXPECT_EQ(processed, 1);
    EXPECT_FLOAT_EQ(data.m_CurrentVelocityVector.x, 4.0f);
    flight->UpdateSimulation(0.01f);  // nothing new reached: the velocity stays
    EXPECT_FLOAT_EQ(data.m_CurrentVelocityVector.x, 4.0f);
    // The clock goes from 0.46 to 0.56 s and so reaches the point at 0.5 s.
    flight->UpdateSimulation(0.1f);  // point 5, unmarked: the last one reached
    EXPECT_FLOAT_EQ(data.m_CurrentVelocityVector.x, 5.0f);
    EXPECT_EQ(processed, 1);
}

TEST_F(FlightPlaybackTest, ALandingOnALaneThatIsGoneComesDownAtTheEndInstead) {
    // The id matches no lane, so attaching is impossible. The flight must still finish with an
    // outcome, otherwise the car would hang in the air.
    Play(0.5f, State::ATTACH_TO_TRACK, "no such lane");
    EXPECT_EQ(FramesToEnd(), 5);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ground"});
    flight->UpdateSimulation(0.1f);
    EXPECT_EQ(outcomes.size(), 1u) << "a flight ends once";
}

TEST_F(FlightPlaybackTest, ATileBouncesOnceWithinTheBounceCountThenHitsTheGround) {
    // Without game-context properties a car bounces once.
    Play(0.5f, State::HIT_TILE);
    PointAt(5).m_VehicleVelocity = {0, -4, 10};
    // Steps a fixed five frames to 0.5 s, because a bounce reports no outcome for FramesToEnd to
    // stop on.
    for (int i = 0; i < 5; ++i) flight->UpdateSimulation(0.1f);
    EXPECT_EQ(flight->CurrentBounceCount(), 1);
    EXPECT_EQ(controller.GetVehicleSimulationData().m_CurrentJumpType, eCurrentJumpType::TILE_BOUNCE);
    EXPECT_NEAR(controller.GetVehicleSimulationData().m_CurrentVelocityVector.y, 4.0f, 1e-5f) << "turned up";
    EXPECT_TRUE(outcomes.empty()) << "the bounce flies on";

    outcomes.clear();
    // Drops the flight that the bounce started but leaves the bounce count at 1. The next tile hit
    // therefore belongs to the same chain and ends on the ground.
    flight->SetSimulationPath({});
    Play(0.5f, State::HIT_TILE);
    FramesToEnd();
    EXPECT_EQ(flight->CurrentBounceCount(), 1) << "no second bounce in the same chain";
    EXPECT_EQ(outcomes, std::vector<std::string>{"ground"});
}

TEST_F(FlightPlaybackTest, TheSpeedCountsTheVerticalPartAtSixTenthsAndIsNegativeBackwards) {
    const Vector3 forward(1, 0, 0);
    // The vertical 10 counts as 6, so the speed is sqrt(10 * 10 + 6 * 6) = 11.6619. The sign
    // follows from whether the velocity points along or against the forward.
    EXPECT_NEAR(OffGroundVehicleSimulationHandler::SignedSpeed({10, 10, 0}, forward), 11.6619f, 1e-3f);
    EXPECT_NEAR(OffGroundVehicleSimulationHandler::SignedSpeed({-10, 10, 0}, forward), -11.6619f, 1e-3f);
    controller.GetVehicleSimulationData().m_MaxVelocity = 5.0f;
    controller.GetVehicleSimulationData().m_LastAttachedVehicleForwardDirection = forward;
    // The signed speed would be -11.66. It is limited to the maximum of 5 with its sign kept, and
    // the forward comes from the last attached direction set above.
    flight->UpdateVelocityVectorAndValue({-10, 10, 0}, true);
    EXPECT_FLOAT_EQ(controller.GetVehicleSimulationData().m_CurrentVelocity, -5.0f);
}

TEST_F(FlightPlaybackTest, ThePredictedPositionSkipsALandingOnTheCarsOwnLane) {
    // An invalid position is not a number, so callers have to test with isnan; comparing it with
    // itself would be false.
    EXPECT_TRUE(std::isnan(flight->GetPredictedPosition(0.0f).x)) << "no flight";
    Play(1.0f, State::HIT_GROUND);
    // Point 3 sits at z = 3 and the last point at z = 10, so z alone tells which landing was
    // predicted.
    PointAt(3).m_VehicleStateAtPosition = State::ATTACH_TO_TRACK;
    PointAt(3).m_AttachedTrackPathID = "own lane";
    controller.GetVehicleSimulationData().m_LastAttachedTrackPathID = "own lane";
    EXPECT_NEAR(flight->GetPredictedPosition(0.0f).z, 10.0f, 1e-4f) << "the ground hit at the end";
    controller.GetVehicleSimulationData().m_LastAttachedTrackPathID = "other lane";
    EXPECT_NEAR(flight->GetPredictedPosition(0.0f).z, 3.0f, 1e-4f);
}

TEST_F(FlightPlaybackTest, ALaunchVelocityIsUsedForTheFirstFlightOnly) {
    VehicleSimulationData& data = controller.GetVehicleSimulationData();
    data.m_ExternalLaunchVelocity = {0, 5, 5};
    flight->StartSimulation();
    EXPECT_NEAR(Vector3::Distance(data.m_CurrentVelocityVector, {0, 5, 5}), 0.0f, 1e-5f);
    // The stored launch is cleared once used. If it stayed, the second start below would fly along
    // (0, 5, 5) again.
    EXPECT_EQ(data.m_ExternalLaunchVelocity, Vector3::zero);
    EXPECT_EQ(data.m_CurrentJumpType, eCurrentJumpType::NORMAL_JUMP);

    // Turns the car away from the z axis so that its heading cannot be mistaken for the old launch
    // direction.
    follower->transform()->setRotation(Engine::Quaternion::Euler(0, 90, 0));
    data.m_CurrentVelocity = 4.0f;
    flight->StartSimulation();
    EXPECT_NEAR(Vector3::Distance(data.m_CurrentVelocityVector, follower->transform()->forward() * 4.0f), 0.0f, 1e-4f)
        << "the car's heading at its speed";
}

}  // namespace
