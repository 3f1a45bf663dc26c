// The app-wide service of the cars, the rewards and the reward played for.
// It knows every car and every reward (cars and track pieces, in one fixed
// reward order) and which reward the player is playing for: the first
// locked one, or once all are won a re-unlock cycle over the order's cars
// but the first. Red wheels win the current reward through
// UnlockCurrentReward, the only way a reward is won in normal play. It keeps
// the small saved record (current reward, last unlock, re-unlock cycle),
// answers the car questions of the other screens, imports the legacy
// toybox unlocks, and loads and parks the 3D visual of a reward so that a
// payoff or menu scene can borrow it across scene changes.
//
// The list queries return lists of their own. With fewer than two cars in
// the reward order no re-unlock is offered once every reward is won.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class AssetVisual;
class RewardDefinition;
class RewardProgressionData;
class TrackDefinition;
class VehicleDefinition;
class VehicleProgressionManagerData;
class CarCustomizationManagerData;

/// The saved progression record ("VehicleProgressionSaveData").
struct VehicleProgressionSaveData {
    static constexpr std::string_view SAVE_KEY = "VehicleProgressionSaveData";

    std::string CurrentDayRewardID;    // the reward recorded as current; empty when none
    bool PresentedNewReward = false;   // the current reward was presented on the main menu
    std::string LastUnlockedID;        // the reward won last
    int NextReUnlockVehicleIndex = 0;  // position in the re-unlock cycle; only grows, never negative

    std::string ToJson() const;
    /// The record of a JSON text; null when it is not one.
    static std::unique_ptr<VehicleProgressionSaveData> FromJson(std::string_view text);
    /// The saved record, or a new one.
    static VehicleProgressionSaveData Load();
    void Save() const;
};

class VehicleProgressionManager : public IRacingService, public IVehicleCatalog {
public:
    static constexpr std::string_view DATA_PATH = "CarProgression/DataAssets/VehicleProgressionManagerData";
    static constexpr std::string_view REWARD_DATA_PATH = "DataAssets/Rewards/RewardProgressionData";
    static constexpr std::string_view CAR_CUSTOMIZATION_DATA_PATH =
        "DataAssets/CarCustomization/CarCustomizationManagerData";
    static constexpr std::string_view LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY = "ToyboxUnlockedRewards";
    /// The asset key of a track reward's visual.
    static constexpr std::string_view TRACK_VISUAL_FORMAT_KEY = "{0}Visual";
    /// The two onboarding cars, in unlock order.
    static constexpr GameEnums::eVehicleID FIRST_UNLOCK_ORDER[2] = {GameEnums::eVehicleID::Pelmaro,
                                                                    GameEnums::eVehicleID::Quintrel};

    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;
    using Rewards = std::vector<std::shared_ptr<RewardDefinition>>;
    using VisualCallback = std::function<void(AssetVisual*)>;

