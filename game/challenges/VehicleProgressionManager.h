// The app-wide service of the cars, the rewards and the reward played for.
// Stand-in: winning rewards one by one, the list queries, the reward visuals and the telemetry properties.
// It knows every car and every reward and which reward the player is playing
// for, in the part the rest of the game relies on so far: loading the car
// and reward data with their saved statuses, importing the legacy toybox
// unlocks, the saved progression record (current reward, last unlock,
// re-unlock cycle), car and reward look-ups, the current reward, and the
// development and onboarding unlocks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class RewardDefinition;
class RewardProgressionData;
class VehicleDefinition;
class VehicleProgressionManagerData;

/// The saved progression record ("VehicleProgressionSaveData").
struct VehicleProgressionSaveData {
    static constexpr std::string_view SAVE_KEY = "VehicleProgressionSaveData";

    std::string CurrentDayRewardID;    // the reward recorded as current; empty when none
    bool PresentedNewReward = false;   // the current reward was presented on the main menu
    std::string LastUnlockedID;        // the reward won last
    int NextReUnlockVehicleIndex = 0;  // position in the re-unlock cycle; only grows

    std::string ToJson() const;
    /// The record of a JSON text; null when it is not one.
    static std::unique_ptr<VehicleProgressionSaveData> FromJson(std::string_view text);
    /// The saved record, or a new one.
    static VehicleProgressionSaveData Load();
    void Save() const;
};

class VehicleProgressionManager : public IRacingService {
public:
    static constexpr std::string_view DATA_PATH = "CarProgression/DataAssets/VehicleProgressionManagerData";
    static constexpr std::string_view REWARD_DATA_PATH = "DataAssets/Rewards/RewardProgressionData";
    static constexpr std::string_view LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY = "ToyboxUnlockedRewards";
    /// The two onboarding cars, in unlock order.
    static constexpr GameEnums::eVehicleID FIRST_UNLOCK_ORDER[2] = {GameEnums::eVehicleID::Pelmaro,
                                                                    GameEnums::eVehicleID::Quintrel};

    VehicleProgressionManager();
    ~VehicleProgressionManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleProgressionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::VehicleProgressionManager;
    }
    /// Loads the car data, the reward data and their statuses, the saved
    /// record and the legacy unlocks, then settles the current reward.
    void Initialize() override;
    void CleanUp() override {}

    /// The first car definition with that id, or null.
    std::shared_ptr<VehicleDefinition> GetVehicleDefinition(GameEnums::eVehicleID vehicleID) const;
    /// The car definition whose ID is the text (ordinal), or null.
    std::shared_ptr<VehicleDefinition> GetVehicleDefinition(std::string_view carID) const;
    /// The reward of the order with that ID, or null.
    std::shared_ptr<RewardDefinition> GetRewardDefinition(std::string_view rewardID) const;
    /// The first reward that is not unlocked; when all are, the car of the
    /// re-unlock cycle (the order's cars but the first, in turn).
    std::shared_ptr<RewardDefinition> GetNextReward() const;
    /// The first car of the onboarding order.
    std::shared_ptr<VehicleDefinition> GetTutorialVehicle() const;
    /// Every reward unlocked now, every car shown in the garage; the record saved.
    void UnlockAllRewards();
    /// The tutorial car unlocked and shown; the record saved.
    void UnlockFtuxVehicle();
    void SaveData() const { m_SaveData.Save(); }

    const std::vector<std::shared_ptr<VehicleDefinition>>& AllCarDatas() const;
    const std::shared_ptr<VehicleProgressionManagerData>& Data() const { return m_Data; }
    const std::shared_ptr<RewardProgressionData>& RewardData() const { return m_RewardData; }
    const VehicleProgressionSaveData& SaveRecord() const { return m_SaveData; }

private:
    /// The record's current reward becomes the next reward when it has none.
    void SetCurrentReward();
    /// After an unlock: the re-unlock cycle moves on and the current reward follows.
    void SetNextReward(std::string_view rewardID);
    bool AreAllRewardsUnlocked() const;

    std::shared_ptr<VehicleProgressionManagerData> m_Data;
    std::shared_ptr<RewardProgressionData> m_RewardData;
    VehicleProgressionSaveData m_SaveData;
};

}  // namespace Tamsel::Racing
