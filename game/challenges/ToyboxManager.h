// The app-wide service behind the toybox gift.
// Stand-in: choosing, showing and loading the gift.
// It holds what the rest of the game relies on so far: the pieces it has
// given and those still new (each saved as ids followed by '/'), and the
// gift intervals of the remote configuration.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class ToyboxManager : public IRacingService {
public:
    static constexpr std::string_view UNLOCKED_REWARDS_SAVE_KEY = "ToyboxUnlockedRewards";
    static constexpr std::string_view RECENT_NEW_ITEMS_SAVE_KEY = "ToyboxRecentNewItems";
    static constexpr std::string_view AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL_KEY =
        "AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL";
    static constexpr std::string_view FIRST_INTERVAL_OF_DAYS_KEY = "FIRST_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
    static constexpr std::string_view SECOND_INTERVAL_OF_DAYS_KEY = "SECOND_INTERVAL_OF_DAYS_FOR_TOYBOX_REWARD";
    static constexpr int DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL = 3;
    static constexpr int DEFAULT_FIRST_INTERVAL_OF_DAYS = 1;
    static constexpr int DEFAULT_SECOND_INTERVAL_OF_DAYS = 2;

    ToyboxManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::ToyboxManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::ToyboxManager; }
    /// Loads the saved lists and the configured intervals.
    void Initialize() override;
    void CleanUp() override {}

    const std::vector<std::string>& UnlockedRewards() const { return m_UnlockedRewards; }
    const std::vector<std::string>& RecentNewItems() const { return m_RecentNewItems; }
    int AmountOfRewardsDuringFirstInterval() const { return m_AmountOfRewardsDuringFirstInterval; }
    int FirstIntervalOfDays() const { return m_FirstIntervalOfDays; }
    int SecondIntervalOfDays() const { return m_SecondIntervalOfDays; }

    /// The ids of a saved list: split at '/', empty parts dropped.
    static std::vector<std::string> SplitSavedList(std::string_view text);

private:
    std::vector<std::string> m_UnlockedRewards;
    std::vector<std::string> m_RecentNewItems;
    int m_AmountOfRewardsDuringFirstInterval = DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL;
    int m_FirstIntervalOfDays = DEFAULT_FIRST_INTERVAL_OF_DAYS;
    int m_SecondIntervalOfDays = DEFAULT_SECOND_INTERVAL_OF_DAYS;
};

}  // namespace Tamsel::Racing
