// The simulation handlers' common answers: no predicted position, the end of
// the follower's path, the follower's transform, and nothing without one.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;

/// The invalid vector is not a number on every axis.
bool IsInvalid(Vector3 v) { return std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z); }

TEST_F(VehicleSceneTest, SimulationHandlersAnswerForTheFollowerOrWithTheInvalidVector) {
    MadeCar made = MakeCar("car");
    VehicleSimulationController controller;
    auto* crash = made.car->gameObject()->AddComponent<CrashVehicleSimulationHandler>();

    Vector3 direction;
    EXPECT_TRUE(IsInvalid(crash->GetCurrentTrackPathEndPosition(direction)));
    EXPECT_EQ(crash->GetVehicleTransform(), nullptr);

    crash->Initialize(&controller, made.follower);
    EXPECT_EQ(crash->SimulationController(), &controller);
    EXPECT_TRUE(IsInvalid(crash->GetPredictedPosition(3.0f)));
    EXPECT_EQ(crash->GetVehicleTransform(), made.follower->transform());
    // A follower on no path has no end either.
    EXPECT_TRUE(IsInvalid(crash->GetCurrentTrackPathEndPosition(direction)));
    crash->UpdateSimulation(0.25f);
    EXPECT_EQ(crash->CurrentDeltaTime(), 0.25f);

    crash->CleanUp();
    EXPECT_EQ(crash->SimulationController(), nullptr);
}

}  // namespace
