/*
 * Answers how many red wheels the next reward costs, from a table loaded as content. Loading fills
 * the rows through the field descriptions, then raises bad wheel counts to 1, so lookups on loaded
 * data never return less than 1.
 */
#include "game/challenges/PlayerMaxWheelsProgression.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

int PlayerMaxWheelsProgression::GetMaxWheelsCount(int numRewardsUnlocked) const {
    // With no onboarding service registered, the table answers.
    if (const auto* ftux = RacingServices::Get<IFtuxProgress>(); ftux != nullptr && !ftux->IsChallengeFTUXCompleted())
        return FTUX_WHEELS_COUNT;
    // The first match wins, so rows must be in ascending LastRewardCount. With rows (3, 2 wheels)
    // and (10, 5 wheels), 3 rewards give 2, 4 give 5, and 11 fall through to the last row's 5.
    for (const auto& row : m_RankTable)
        if (row.LastRewardCount >= numRewardsUnlocked) return row.RedWheelsNeeded;
    return m_RankTable.empty() ? 1 : m_RankTable.back().RedWheelsNeeded;
}

void PlayerMaxWheelsProgression::OnAfterDeserialize() {
    for (auto& row : m_RankTable)
        if (row.RedWheelsNeeded < 1) {
            // Logged before the correction so that the message shows the original count.
            Debugging::Detamsel::LogErrorFormat("Progression", this, "A row of {0} asks for {1} wheels; it asks for 1.",
                                                name(), row.RedWheelsNeeded);
            row.RedWheelsNeeded = 1;
        }
}

void PlayerMaxWheelsProgression::RankTableElement::DescribeFields(Engine::FieldTable<RankTableElement>& f) {
    f.Field("MaxRank", &RankTableElement::MaxRank);
    f.Field("LastRewardCount", &RankTableElement::LastRewardCount);
    f.Field("RedWheelsNeeded", &RankTableElement::RedWheelsNeeded);
}

void PlayerMaxWheelsProgression::DescribeFields(Engine::FieldTable<PlayerMaxWheelsProgression>& f) {
    f.Field("m_RankTable", &PlayerMaxWheelsProgression::m_RankTable);
}

}  // namespace Tamsel::Racing
