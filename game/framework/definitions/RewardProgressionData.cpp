/*
 * Keeps the ordered reward list usable and applies changes across it through the virtual methods
 * of RewardDefinition. OnAfterDeserialize has to run first, since the other methods dereference
 * the entries without a null check. Initialize comes next, because a track without a loaded status
 * ignores SetUnlocked, and ImportLegacyUnlocks would then have no effect on it.
 */
#include "game/framework/definitions/RewardProgressionData.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

void RewardProgressionData::OnAfterDeserialize() {
    // std::remove moves the remaining rewards forward in their old order, so the earning order
    // survives; the tail from missing onwards is the number of gaps, counted for the log before it
    // is erased.
    auto missing = std::remove(m_OrderedRewardsProgression.begin(), m_OrderedRewardsProgression.end(), nullptr);
    if (missing != m_OrderedRewardsProgression.end()) {
        Debugging::Detamsel::LogErrorFormat("RewardProgressionData", this,
                                            "{0} rewards of the progression are missing and were left out.",
                                            m_OrderedRewardsProgression.end() - missing);
        m_OrderedRewardsProgression.erase(missing, m_OrderedRewardsProgression.end());
    }
}

void RewardProgressionData::Initialize() {
    for (const auto& reward : m_OrderedRewardsProgression) reward->Initialize();
}

void RewardProgressionData::ImportLegacyUnlocks() {
    std::string saved;
    if (auto* saveManager = Saving::SaveManager::Instance())
        saved = saveManager->Load(LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY, std::string_view());
    // Without a save manager or a saved text the list already in m_LegacyUnlockedTrackRewards is
    // kept and used below.
    if (!saved.empty()) {
        m_LegacyUnlockedTrackRewards.clear();
        std::size_t start = 0;
        // Splits at each '/' and skips empty parts. For "a/b/" it stores "a" from 0 to 1 and "b"
        // from 2 to 3; at start 4 the part is empty, and start 5 ends the loop.
        while (start <= saved.size()) {
            std::size_t end = saved.find('/', start);
            if (end == std::string::npos) end = saved.size();
            if (end > start) m_LegacyUnlockedTrackRewards.push_back(saved.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const auto& reward : m_OrderedRewardsProgression) {
        // Only tracks take part; a car whose id is in the legacy list is passed over.
        auto* track = dynamic_cast<TrackDefinition*>(reward.get());
        if (track == nullptr) continue;
        const std::string id = track->ID();
        if (std::find(m_LegacyUnlockedTrackRewards.begin(), m_LegacyUnlockedTrackRewards.end(), id) ==
            m_LegacyUnlockedTrackRewards.end())
            continue;
        track->SetUnlocked(true);
        track->Save();
    }
}

void RewardProgressionData::LockAllButFirstVehicle() {
    // Starts at index 1, so the first entry keeps its state whatever its type; tracks further on
    // are skipped by the cast.
    for (std::size_t i = 1; i < m_OrderedRewardsProgression.size(); ++i)
        if (auto* car = dynamic_cast<VehicleDefinition*>(m_OrderedRewardsProgression[i].get())) car->SetUnlocked(false);
}

int RewardProgressionData::GetRewardPosition(std::string_view rewardId) const {
    // The third entry gives 3, so a caller must subtract 1 before using the result as an index,
    // and test for −1 first.
    for (std::size_t i = 0; i < m_OrderedRewardsProgression.size(); ++i)
        if (m_OrderedRewardsProgression[i]->ID() == rewardId) return static_cast<int>(i) + 1;
    return -1;
}

void RewardProgressionData::DescribeFields(Engine::FieldTable<RewardProgressionData>& f) {
    f.Field("m_OrderedRewardsProgression", &RewardProgressionData::m_OrderedRewardsProgression);
}

}  // namespace Tamsel::Racing
