/*
 * Turns the human's measured tap rate and launch ratio into figures for an AI driver, within
 * limits read from the tuning statics at each call.
 */
#include "game/racing/PlayerEvaluationData.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/racing/PlayerEvaluationConfiguration.h"

namespace Tamsel::Racing {

bool PlayerEvaluationData::IsPlayerTapBelowMinimumThreshold() const {
    return m_AverageTapRatePerSecond < PlayerEvaluationConfiguration::AI_MINIMUM_TAPS_PER_SECOND;
}

// At 4 taps a second the interval is 0.25 s; 1 tap a second is below the default floor of 1.5 and
// gives about 0.67 s.
float PlayerEvaluationData::GetAITapInterval() const {
    return IsPlayerTapBelowMinimumThreshold() ? 1.0f / PlayerEvaluationConfiguration::AI_MINIMUM_TAPS_PER_SECOND
                                              : 1.0f / m_AverageTapRatePerSecond;
}

float PlayerEvaluationData::GetAIInitialBoostPercentage() const {
    const float variance = Engine::Random::Range(PlayerEvaluationConfiguration::INITIAL_BOOST_MINIMUM_VARIANCE,
                                                 PlayerEvaluationConfiguration::INITIAL_BOOST_MAXIMUM_VARIANCE);
    return std::clamp(m_InitialBoostPercentage * variance, 0.0f, 1.0f);
}

}  // namespace Tamsel::Racing
