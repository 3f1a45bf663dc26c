/*
 * Drives a player's speed and distance frame by frame and checks both against hand-worked values.
 * The fixture puts a vehicle and its player on one object halfway along a straight path; a test
 * then sets a target ratio, taps or writes the speed directly, and runs frames of a chosen length.
 * In a frame the player first changes its speed, then moves its vehicle by speed times frame time,
 * so the new speed already counts for that frame's distance. The last test puts a manager above
 * the player and checks that it brings a displaced vehicle back onto the path.
 */
#include <gtest/gtest.h>

#include "framework/core/pausing/PauseManager.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/PlayerManager.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

using Tamsel::Gameplay::Tracks::Vehicle::Player;
using Tamsel::Gameplay::Tracks::Vehicle::PlayerDriveType;
using Tamsel::Gameplay::Tracks::Vehicle::PlayerManager;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

class PlayerTest : public TrackTesting::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        path = MakeStraight("Long", {0, 0, 0}, {1000, 0, 0}, 1000, {});
        Engine::GameObject* go = Engine::GameObject::Create("Car");
        go->transform()->SetPositionAndRotation({1, 0, 0}, Engine::Quaternion::LookRotation({1, 0, 0}));
        vehicle = go->AddComponent<VehicleBase>();
        player = go->AddComponent<Player>();
        player->SetVehicle(vehicle);
        player->Init();
        // Starting at x = 500 on a path of 1000 units leaves 500 units free in both directions, so
        // the short drives in these tests stay clear of the path's ends.
        vehicle->InitPosition(path, {500, 0, 0});
    }
    TrackPath* path = nullptr;
    VehicleBase* vehicle = nullptr;
    Player* player = nullptr;
};

