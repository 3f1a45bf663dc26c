// Reward definitions: a car's saved status and its unlock rules, the
// visual's catalog key, track variants, and the reward order's legacy import
// and positions.

#include <gtest/gtest.h>

#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/TrackStatus.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using eVehicleID = GameEnums::eVehicleID;

class RewardDefinitionTest : public StatusTesting::StatusTest {
protected:
    /// A car definition whose saved status has been loaded.
    static std::shared_ptr<VehicleDefinition> LoadedCar(eVehicleID id) {
        auto car = Car(id);
        car->Initialize();
        return car;
    }
    static std::shared_ptr<TrackDefinition> Track(std::string id) {
        auto track = Engine::DataAsset::CreateInstance<TrackDefinition>();
        track->m_ID = std::move(id);
        track->m_LocalizedNameKey = "OWN_KEY";
        return track;
    }
};

TEST_F(RewardDefinitionTest, CarStatusIsSavedUnderTheIdNameAndLoadsBack) {
    auto car = LoadedCar(eVehicleID::Corvane3Orange);
    EXPECT_EQ(car->ID(), "Corvane3Orange");
    EXPECT_EQ(car->VisualPath(), "Corvane3OrangeVisual");
    EXPECT_EQ(car->LowPolyVisualPath(), "Corvane3OrangeVisual");
    car->m_HasLowPoly = true;
    EXPECT_EQ(car->LowPolyVisualPath(), "Corvane3OrangeVisualLowPoly");
    EXPECT_EQ(car->SkinOfID(), eVehicleID::Corvane3);
    EXPECT_FALSE(car->IsClassicVehicle());

    EXPECT_FALSE(car->Unlocked());
    const Tamsel::Platform::DateTime when(2024, 3, 10, 12, 30, 15);
    car->SetUnlocked(true);
    car->SetShownInGarage(true);
    car->SetUnlockedDateTime(when);
    EXPECT_TRUE(Saves().ContainsKey("VehicleDataStatus_Corvane3Orange"));

    auto again = LoadedCar(eVehicleID::Corvane3Orange);
    EXPECT_TRUE(again->Unlocked());
    EXPECT_TRUE(again->ShownInGarage());
    EXPECT_EQ(again->UnlockedDateTime(), when);

    // A text that is no record reads as a new, locked status.
    Saves().Save("VehicleDataStatus_Corvane3Orange", "{not json");
    EXPECT_FALSE(LoadedCar(eVehicleID::Corvane3Orange)->Unlocked());
    EXPECT_THROW(VehicleStatus::Save("Corvane3Orange", nullptr), Tamsel::ArgumentNullException);
}

TEST_F(RewardDefinitionTest, UnlockRulesOfMonsterTrucksForcedLocksAndMissingStatus) {
    auto truck = LoadedCar(eVehicleID::QuintrelMonsterTruck);
    EXPECT_TRUE(truck->IsMonsterTruck());
    EXPECT_TRUE(truck->Unlocked());  // whatever its saved status
    truck->SetForceLocked(true);
    EXPECT_FALSE(truck->Unlocked());

    auto statusless = Car(eVehicleID::Ambrak);  // never loaded
    EXPECT_FALSE(statusless->Unlocked());
    EXPECT_FALSE(statusless->ShownInGarage());
    const auto before = Tamsel::Platform::DateTime::Now();
    EXPECT_GE(statusless->UnlockedDateTime(), before);
    statusless->SetUnlocked(true);
    EXPECT_FALSE(statusless->Unlocked());
    EXPECT_FALSE(Saves().ContainsKey("VehicleDataStatus_Ambrak"));
}

TEST_F(RewardDefinitionTest, LockingAllButTheFirstSparesAlwaysUnlockedCars) {
    auto first = LoadedCar(eVehicleID::Pelmaro);
    auto always = LoadedCar(eVehicleID::Quintrel);
    always->m_AlwaysUnlocked = true;
    auto other = LoadedCar(eVehicleID::Zantor);
    for (const auto& car : {first, other}) car->SetUnlocked(true);

    auto data = Engine::DataAsset::CreateInstance<RewardProgressionData>();
    data->m_OrderedRewardsProgression = {first, Track("1x1_Jump"), always, other};
    data->LockAllButFirstVehicle();
    EXPECT_TRUE(first->Unlocked());
    EXPECT_TRUE(always->Unlocked());
    EXPECT_FALSE(other->Unlocked());
    EXPECT_FALSE(LoadedCar(eVehicleID::Zantor)->Unlocked());  // saved

    EXPECT_EQ(data->GetRewardPosition("Pelmaro"), 1);
    EXPECT_EQ(data->GetRewardPosition("1x1_Jump"), 2);
    EXPECT_EQ(data->GetRewardPosition("Nothing"), -1);
}

TEST_F(RewardDefinitionTest, TrackVariantsAreFoundInTableOrder) {
    struct Case {
        const char* id;
        int index;
        const char* key;
    };
    for (const Case& c : {Case{"Loop_Red_Blue", 1, "BASE_TRACK_BLUE"}, Case{"Straight_Yellow", 4, "BASE_TRACK_YELLOW"},
                          Case{"Straight_blue", -1, "OWN_KEY"}, Case{"Ramp", -1, "OWN_KEY"}}) {
        auto track = Track(c.id);
        int index = 99;
        EXPECT_EQ(track->IsVariantTrack(index), c.index >= 0) << c.id;
        EXPECT_EQ(index, c.index) << c.id;
        EXPECT_EQ(track->LocalizedNameKey(), c.key) << c.id;
    }
}

TEST_F(RewardDefinitionTest, LegacyToyboxListUnlocksOnlyNamedTracks) {
    auto jump = Track("1x1_Jump");
    auto loop = Track("1x1_Loop_Blue");
    auto corkscrew = Track("2x2_Corkscrew");
    auto car = LoadedCar(eVehicleID::Pelmaro);
    auto data = Engine::DataAsset::CreateInstance<RewardProgressionData>();
    data->m_OrderedRewardsProgression = {car, jump, loop, corkscrew};
    data->Initialize();
    EXPECT_NE(jump->Status(), nullptr);

    Saves().Save(RewardProgressionData::LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY, "1x1_Jump//Pelmaro/2x2_Corkscrew/");
    data->ImportLegacyUnlocks();
    EXPECT_EQ(data->m_LegacyUnlockedTrackRewards, (std::vector<std::string>{"1x1_Jump", "Pelmaro", "2x2_Corkscrew"}));
    EXPECT_TRUE(jump->Unlocked());
    EXPECT_FALSE(loop->Unlocked());
    EXPECT_TRUE(corkscrew->Unlocked());
    EXPECT_FALSE(car->Unlocked());  // only track rewards are imported
    EXPECT_TRUE(TrackStatus::Load("2x2_Corkscrew")->m_Unlocked);
}

}  // namespace
