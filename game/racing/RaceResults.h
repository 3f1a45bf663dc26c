// One racer's result of a race.
// Stand-in: the per-stage record saved under "{stage id}.Results".
// It holds what the rest of the game relies on so far: the race time, the
// choice of the winner among several results, and whether a stage has a
// saved record, which a changed track deletes.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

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

    static constexpr std::string_view RECORD_SUFFIX = ".Results";
    /// The save-manager key of a stage's record.
    static std::string RecordKey(std::string_view stageId) { return std::string(stageId) + std::string(RECORD_SUFFIX); }
    /// Whether the stage has a saved record (false without a save manager).
    static bool HasRecord(std::string_view stageId);
    /// Deletes the stage's saved record.
    static void DeleteRecord(std::string_view stageId);

private:
    float m_Duration = 0.0f;
};

}  // namespace Tamsel::Racing
