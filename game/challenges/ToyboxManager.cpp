#include "game/challenges/ToyboxManager.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Racing {

std::vector<std::string> ToyboxManager::SplitSavedList(std::string_view text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) ids.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

void ToyboxManager::Initialize() {
    // The remote configuration of the gift order and intervals is not
    // available yet: the built-in intervals hold.
    m_AmountOfRewardsDuringFirstInterval = DEFAULT_AMOUNT_OF_REWARDS_DURING_FIRST_INTERVAL;
    m_FirstIntervalOfDays = DEFAULT_FIRST_INTERVAL_OF_DAYS;
    m_SecondIntervalOfDays = DEFAULT_SECOND_INTERVAL_OF_DAYS;
    m_UnlockedRewards.clear();
    m_RecentNewItems.clear();
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    m_UnlockedRewards = SplitSavedList(saveManager->Load(UNLOCKED_REWARDS_SAVE_KEY, std::string_view()));
    m_RecentNewItems = SplitSavedList(saveManager->Load(RECENT_NEW_ITEMS_SAVE_KEY, std::string_view()));
}

}  // namespace Tamsel::Racing
