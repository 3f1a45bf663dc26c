// The vehicle progression over the shipped car and reward content: the
// content reads cleanly, a fresh install plays for the first reward, every
// reward can be unlocked, and the legacy toybox key is imported once.

#include "game/challenges/VehicleProgressionManager.h"

#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using eVehicleID = GameEnums::eVehicleID;

class VehicleProgressionManagerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
    }
};

TEST_F(VehicleProgressionManagerTest, ShippedCarAndRewardContentLoadsAndChecksClean) {
    for (const char* path :
         {"CarProgression/DataAssets/VehicleProgressionManagerData", "DataAssets/Rewards/RewardProgressionData",
          "CarProgression/DataAssets/Vehicles/Pelmaro"}) {
        auto report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << path << ": " << report.ToString();
    }

    // A fresh install: the first reward of the order is the current one.
    VehicleProgressionManager progression;
    progression.Initialize();
    ASSERT_NE(progression.Data(), nullptr);
    ASSERT_NE(progression.RewardData(), nullptr);
    EXPECT_GE(progression.AllCarDatas().size(), 2u);
    EXPECT_EQ(progression.SaveRecord().CurrentDayRewardID, "Pelmaro");
    auto quintrel = progression.GetVehicleDefinition(eVehicleID::Quintrel);
    ASSERT_NE(quintrel, nullptr);
    EXPECT_EQ(quintrel, progression.GetRewardDefinition("Quintrel"));    // one shared asset
    EXPECT_GT(quintrel->VehicleStats().TAForwardSearchRadius(), 10.0f);  // its lightweight edge
    EXPECT_FALSE(progression.Data()->CarDatas.empty());
    EXPECT_FALSE(progression.Data()->CarSkinsDatas.empty());

    progression.UnlockAllRewards();
    for (const auto& reward : progression.RewardData()->OrderedRewardsProgression())
        EXPECT_TRUE(reward->Unlocked()) << reward->ID();
    EXPECT_TRUE(quintrel->ShownInGarage());
    EXPECT_EQ(progression.SaveRecord().CurrentDayRewardID, "Quintrel");  // the re-unlock cycle skips the first car
}

TEST_F(VehicleProgressionManagerTest, StartUpImportsAndRemovesTheLegacyToyboxKey) {
    Saves().Save(VehicleProgressionManager::LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY, "1x1_Jump/2x2_Corkscrew/");
    VehicleProgressionManager progression;
    progression.Initialize();
    EXPECT_TRUE(progression.GetRewardDefinition("1x1_Jump")->Unlocked());
    EXPECT_TRUE(progression.GetRewardDefinition("2x2_Corkscrew")->Unlocked());
    EXPECT_FALSE(progression.GetRewardDefinition("1x1_Loop_Blue")->Unlocked());
    EXPECT_FALSE(Saves().ContainsKey(VehicleProgressionManager::LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY));
}

}  // namespace
