// The AI pack: the formation's places, the rubber band from the first
// regulated frame, the race distance walk over the pieces (laps ahead and
// behind) and the speed ramps on each car's own modifier copy.
#include <memory>

#include <gtest/gtest.h>

#include "game/racing/mode/ai/speed/AIGroupController.h"
#include "game/racing/mode/ai/speed/AISpeedController.h"
#include "game/vehicles/StatsModifiers.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace Tamsel::Racing;
using RaceTesting::ePlayerID;
using namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed;
using RacePoint = AIGroupController::RacePoint;

// Pins the arithmetic of the AI pack. The formation, rubber band and distance tests pass a null
// first argument to Initialize or call a static function, so they need no cars; the speed ramp
// tests take a car from the race fixture and watch what the controller does to its stats handler.
class AIGroupControllerTest : public RaceTesting::RaceTest {};

TEST_F(AIGroupControllerTest, PlacesSpreadEvenlyAndASingleCarTakesTheMiddle) {
    AIGroupController group;
    // The first two numbers bound the formation, so five cars stand (3 - -3) / 4 = 1.5 apart. The
    // next two are the rubber band's period of 40 s and its swing of 5 units.
    group.Initialize(nullptr, -3.0f, 3.0f, 40.0f, 5.0f, -1.0f, 1.0f, -2.0f, 2.0f, 1.0f, 3.0f);
    const float places[] = {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(group.PlaceTarget(i, 5, 0.0f), places[i]) << i;
    // A lone car has no neighbour to be spaced from, and index / (count - 1) would divide by zero,
    // so the middle of -3 and 3 is expected.
    EXPECT_FLOAT_EQ(group.PlaceTarget(0, 1, 0.0f), 0.0f) << "0 / 0 would be no number";
    EXPECT_FLOAT_EQ(group.PlaceTarget(4, 5, 2.5f), 5.5f) << "the rubber band moves the whole formation";
}

TEST_F(AIGroupControllerTest, RubberBandSwingsFromTheFirstRegulatedFrame) {
    AIGroupControllerTemplate prefab;
    // With no delay the first update already counts towards the swing, so elapsed time and the
    // band's phase agree in the checks below.
    prefab.m_StartDelay = 0.0f;
    AIGroupController group(prefab);
    group.Initialize(nullptr, -3.0f, 3.0f, 40.0f, 5.0f, -1.0f, 1.0f, -2.0f, 2.0f, 1.0f, 3.0f);
    ASSERT_TRUE(group.HasStartedRace()) << "no looping race path: started at once";
    for (int i = 0; i < 100; ++i) group.UpdateGroupController(0.1f);
    EXPECT_NEAR(group.CurrentRubberBandOffset(), 5.0f, 1e-3f) << "10 s: a quarter period ahead";
    // These 20 s come on top of the 10 s already run. 30 of 40 s is three quarters of the period,
    // where the swing reaches its negative peak; the tolerance absorbs the error of summing 0.1 f
    // 300 times.
    for (int i = 0; i < 200; ++i) group.UpdateGroupController(0.1f);
    EXPECT_NEAR(group.CurrentRubberBandOffset(), -5.0f, 1e-3f) << "30 s: three quarters, behind";

    AIGroupController delayed;  // the template's 3 s delay
    delayed.Initialize(nullptr, -3.0f, 3.0f, 40.0f, 5.0f, -1.0f, 1.0f, -2.0f, 2.0f, 1.0f, 3.0f);
    // 29 steps make 2.9 s, one step short of the delay, so rounding in the summed time cannot tip
    // the controller into regulating.
    for (int i = 0; i < 29; ++i) delayed.UpdateGroupController(0.1f);
    EXPECT_FLOAT_EQ(delayed.CurrentRubberBandOffset(), 0.0f) << "nothing regulated during the start delay";

    AIGroupController still(prefab);
    // The swing stays at 5 here, so a zero offset can come only from the period of 0, which has no
    // phase to divide by.
    still.Initialize(nullptr, -3.0f, 3.0f, 0.0f, 5.0f, -1.0f, 1.0f, -2.0f, 2.0f, 1.0f, 3.0f);
    for (int i = 0; i < 100; ++i) still.UpdateGroupController(0.1f);
    EXPECT_FLOAT_EQ(still.CurrentRubberBandOffset(), 0.0f) << "a period of 0 turns the band off";
}

TEST_F(AIGroupControllerTest, RaceDistanceWalksThePiecesAndCountsWholeLaps) {
    const std::vector<float> pieces{10.0f, 10.0f, 10.0f, 10.0f};
    // A lap is longer than the 40 units the list adds up to, so whole laps must be taken from this
    // value and not from the sum of the pieces. A RacePoint reads as lap, piece and share of the
    // piece: a lap ahead, from the middle of piece 0 to the middle of piece 3, is 50 + 5 + 10 + 10
    // + 5 = 80.
    constexpr float kLap = 50.0f;  // the four pieces and the start piece
    const struct {
        const char* what;
        RacePoint car, human;
        float distance;
    } cases[] = {
        {"same piece, ahead", {0, 1, 0.8f}, {0, 1, 0.2f}, 6.0f},
        {"two pieces behind", {0, 0, 0.5f}, {0, 2, 0.5f}, -20.0f},
        {"a lap ahead, three pieces on", {1, 3, 0.5f}, {0, 0, 0.5f}, 80.0f},
        {"a lap ahead past the line only", {1, 0, 0.5f}, {0, 3, 0.5f}, 10.0f},
        {"the human a lap ahead on the same piece", {0, 1, 0.2f}, {1, 1, 0.6f}, -(kLap + 4.0f)},
    };
    // The sign is the car's: positive when it leads the human, negative when it trails. A
    // differing lap number alone adds no full lap; just past the line the gap is only 5 + 5 = 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(AIGroupController::RaceDistanceBetween(c.car, c.human, pieces, kLap), c.distance, 1e-4f);
    }
}

