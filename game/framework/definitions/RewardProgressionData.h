// Every reward of the game in the order the player earns them, and the
// import of the track rewards an earlier version of the toybox gave (saved
// under "ToyboxUnlockedRewards" as ids followed by '/').
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/definitions/RewardDefinition.h"

namespace Tamsel::Racing {

class RewardProgressionData : public Engine::DataAsset {
public:
    static constexpr std::string_view LEGACY_TOYBOX_UNLOCKED_REWARDS_SAVE_KEY = "ToyboxUnlockedRewards";

    std::vector<std::shared_ptr<RewardDefinition>> m_OrderedRewardsProgression;  // in earning order
    std::vector<std::string> m_LegacyUnlockedTrackRewards;                       // read by ImportLegacyUnlocks

    const std::vector<std::shared_ptr<RewardDefinition>>& OrderedRewardsProgression() const {
        return m_OrderedRewardsProgression;
    }
    /// Every reward loads its status, in order.
    void Initialize();
    /// Unlocks (and saves) every track reward named in the saved legacy list.
    void ImportLegacyUnlocks();
    /// Locks every car after the first entry (an always-unlocked car stays).
    void LockAllButFirstVehicle();
    /// The 1-based position of the first reward with that id, or −1.
    int GetRewardPosition(std::string_view rewardId) const;

    /// Missing entries of the list are logged and dropped.
    void OnAfterDeserialize() override;

    static void DescribeFields(Engine::FieldTable<RewardProgressionData>& f);
};

}  // namespace Tamsel::Racing
