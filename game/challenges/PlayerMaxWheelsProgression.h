// The red wheels needed for the next reward, read by the progression
// service for the red-wheel payoff. A table of rows by the number of rewards won so far: the first row whose
// LastRewardCount reaches the number answers (the last row beyond them);
// during the challenge onboarding always 2.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class PlayerMaxWheelsProgression : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/PlayerMaxWheelsProgression";
    /// The wheels of the onboarding's rewards.
    static constexpr int FTUX_WHEELS_COUNT = 2;

    struct RankTableElement {
        int MaxRank = 0;          // not read by the game
        int LastRewardCount = 0;  // the last reward count this row answers for
        int RedWheelsNeeded = 1;  // at least 1

        static void DescribeFields(Engine::FieldTable<RankTableElement>& f);
    };

    std::vector<RankTableElement> m_RankTable;

    /// Wheels needed after that many rewards; at least 1.
    int GetMaxWheelsCount(int numRewardsUnlocked) const;

    /// Rows asking for fewer than one wheel are raised to one (logged).
    void OnAfterDeserialize() override;
    static void DescribeFields(Engine::FieldTable<PlayerMaxWheelsProgression>& f);
};

}  // namespace Tamsel::Racing