TEST_F(AIGroupControllerTest, RampClosesTheGapOverTheEvaluationTimeOnTheCarsOwnCopy) {
    VehicleComponent* car = Car(ePlayerID::PLAYER_TWO, false);
    auto base = Engine::DataAsset::CreateInstance<StatsModifiers>();
    AISpeedController controller(car, nullptr, base, 2.0f);
    // The ramp writes into its modifier, so sharing the base would change the speed of every car
    // built from it.
    ASSERT_NE(controller.StatsModifier(), base) << "a copy of the base modifier";
    EXPECT_EQ(car->GetVehicleStatsHandler().Modifiers().size(), 1u);
    // 4 units behind its place over 2 s: an offset of clamp(2, -1, 1) = 1, reached at 0.5 a second.
    controller.SetTargetSpeed(0.0f, 2.0f, -1.0f, 1.0f, -4.0f);
    EXPECT_FLOAT_EQ(controller.CurrentAcceleration(), 0.5f);
    EXPECT_FALSE(controller.UpdateSpeedController(1.0f));
    EXPECT_NEAR(controller.VelocityOffset(), 0.5f, 1e-5f);
    // 1.6 s have passed and the offset stands at 0.8. The next 0.6 s step would overshoot to 1.1,
    // but only the 0.4 s left of the ramp count, which ends it at exactly 1.
    EXPECT_FALSE(controller.UpdateSpeedController(0.6f));
    EXPECT_TRUE(controller.UpdateSpeedController(0.6f)) << "the ramp is over: ready for a new target";
    EXPECT_NEAR(controller.VelocityOffset(), 1.0f, 1e-5f) << "the last step counts only up to the ramp's end";
    EXPECT_FLOAT_EQ(base->m_VelocityDifference, 0.0f) << "the base stays untouched";

    // Three units ahead of its place the car must slow down. Without a time to spread the change
    // over, the offset jumps to the lower bound inside this call, before another update.
    controller.SetTargetSpeed(0.0f, 0.0f, -1.0f, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(controller.VelocityOffset(), -1.0f) << "no evaluation time: straight to the bound";
    controller.CleanUp();
    EXPECT_TRUE(car->GetVehicleStatsHandler().Modifiers().empty()) << "the copy leaves the car";
}

TEST_F(AIGroupControllerTest, AFinishedCarKeepsTheSpeedItsAutopilotSets) {
    VehicleComponent* car = Car(ePlayerID::PLAYER_TWO, false);
    // Ties the stats handler to the car's own simulation, so that the maximum velocity it computes
    // can be read back from the simulation data below.
    car->GetVehicleStatsHandler().Initialize(&car->GetVehicleDefinition()->m_VehicleStats,
                                             &car->GetVehicleSimulationController(), car);
    AISpeedController controller(car, nullptr, Engine::DataAsset::CreateInstance<StatsModifiers>(), 2.0f);
    controller.SetTargetSpeed(0.0f, 2.0f, -1.0f, 1.0f, -4.0f);
    // Across the finish's line the autopilot drops the modifiers, locks them and sets its own speed.
    VehicleStatsHandler& stats = car->GetVehicleStatsHandler();
    stats.ResetAllModifiers();
    stats.LockModifiers(true);
    stats.UpdateSimulatorStats(50.0f, 50.0f);
    // The ramp is still running and steps on, yet its result must not reach the simulation while
    // the modifiers are locked.
    controller.UpdateSpeedController(0.5f);
    EXPECT_FLOAT_EQ(car->GetVehicleSimulationController().GetVehicleSimulationData().m_MaxVelocity, 50.0f)
        << "the pack's ramp does not pull a finished car back to its racing speed";
    // The same step with the lock off is the counter-check: it shows that the lock, and not an
    // idle ramp, kept the 50 in place.
    stats.LockModifiers(false);
    controller.UpdateSpeedController(0.5f);
    EXPECT_LT(car->GetVehicleSimulationController().GetVehicleSimulationData().m_MaxVelocity, 50.0f)
        << "a racing car follows the ramp";
    controller.CleanUp();
}

}  // namespace