    VehicleProgressionManager();
    ~VehicleProgressionManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleProgressionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::VehicleProgressionManager;
    }
    /// Loads the car data, the reward data and their statuses, the saved
    /// record and the legacy unlocks, settles the current reward and
    /// preloads its visual.
    void Initialize() override;
    /// Unloads the car visual's handle.
    void CleanUp() override;

    // Progression and bookkeeping.
    /// The current reward: the first locked one, else the re-unlock car.
    std::shared_ptr<RewardDefinition> GetNextReward() const;
    std::shared_ptr<RewardDefinition> GetCurrentDayReward() const { return GetNextReward(); }
    std::shared_ptr<RewardDefinition> GetNextRewardToUnlock() const { return GetNextReward(); }
    /// "" when there is no current reward.
    std::string GetCurrentDayRewardID() const;
    /// The current reward's 1-based position in the order; -1 when absent.
    int GetCurrentRewardPosition() const;
    std::shared_ptr<VehicleDefinition> GetNextCarToUnlock() const;
    bool AreAllRewardsUnlocked() const;
    bool AllRewardsUnlocked() const { return AreAllRewardsUnlocked(); }
    /// Wins the current reward (dated by the validated clock) and sends RewardUnlockedGameEvent.
    void UnlockCurrentReward();
    /// Every reward unlocked now, every car shown in the garage; the record saved.
    void UnlockAllRewards();
    /// The tutorial car unlocked and shown; the record saved.
    void UnlockFtuxVehicle();
    void SaveData() const { m_SaveData.Save(); }
    bool RewardPresented() const { return m_SaveData.PresentedNewReward; }
    void OnRewardPresented();
    void OnRewardPayoffDone();
    const std::string& LastUnlockedID() const { return m_SaveData.LastUnlockedID; }

    // Car and reward queries.
    const Cars& AllCarDatas() const override;
    std::shared_ptr<VehicleDefinition> GetVehicleDefinition(GameEnums::eVehicleID vehicleID) const override;
    std::shared_ptr<VehicleDefinition> GetVehicleDefinition(std::string_view carID) const;
    std::shared_ptr<RewardDefinition> GetRewardDefinition(std::string_view rewardID) const;
    Cars GetAllUnlockedVehicles(bool orderedByUnlockDate) const;
    Rewards GetAllUnlockedRewards(bool orderedByUnlockDate) const;
    Rewards GetAllUnlockedTrackPieces(bool orderedByUnlockDate) const;
    std::string GetLastUnlockedVehicleID() const;
    /// A random unlocked car; the car 100 when none is unlocked.
    std::shared_ptr<VehicleDefinition> GetRandomUnlockedVehicle() const;
    /// Monster trucks: a car whose id ends in 50 to 99.
    Cars GetAllMonsterTrucks(bool unlockedOnly) const;
    Cars GetAllLockedVehicles() const;
    Cars GetNeonVehicles() const;
    Cars GetNewMTVehicles() const;
    std::shared_ptr<VehicleDefinition> GetTutorialVehicle() const override;
    /// The car 200 when unlocked; else a random unlocked car other than
    /// player one's (the tutorial car when player one has none), else a
    /// random locked one other than it.
    std::shared_ptr<VehicleDefinition> GetRandomSecondPlayerVehicle(
        const std::shared_ptr<VehicleDefinition>& playerOneVehicle = nullptr) const override;
    std::shared_ptr<VehicleDefinition> GetCarCustomizationVehicleDefinition(std::string_view carID) const;
    const Cars& GetAllCarCustomizationVehicleDefinitions() const;
    /// Every car whose stats hold exactly `number` edges of that type.
    Cars GetVehiclesWithEdges(Vehicles::eVehicleEdgeType edge, int number) const;

    // Reward visuals.
    void LoadVehicle(const std::shared_ptr<VehicleDefinition>& car, VisualCallback callback = {});
    void LoadTrack(const std::shared_ptr<TrackDefinition>& track, VisualCallback callback = {});
    /// Hands a borrowed visual back: parked again, the caller's references
    /// cleared. Any other visual is logged and left.
    void ReleaseReward(AssetVisual*& visual, std::shared_ptr<RewardDefinition>& reward);
    void ReleaseVehicle(AssetVisual*& visual, std::shared_ptr<VehicleDefinition>& car);
    void ReleaseTrack(AssetVisual*& visual, std::shared_ptr<TrackDefinition>& track);
    /// Deactivates the visuals; on low-memory devices, when allowed, unloads them.
    void HideReward(bool canUnload);
    void HideVehicle(bool canUnload);
    void HideTrack(bool canUnload);
    void CleanupVisual();
    void CleanupVehicleVisual();
    void CleanupTrackVisual();
    /// The loaded car visual, else the loaded track visual.
    AssetVisual* LoadedVisual() const;
    const std::shared_ptr<VehicleDefinition>& LoadedVehicleDefinition() const { return m_Car.Definition; }

    const std::shared_ptr<VehicleProgressionManagerData>& Data() const { return m_Data; }
    const std::shared_ptr<RewardProgressionData>& RewardData() const { return m_RewardData; }
    const std::shared_ptr<CarCustomizationManagerData>& CarCustomizationData() const { return m_CarCustomizationData; }
    /// Replaces the custom-car catalogue (content tools and tests).
    void SetCarCustomizationData(std::shared_ptr<CarCustomizationManagerData> data) {
        m_CarCustomizationData = std::move(data);
    }
    const VehicleProgressionSaveData& SaveRecord() const { return m_SaveData; }

private:
    /// One kind of reward visual and its load.
    template <typename TDefinition>
    struct VisualSlot {
        std::shared_ptr<TDefinition> Definition;
        Engine::Ref<AssetVisual> Visual;
        std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>> Handle;
        std::vector<VisualCallback> Pending;
        std::uint64_t Generation = 0;  // the current load; older completions are ignored
    };
    template <typename TDefinition>
    void LoadVisual(VisualSlot<TDefinition>& slot, const std::shared_ptr<TDefinition>& definition, std::string key,
                    VisualCallback callback, bool forTray);
    /// Tells the slot's waiting callers that the load gave no visual (null).
    template <typename TDefinition>
    void ReportFailedLoad(VisualSlot<TDefinition>& slot);
    template <typename TDefinition>
    void CleanupSlot(VisualSlot<TDefinition>& slot);
    template <typename TDefinition>
    bool ReleaseSlot(VisualSlot<TDefinition>& slot, AssetVisual* visual, std::string_view error);
    template <typename TDefinition>
    void HideSlot(VisualSlot<TDefinition>& slot, bool canUnload);

    /// The record's current reward becomes the next reward when it has none;
    /// the reward user properties follow.
    void SetCurrentReward();
    /// After an unlock: the re-unlock cycle moves on and the current reward follows.
    void SetNextReward(std::string_view rewardID);
    void SetTotalUnlocksUserProperties() const;
    /// The re-unlock car: the order's cars but the first, in turn; null with fewer than two.
    std::shared_ptr<RewardDefinition> GetReUnlockReward() const;
    int RewardPosition(std::string_view rewardID) const;

    std::shared_ptr<VehicleProgressionManagerData> m_Data;
    std::shared_ptr<RewardProgressionData> m_RewardData;
    std::shared_ptr<CarCustomizationManagerData> m_CarCustomizationData;  // the custom-car catalogue
    VehicleProgressionSaveData m_SaveData;
    std::shared_ptr<RewardDefinition> m_LoadedRewardDefinition;
    VisualSlot<VehicleDefinition> m_Car;
    VisualSlot<TrackDefinition> m_Track;
};

}  // namespace Tamsel::Racing
