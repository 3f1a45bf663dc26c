// The player's challenge-progression record, saved whole as one JSON text
// under "ProgressionPlayerData": where the player stands in the puzzle and
// the race-challenge progressions, the challenges completed in all and
// today, the type chosen last, the red-wheel counters of the reward
// progression, and one per-type data for each challenge type. The challenge
// progression service owns the only live record.
//
// A saved text comes back from the cloud too, so it is outside input: text
// that does not parse as a record gives a new record (logged); each counter
// is clamped to its range when read and when counted on (RecordFields), a
// member of the wrong kind is dropped with a warning and the rest kept, a
// position below the first chapter falls back to the first (logged), and
// the daily failure map holds at most MAX_DAILY_FAILURES challenges.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/challenges/ProgressionChapter.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

/// What one challenge type keeps of its attempts.
class ChallengePlayerData {
public:
    virtual ~ChallengePlayerData() = default;

    virtual GameEnums::eChallengeType ChallengeType() const = 0;
    /// Sends the challenge-start analytics event.
    virtual void RegisterNewChallengeAttempt(GameEnums::eChallengeType challengeType, std::string_view challengeID,
                                             bool isEndlessRunner, bool isMonsterTruck);
    virtual void NotifyCancelChallenge(std::string_view /*challengeID*/) {}
    virtual void RegisterNewCompletedChallenge(std::string_view /*challengeID*/, int /*completedTimeSeconds*/) {}
};

class PuzzlePlayerData : public ChallengePlayerData {
public:
    GameEnums::eChallengeType ChallengeType() const override { return GameEnums::eChallengeType::PUZZLE; }
};

/// Today's failures by challenge id, in the order the challenges first
/// failed today. At most MAX_DAILY_FAILURES challenges: a new one past that
/// drops the oldest (logged). A count stays within 0..RecordFields::MAX_COUNT.
class DailyFailureCounts {
public:
    static constexpr std::size_t MAX_DAILY_FAILURES = 256;
    using Entry = std::pair<std::string, int>;

    /// The count of the id, added (at 0) when missing.
    int& operator[](std::string_view id);
    /// Counts one more failure of the id (saturating).
    void Add(std::string_view id);
    /// The count of the id; throws std::out_of_range when missing.
    int at(std::string_view id) const;
    bool contains(std::string_view id) const { return Find(id) != m_Entries.end(); }
    bool empty() const { return m_Entries.empty(); }
    std::size_t size() const { return m_Entries.size(); }
    void clear() { m_Entries.clear(); }
    /// Oldest first.
    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }

private:
    std::vector<Entry>::const_iterator Find(std::string_view id) const;
    std::vector<Entry> m_Entries;
};

class RaceChallengePlayerData : public ChallengePlayerData {
public:
    GameEnums::eChallengeType ChallengeType() const override { return GameEnums::eChallengeType::RACE_CHALLENGE; }

    DailyFailureCounts DailyChallengesFailureCount;  // challenge id to today's failures
};

class ProgressionPlayerData {
public:
    static constexpr std::string_view SAVE_KEY = "ProgressionPlayerData";
    static constexpr int MIN_CHALLENGE_INDEX = -2;

    /// A new record. Its overall index follows the onboarding's step when an
    /// onboarding controller is registered (-2 before step 50, 0 after 59,
    /// else -1); without one it stays 0 and IsIndexSettled is false.
    ProgressionPlayerData();
    ProgressionPlayerData(ProgressionPlayerData&&) = default;
    ProgressionPlayerData& operator=(ProgressionPlayerData&&) = default;

    int CurrentChallengeIndex = 0;
    int CurrentRaceChallengeIndex = 0;
    int CurrentPuzzleChallengeIndex = 0;
    int ChallengesCompletedToday = 0;
    int RaceChallengesCompletedToday = 0;
    int PuzzleChallengesCompletedToday = 0;
    Progression::ProgressionInfo CurrentPuzzleProgressionInfo{0, 1};
    Progression::ProgressionInfo CurrentRaceChallengeProgressionInfo{0, 1};
    int SocketsFilled = 0;
    GameEnums::eChallengeType LastSelectedChallengeType = GameEnums::eChallengeType::NONE;

    int TotalCompletedChallenges() const { return m_TotalCompletedChallenges; }
    /// Clamped to 0..RecordFields::MAX_COUNT; also sets the user property
    /// TOTAL_NB_CHALLENGE_COMPLETED.
    void SetTotalCompletedChallenges(int value);
    int NewRewardsUnlocked() const { return m_NewRewardsUnlocked; }
    /// Clamped as above; saves the record at once.
    void SetNewRewardsUnlocked(int value);
    PuzzlePlayerData& GetPuzzlePlayerData() { return *m_PuzzlePlayerData; }
    RaceChallengePlayerData& GetRaceChallengePlayerData() { return *m_RaceChallengePlayerData; }

    /// The saved record, or a new one.
    static ProgressionPlayerData Load();
    void Save() const;
    std::string ToJson() const;
    /// The record of a saved text; null when it is not one.
    static std::unique_ptr<ProgressionPlayerData> FromJson(std::string_view text);

    /// The info of PUZZLE or RACE_CHALLENGE; (-1, -1) for any other type.
    Progression::ProgressionInfo GetChallengeProgressInfo(GameEnums::eChallengeType challengeType) const;
    /// The per-type data; null for any other type.
    ChallengePlayerData* GetChallengePlayerData(GameEnums::eChallengeType challengeType);

    void RegisterNewChallengeAttempt(GameEnums::eChallengeType challengeType, std::string_view challengeID,
                                     bool isEndlessRunner = false, bool isMonsterTruck = false);
    void NotifyCancelChallenge(GameEnums::eChallengeType challengeType, std::string_view challengeID);
    /// Counts a completion (nothing for an empty id); the caller saves.
    void RegisterNewCompletedChallenge(GameEnums::eChallengeType challengeType,
                                       Progression::ProgressionInfo nextProgressionInfo, std::string_view challengeID,
                                       int completedTimeSeconds);
    void UpdateTelemetryOnChallengesCompleted(GameEnums::eChallengeType challengeType, std::string_view challengeID);
    /// The three today counters back to 0.
    void OnNewDay();
    /// Past the onboarding: today's counters 0, a negative overall index 0
    /// with both per-type indexes 1, both infos the first fixed chapter's
    /// first entry, new per-type datas.
    void ForceCompleteFtux();

    /// Whether the overall index was made with an onboarding controller.
    bool IsIndexSettled() const { return m_IndexSettled; }
    /// A new record made without a controller takes the controller's step
    /// once one is registered; true when the index changed.
    bool TrySettleIndex();

private:
    bool SetIndexFromFtux();
    ChallengePlayerData& RequirePlayerData(GameEnums::eChallengeType challengeType);

    int m_TotalCompletedChallenges = 0;
    int m_NewRewardsUnlocked = 0;
    std::unique_ptr<PuzzlePlayerData> m_PuzzlePlayerData = std::make_unique<PuzzlePlayerData>();
    std::unique_ptr<RaceChallengePlayerData> m_RaceChallengePlayerData = std::make_unique<RaceChallengePlayerData>();
    bool m_IndexSettled = true;
};

}  // namespace Tamsel::Racing
