// One racer's result of a race.
// Stand-in: the per-stage record saved under "{stage id}.Results".
// It holds what the rest of the game relies on so far: the race time and the
// choice of the winner among several results.
#pragma once

#include <memory>
#include <span>

namespace Tamsel::Racing {

class RaceResults {
public:
    RaceResults() = default;
    explicit RaceResults(float duration) : m_Duration(duration) {}

    /// The race time in seconds.
    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }

    /// The present result with the smallest duration; the first of equal
    /// durations wins; null when no result is present.
    static std::shared_ptr<RaceResults> GetWinner(std::span<const std::shared_ptr<RaceResults>> results);

private:
    float m_Duration = 0.0f;
};

}  // namespace Tamsel::Racing
