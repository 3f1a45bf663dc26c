/*
 * Draws yes or no with a chance that climbs by an equal step after each failure and falls back to
 * its start after a success.
 */
#include "game/framework/math/ForcedProbability.h"

#include <algorithm>

#include "engine/Random.h"

namespace Tamsel::Racing {

ForcedProbability::ForcedProbability(float startProbability, int maxAttempts)
    : m_StartProbability(std::clamp(startProbability, 0.0f, 1.0f)),
      m_CurrentProbability(m_StartProbability),
      m_MaxAttempts(maxAttempts) {}

// Delegating with the start and attempts drops the other's accumulated chance, whereas the
// defaulted assignment copies that too.
ForcedProbability::ForcedProbability(const ForcedProbability& other)
    : ForcedProbability(other.m_StartProbability, other.m_MaxAttempts) {}

bool ForcedProbability::GetValue() {
    const float draw = Engine::Random::Range(0.0f, 1.0f);
    if (draw <= m_CurrentProbability) {
        m_CurrentProbability = m_StartProbability;
        return true;
    }
    // Start 0.2 with 4 attempts adds 0.2 per failure: 0.2, 0.4, 0.6, 0.8, then 1. With attempts
    // below 1 the chance stays constant and the division by zero is avoided.
    if (m_MaxAttempts >= 1) {
        m_CurrentProbability += (1.0f - m_StartProbability) / static_cast<float>(m_MaxAttempts);
    }
    return false;
}

}  // namespace Tamsel::Racing