TEST_F(PlayerTest, HandleAcceleratesToTheTargetExactlyAndMovesTheFollower) {
    player->SetTargetVelocityRatio(1.0f);
    for (int frame = 1; frame <= 14; ++frame) {
        Frame(0.1f);
        // The speed rises by 25 per second, which is 2.5 in a frame of 0.1 s; frame 12 reaches 30
        // and the last two frames hold it there.
        EXPECT_FLOAT_EQ(player->CurrentVelocity, std::min(2.5f * float(frame), 30.0f)) << "frame " << frame;
    }
    EXPECT_EQ(player->CurrentVelocity, 30.0f) << "exactly the target after 12 frames";
    // Frames 1 to 12 cover (2.5 + 30) * 12 / 2 * 0.1 = 19.5 units and the two frames at full speed
    // add 6, giving 25.5. A move made before the speed change would come out shorter.
    EXPECT_NEAR(player->TotalDistance(), (2.5f + 30.0f) * 12.0f / 2.0f * 0.1f + 30.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(vehicle->TraveledDistance(), player->TotalDistance(), 1e-3f);
}

TEST_F(PlayerTest, HandleRatesDependOnDirectionAndTheBoundsHold) {
    player->CurrentVelocity = 30.0f;
    player->SetTargetVelocityRatio(0.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(player->CurrentVelocity, 25.0f) << "50 per second going forwards";

    player->SetTargetVelocityRatio(-0.5f);
    EXPECT_FLOAT_EQ(player->TargetVelocity(), -10.0f);
    player->CurrentVelocity = 1.0f;
    // The rate follows the sign of the speed before the step: 1 is still forwards, so 50 per
    // second takes it to 1 - 5 = -4.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(player->CurrentVelocity, -4.0f);
    EXPECT_TRUE(vehicle->IsGoingBackwards()) << "set in the first step below 0";
    player->CurrentVelocity = -5.0f;
    Frame(0.1f);
    EXPECT_FLOAT_EQ(player->CurrentVelocity, -7.5f) << "25 per second going backwards";

    // The ratio reads back limited to 1, while the target speed keeps the full 3 * 30 = 90. The
    // limit on the speed itself is what stops 29 + 2.5 = 31.5 at 30.
    player->SetTargetVelocityRatio(3.0f);
    EXPECT_FLOAT_EQ(player->TargetVelocityRatio(), 1.0f);
    EXPECT_FLOAT_EQ(player->TargetVelocity(), 90.0f);
    player->CurrentVelocity = 29.0f;
    Frame(0.1f);
    EXPECT_FLOAT_EQ(player->CurrentVelocity, 30.0f) << "held at the forward maximum";
    EXPECT_FALSE(vehicle->IsGoingBackwards());
}

TEST_F(PlayerTest, TapsAddSpeedThatDrainsHalfASecondAfterTheLastTapAndWaitsOutThePause) {
    player->SetCurrentPlayerDriveType(PlayerDriveType::Tap);
    Frame(1.0f / 60.0f);
    player->OnTap();
    EXPECT_NEAR(player->CurrentVelocity, 400.0f / 60.0f, 1e-4f);
    // 29 frames of 1/60 s are about 0.48 s, just inside the wait; the three that follow bring it
    // to about 0.53 s, just past it.
    Frames(29, 1.0f / 60.0f);
    EXPECT_NEAR(player->CurrentVelocity, 400.0f / 60.0f, 1e-4f) << "no drain inside the half second";
    Frames(3, 1.0f / 60.0f);
    EXPECT_TRUE(player->TapDecelerationActive());
    EXPECT_LT(player->CurrentVelocity, 400.0f / 60.0f);

    player->OnTap();
    const float held = player->CurrentVelocity;
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // A full second of paused frames is twice the wait, so a timer that kept counting would have
    // started the drain here.
    Frames(60, 1.0f / 60.0f);
    EXPECT_FALSE(player->TapDecelerationActive()) << "the wait pauses with the game";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    Frames(32, 1.0f / 60.0f);
    EXPECT_TRUE(player->TapDecelerationActive());
    Frames(120, 1.0f / 60.0f);
    EXPECT_EQ(player->CurrentVelocity, 0.0f) << "drained to exactly 0 from " << held;
}

TEST_F(PlayerTest, MoveUsesTheFrameTimeForNaNAndNeverTakesTheTotalBelowZero) {
    Frame(0.25f);
    player->CurrentVelocity = 8.0f;
    // With no argument the move takes the last frame's 0.25 s, so 8 * 0.25 = 2 units. That frame
    // ran at speed 0 and left the total at 0.
    player->Move();
    EXPECT_FLOAT_EQ(player->TotalDistance(), 2.0f);
    player->CurrentVelocity = -10.0f;
    vehicle->SetIsGoingBackwards(true);
    const float before = vehicle->TraveledDistance();
    player->Move(1.0f);  // 10 back from a total of 2
    EXPECT_FLOAT_EQ(player->TotalDistance(), 0.0f);
    EXPECT_FLOAT_EQ(vehicle->TraveledDistance() - before, -2.0f) << "back only to where the total is 0";
}

TEST_F(PlayerTest, TheManagerPlacesItsPlayersFollowersAndHasNoFirstPlayerWhenEmpty) {
    Engine::GameObject* go = Engine::GameObject::Create("Players");
    // The object stays inactive until the list holds the player, so the manager becomes active
    // with its players already in place.
    go->SetActive(false);
    auto* manager = go->AddComponent<PlayerManager>();
    EXPECT_EQ(manager->FirstPlayer(), nullptr);
    manager->Players.emplace_back(player);
    go->SetActive(true);
    EXPECT_EQ(PlayerManager::Instance(), manager);
    // The vehicle is put 3 units to the side of the path; the next frame must keep x = 300 and
    // bring z back to 0.
    vehicle->transform()->setPosition({300, 0, 3});
    Frame();
    EXPECT_EQ(manager->FirstPlayer(), player);
    EXPECT_NEAR(vehicle->transform()->position().x, 300.0f, 1e-2f) << "placed on its path at the player's position";
    EXPECT_NEAR(vehicle->transform()->position().z, 0.0f, 1e-3f);
    Engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(PlayerManager::IsInstanceNull());
}

}  // namespace
