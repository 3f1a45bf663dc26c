// The per-track race record: the last result of a racer on a track and the
// best time per lap count ever driven on it. Every racer's record is built at
// the race's end from the one saved for the track; the human's is saved as
// JSON under "{stage id}.Results" (mirrored to the cloud). Stored keys, in
// this order: CourseID, Duration, Score {FirstPlaceBonus}, IsHighscore,
// BoltXPAquired, DistanceXPAquired, LapBestTimes [{BestTime, LapsCount}].
// A saved text is outside input: one that does not parse is logged and
// replaced by a new record; best-time entries with a lap count below 1 or a
// time that is not finite are dropped with a log.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Racing::Races {

/// The first-place bonus of a race; no race writes it.
class PlayerScore {
public:
    int FirstPlaceBonus() const { return m_FirstPlaceBonus; }

private:
    int m_FirstPlaceBonus = 0;
};

class RaceResults {
public:
    /// The best time of one lap count.
    struct sLapBestTime {
        float BestTime = 0.0f;  // seconds
        int LapsCount = 0;
    };

    /// Seconds added to the race time of a racer still driving at the race's end.
    static constexpr float NON_FINISHED_PLAYER_ELAPSED_TIME_ADDITION = 10.0f;
    /// The share of the driven distance that becomes distance XP.
    static constexpr float DISTANCE_XP_RATIO = 0.2f;
    static constexpr std::string_view RECORD_SUFFIX = ".Results";

    RaceResults() = default;
    /// A record with that race time (tests and the payoff's comparisons).
    explicit RaceResults(float duration) : m_Duration(duration) {}

    const std::string& CourseID() const { return m_CourseID; }
    void SetCourseID(std::string_view id) { m_CourseID = id; }
    /// The race time in seconds of the racer's last race.
    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    const PlayerScore& Score() const { return m_Score; }
    /// The last race improved an existing best time for its lap count.
    bool IsHighscore() const { return m_IsHighscore; }
    int BoltXPAquired() const { return m_BoltXPAquired; }
    float DistanceXPAquired() const { return m_DistanceXPAquired; }
    void SetDistanceXPAquired(float value) { m_DistanceXPAquired = value; }
    const std::vector<sLapBestTime>& LapBestTimes() const { return m_LapBestTimes; }

    /// Records a race of `lapsCount` laps in `time` seconds: a faster time replaces the
    /// first slower entry of that lap count (a high score); a first time of a lap count is
    /// appended (no high score); an equal or slower time changes nothing.
    void UpdateBestTimes(float time, int lapsCount);
    /// Keeps, per lap count, the faster of this record's and `other`'s best times (a lap
    /// count only `other` has is appended); the other fields stay this record's.
    void MergeBestTimes(const RaceResults& other);
    /// The best time of that lap count, if any.
    std::optional<float> BestTimeFor(int lapsCount) const;

    /// The stored text (keys in property order).
    std::string ToJson() const;
    /// The record of a stored text; null (logged) when it does not parse as a record.
    static std::shared_ptr<RaceResults> FromJson(std::string_view text);

    /// "{0}.Results" with the id. The temporary stage that races a puzzle's layout
    /// keeps its records under the puzzle's id, so each puzzle has its own best times.
    static std::string GetSaveManagerKey(std::string_view id);
    static std::string RecordKey(std::string_view stageId) { return GetSaveManagerKey(stageId); }
    /// The saved record of the stage; null without a save manager, without a saved text,
    /// or (logged) when the saved text is not a record.
    static std::shared_ptr<RaceResults> LoadRecord(std::string_view id);
    /// Saves the record's text under the stage's key (cloud mirroring on); ArgumentNullException
    /// for a null record; nothing without a save manager.
    static void SaveRecord(std::string_view id, const std::shared_ptr<RaceResults>& results);
    /// Whether the stage has a saved record (false without a save manager).
    static bool HasRecord(std::string_view stageId);
    /// Removes the stage's saved record; nothing without a save manager.
    static void DeleteRecord(std::string_view stageId);

    /// The present result with the smallest duration (the first of equal ones); null when
    /// none is present.
    static std::shared_ptr<RaceResults> GetWinner(std::span<const std::shared_ptr<RaceResults>> results);
    /// The same with the largest duration.
    static std::shared_ptr<RaceResults> GetLoser(std::span<const std::shared_ptr<RaceResults>> results);

private:
    std::string m_CourseID;                    // the stage the record belongs to
    float m_Duration = 0.0f;                   // seconds of the last race (+10 s unfinished)
    PlayerScore m_Score;                       // created empty
    int m_BoltXPAquired = 0;                   // no race writes it
    float m_DistanceXPAquired = 0.0f;          // race-path length x laps x 0.2
    bool m_IsHighscore = false;                // the last race beat a stored best time
    std::vector<sLapBestTime> m_LapBestTimes;  // one entry per lap count
};

}  // namespace Tamsel::Racing::Races

namespace Tamsel::Racing {
using Races::PlayerScore;
using Races::RaceResults;
}  // namespace Tamsel::Racing
