// The track follower's turn rate and drift timer: the rate grows toward the
// steering target at the turn acceleration, falls to a smaller target of the
// same sign at once and passes through 0 on a reversal; full steering held
// for the start delay starts a drift, easing off or boosting stops it.
#include <gtest/gtest.h>

#include "game/vehicles/TRVehicleBase.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;

TEST_F(VehicleSceneTest, TheTurnRateFollowsItsTargetAndAReversalPassesThroughZero) {
    MadeCar made = Register("car", false);
    TRVehicleBase* follower = made.follower;
    struct Case {
        const char* name;
        float current, target, expected;
    };
    // Turn acceleration 270 degrees per second per second, steps of 0.1 s.
    for (const Case& c :
         {Case{"grows from rest", 0.0f, 85.0f, 27.0f}, Case{"stops at the target", 80.0f, 85.0f, 85.0f},
          Case{"a smaller target of the same sign at once", 50.0f, 20.0f, 20.0f},
          Case{"a reversal drops to 0 first", 50.0f, -85.0f, 0.0f},
          Case{"then grows the other way", 0.0f, -85.0f, -27.0f}, Case{"a target of 0 stops it", -30.0f, 0.0f, 0.0f}}) {
        follower->SetCurrentRotationSpeed(c.current);
        follower->UpdateRotationSpeed(c.target, 0.1f);
        EXPECT_NEAR(follower->CurrentRotationSpeed(), c.expected, 1e-4f) << c.name;
    }
    EXPECT_FLOAT_EQ(follower->MaxRotationSpeedABS(), 85.0f);
}

TEST_F(VehicleSceneTest, FullSteeringHeldForTheDelayIsADriftAndEasingOffEndsIt) {
    MadeCar made = Register("car", false);
    TRVehicleBase* follower = made.follower;
    follower->HandleDriftTimer(85.0f, false);
    follower->UpdateTime(0.6f);
    follower->HandleDriftTimer(85.0f, false);
    follower->UpdateTime(0.6f);
    EXPECT_FLOAT_EQ(follower->LastDriftTime(), 0.6f) << "the delay (1 s) ran out, the drift time counts on";
    follower->UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(follower->LastDriftTime(), 1.1f);
    follower->HandleDriftTimer(60.0f, false);  // below 75 % of the maximum
    follower->UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(follower->LastDriftTime(), 1.1f) << "no longer counting";
    follower->HandleDriftTimer(85.0f, true);
    follower->UpdateTime(2.0f);
    EXPECT_FLOAT_EQ(follower->LastDriftTime(), 1.1f) << "a boosting car starts no drift";
}

}  // namespace
