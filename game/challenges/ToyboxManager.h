// The app-wide service behind the toybox: a gift box that hands the player
// one new track piece at most every day or two, in the order of the remote
// configuration. It remembers the pieces it has given (under a key of its
// own, so no piece is given twice across runs) and those still new (the
// builder's tray badges them until they have been on screen for a second),
// decides whether a gift is due (whole days since the day of the last gift,
// one day between the first gifts, then two), and loads the gift's 3D
// visual for the toybox popup. The given list is also handed to the reward
// progression under "ToyboxUnlockedRewards", which unlocks those pieces as
// track rewards at the next start. The day of the last gift is stored as
// invariant ISO 8601 text; an older culture-formatted text is read once and
// rewritten.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/core/platform/DateTime.h"
#include "game/framework/services/IRacingService.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class AssetVisual;
class ToyboxConfiguration;
class TrackColorHandler;

class ToyboxManager : public IRacingService {
public:
    /// The pieces given, handed to the reward progression (which removes the key at start).
    static constexpr std::string_view UNLOCKED_REWARDS_SAVE_KEY = "ToyboxUnlockedRewards";
    /// The pieces given, kept by the toybox itself.
    static constexpr std::string_view GIVEN_REWARDS_SAVE_KEY = "ToyboxGivenRewards";
    static constexpr std::string_view RECENT_NEW_ITEMS_SAVE_KEY = "ToyboxRecentNewItems";
    static constexpr std::string_view LAST_DAY_REWARDED_SAVE_KEY = "ToyboxLastDayRewarded";
    static constexpr std::string_view AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL_KEY =
        "AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL";
    static constexpr std::string_view FIRST_INTERVAL_OF_DAYS_KEY = "FIRST_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
    static constexpr std::string_view SECOND_INTERVAL_OF_DAYS_KEY = "SECOND_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
    static constexpr int DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL = 3;
    static constexpr int DEFAULT_FIRST_INTERVAL_OF_DAYS = 1;
    static constexpr int DEFAULT_SECOND_INTERVAL_OF_DAYS = 2;
    static constexpr std::string_view VISUAL_SUFFIX = "Visual";
    static constexpr std::string_view JUMP_TRACK_PIECE = "1x1_Jump";
    static constexpr int INITIAL_CHALLENGES_COMPLETED_TODAY_TO_SHOW_TOYBOX = 1;
    static constexpr int SUBSEQUENT_CHALLENGES_COMPLETED_TODAY_TO_SHOW_TOYBOX = 3;
    /// How long a recent item stays badged once it is on screen, in seconds.
    static constexpr float RECENT_ITEM_SEEN_DELAY = 1.0f;

    ToyboxManager();
    ~ToyboxManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::ToyboxManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::ToyboxManager; }
    /// Loads the configuration, the saved lists, the last gift's day and the intervals.
    void Initialize() override;
    /// Drops the handlers and forgets the gift's visual (its handle unloaded).
    void CleanUp() override;

    /// A piece of the order is still to give and enough whole days have passed.
    bool IsRewardAvailable() const;
    /// The first piece of the order not given yet; empty when all were given.
    std::string GetNextAvailableReward() const;
    /// Takes the due gift (saved) and loads its visual; nothing when none is due.
    void LoadCurrentToyboxReward();
    /// The challenge onboarding is done, a gift is due, and today's
    /// challenges are a multiple of AmountCompletedChallengesToShowToybox.
    bool ShouldAwardToybox() const;
    /// 1 before the first gift, 3 after.
    int AmountCompletedChallengesToShowToybox() const;
    /// When a gift is due, gives the next piece without a visual or badge.
    void UnlockNextTrackPieces();
    /// Gives every piece not given yet.
    void UnlockAllTrackPieces();
    bool IsRecentNewItem(std::string_view itemId) const;
    /// A recent item seen on screen stops being recent one second later.
    void SetRecentNewItemToSeen(std::string itemId, Engine::Vector3 position);
    /// The position lies inside the GUI camera's view, in front of it.
    bool IsVisibleOnScreen(Engine::Vector3 position) const;
    /// Development aid: the last gift's day one day earlier.
    void OnNextDayButtonTrigger();

    /// Whole days (truncated) from one local time to another.
    static int WholeDaysBetween(const Platform::DateTime& from, const Platform::DateTime& to);
    /// The ids of a saved list: split at '/', empty parts dropped.
    static std::vector<std::string> SplitSavedList(std::string_view text);
    /// Each id followed by '/'.
    static std::string JoinSavedList(const std::vector<std::string>& ids);

    const std::shared_ptr<ToyboxConfiguration>& GetToyboxConfiguration() const { return m_Configuration; }
    const std::vector<std::string>& UnlockedRewards() const { return m_UnlockedRewards; }
    const std::vector<std::string>& RecentRewards() const { return m_RecentNewItems; }
    const std::vector<std::string>& RecentNewItems() const { return m_RecentNewItems; }
    const Platform::DateTime& LastDayRewarded() const { return m_LastDayRewarded; }
    AssetVisual* LoadedToyboxItemVisual() const;
    const std::string& LoadedToyboxItemId() const { return m_LoadedItemId; }
    bool HasLoadedReward() const { return m_HasLoadedReward; }
    void SetHasLoadedReward(bool value) { m_HasLoadedReward = value; }
    int AmountOfRewardsDuringFirstInterval() const { return m_AmountOfRewardsDuringFirstInterval; }
    int FirstIntervalOfDays() const { return m_FirstIntervalOfDays; }
    int SecondIntervalOfDays() const { return m_SecondIntervalOfDays; }
    /// Raised when the gift's visual is ready.
    Tamsel::Event<>& OnToyboxAssetLoaded() { return m_OnToyboxAssetLoaded; }
    /// Raised when the gift's visual could not be made (no object, or no
    /// visual component on it): no OnToyboxAssetLoaded will come.
    Tamsel::Event<>& OnToyboxAssetFailed() { return m_OnToyboxAssetFailed; }

private:
    void LoadLastDayRewarded();
    void SaveLastDayRewarded() const;
    void SaveUnlockedRewards() const;
    void SaveRecentNewItems() const;
    /// Adds a piece to the given list (saved).
    void Give(const std::string& itemId);
    void LoadVisual(const std::string& itemId);
    void ForgetVisual();

    std::shared_ptr<ToyboxConfiguration> m_Configuration;
    std::shared_ptr<TrackColorHandler> m_TrackColorHandler;  // colours the gift
    std::vector<std::string> m_UnlockedRewards;
    std::vector<std::string> m_RecentNewItems;
    Platform::DateTime m_LastDayRewarded;
    int m_AmountOfRewardsDuringFirstInterval = DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL;
    int m_FirstIntervalOfDays = DEFAULT_FIRST_INTERVAL_OF_DAYS;
    int m_SecondIntervalOfDays = DEFAULT_SECOND_INTERVAL_OF_DAYS;
    std::string m_LoadedItemId;
    std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>> m_Handle;
    Engine::Ref<AssetVisual> m_LoadedVisual;
    std::uint64_t m_LoadGeneration = 0;
    bool m_HasLoadedReward = false;
    Tamsel::Event<> m_OnToyboxAssetLoaded;
    Tamsel::Event<> m_OnToyboxAssetFailed;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // cleared when the service goes
};

}  // namespace Tamsel::Racing
