/*
 * Loads a sample scene and lets its car drive by itself, recording each change of road to prove
 * that the loop closes and that the fork alternates.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

using Tamsel::Gameplay::Tracks::Vehicle::Player;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

class TrackSampleSceneTest : public TrackTesting::TrackTest {};

TEST_F(TrackSampleSceneTest, TheCarLapsTheClosedChainTakingTheForkInTurns) {
    Engine::SceneManager::LoadScene("TrackSample");
    // One frame runs before the controller and the car are read.
    Frame();
    TrackController* controller = TrackController::Instance();
    EXPECT_EQ(controller->Count(), 5);
    Engine::GameObject* car = Engine::GameObject::Find("Car");
    ASSERT_NE(car, nullptr);
    auto* vehicle = car->GetComponent<VehicleBase>();
    auto* player = car->GetComponent<Player>();
    ASSERT_TRUE(vehicle && player && vehicle->CurrentTrackPath());
    EXPECT_FLOAT_EQ(player->TargetVelocity(), 15.0f);

    std::vector<std::string> visited{vehicle->CurrentTrackPath()->ID};
    // Ends after nine roads, or after 1200 frames if the car gets stuck; the list comparison then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 60 * 20 && visited.size() < 9; ++frame) {
        Frame();
        ASSERT_NE(vehicle->CurrentTrackPath(), nullptr) << "the car never runs off the loop";
        // Only changes are recorded, so a road appears once per visit however many frames it
        // takes.
        if (vehicle->CurrentTrackPath()->ID != visited.back()) visited.push_back(vehicle->CurrentTrackPath()->ID);
        // The car stays on the road it is on.
        ASSERT_TRUE(vehicle->CurrentTrackPath()->IsPointCloseToPath(car->transform()->position(), 0.3f))
            << "frame " << frame << " on " << visited.back();
    }
    // Nine entries make two full laps and the start of a third, just enough to see P2a on the
    // first lap and P2b on the second.
    EXPECT_EQ(visited, (std::vector<std::string>{"P1", "P2a", "P3", "P4", "P1", "P2b", "P3", "P4", "P1"}));
    EXPECT_GT(player->TotalDistance(), 40.0f);
}

}  // namespace
