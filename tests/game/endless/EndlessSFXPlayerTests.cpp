// The endless runner's sound player: the coin scale climbing with quick
// coins and starting again after a pause, the lane switch slowing the
// engine for a moment, and the race's other car events silent.
#include <gtest/gtest.h>

#include "game/endless/EndlessSFXPlayer.h"
#include "game/endless/EndlessTypes.h"
#include "tests/game/driving/RaceSceneSFXTestScene.h"

namespace {

using namespace SFXTesting;

class EndlessSFXTest : public RaceSceneSFXTest {
protected:
    void SetUp() override {
        RaceSceneSFXTest::SetUp();
        RegisterEndlessTypes();
    }
};

TEST_F(EndlessSFXTest, TheEndlessRunnerClimbsTheCoinScaleAndSlowsOnALaneSwitch) {
    VehicleComponent* runner = Car(GameEnums::eVehicleID::Pelmaro, GameEnums::ePlayerID::PLAYER_ONE, true);
    auto* endless = FromTemplate<EndlessSFXPlayer>("Templates/Audio/EndlessSFXPlayer");
    ASSERT_NE(endless, nullptr);
    endless->Initialize();
    const auto update = [endless](float dt) { endless->UpdateEndlessSFX(dt); };
    for (int coin = 0; coin < 5; ++coin) {
        Race(E::COLLECT_COIN, runner);
        Run(0.3f, update);
    }
    Run(0.6f, update);
    Race(E::COLLECT_COIN, runner);
    EXPECT_EQ(Heard(), (Keys{"RXNA_ELD_Coin_1", "RXNA_ELD_Coin_2", "RXNA_ELD_Coin_3", "RXNA_ELD_Coin_4",
                             "RXNA_ELD_Coin_5", "RXNA_ELD_Coin_1"}));

    Race(E::SWITCH_LANES, runner);
    const Keys lane = Heard();
    ASSERT_EQ(lane.size(), 1u);
    EXPECT_EQ(lane.front().rfind("RXNA_ELD_SwitchLane_", 0), 0u);
    EXPECT_EQ(endless->m_Player->CurrentEngineState(), eEngineState::SLOWED);
    Run(0.55f, update);
    EXPECT_EQ(endless->m_Player->CurrentEngineState(), eEngineState::ACCEL);
    Race(E::LAUNCH_TAP, runner);
    Race(E::LASER_HIT, runner);
    EXPECT_TRUE(Heard().empty()) << "silent in the endless runner";
    endless->CleanUp();
}

}  // namespace
