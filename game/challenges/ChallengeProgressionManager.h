// The app-wide service of challenge progression. It owns the player's
// progression record and one challenge manager per challenge type (puzzles,
// race challenges), each holding its type's map catalog and progression
// data, the id of the challenge chosen or played, and the flow action that
// opens its mode. It answers which challenge comes next and of which type,
// is told when a challenge starts, is cancelled or is completed (a
// completion moves that type's progression on and wins no reward by
// itself), resets the daily counters on every new day, and keeps the
// red-wheel counters of the reward progression.
//
// A negative overall index marks the onboarding: -2 until the first puzzle
// is completed, -1 until the first race challenge is. A record made before
// the onboarding controller was registered takes its index from the
// controller the first time the service is asked once one exists.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeProgressionData.h"
#include "game/challenges/ProgressionPlayerData.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class ChallengeProgressionManager;
class PlayerMaxWheelsProgression;

/// A text and its number of lines, for the debug view.
class ChallengeDebugInfo {
public:
    void SetCurrentInfo(std::string text, int nbLines) {
        m_Text = std::move(text);
        m_Lines = nbLines;
    }
    int GetAllInfo(std::string& text) const {
        text = m_Text;
        return m_Lines;
    }

private:
    std::string m_Text;
    int m_Lines = 0;
};

/// What callers use of a challenge type's manager.
class IChallengeManager {
public:
    virtual ~IChallengeManager() = default;

    virtual GameEnums::eChallengeType ChallengeType() const = 0;
    /// The flow action that opens the mode.
    virtual std::string FlowAction() = 0;
    virtual const IChallengeMapCollectionData* ChallengeCollectionData() const = 0;
    virtual void SetChallengeCollectionData(std::shared_ptr<const IChallengeMapCollectionData> data) = 0;
    virtual std::vector<const BaseChallengeFileData*> ChallengeFileDatas() const = 0;
    virtual const Progression::ChallengeProgressionData* ChallengeProgressionData() const = 0;
    virtual void SetChallengeProgressionData(std::shared_ptr<const Progression::ChallengeProgressionData> data) = 0;
    virtual const std::string& CurrentChallengeID() const = 0;
    virtual void SetCurrentChallengeID(std::string id) = 0;
    virtual bool UseCustomLoadingScreen() const = 0;
    virtual void OnChallengeStarted(std::string_view challengeID) = 0;
    virtual void OnChallengeCancelled() = 0;
    virtual void OnChallengeCompleted() = 0;
    /// The file data of the position after the given one.
    virtual const BaseChallengeFileData* GetNextChallenge(Progression::ProgressionInfo previousProgressionInfo) = 0;
    virtual void OnNewDay() = 0;
    virtual void CleanUp() = 0;
    virtual void SetProgressionUserProperty(const Progression::ProgressionGroup& progressionGroup) = 0;
    virtual void OnNewChallengeChosen(std::string_view challengeId) = 0;
};

class BaseChallengeManager : public IChallengeManager {
public:
    explicit BaseChallengeManager(ChallengeProgressionManager& service) : m_Service(service) {}

    const IChallengeMapCollectionData* ChallengeCollectionData() const override { return m_CollectionData.get(); }
    void SetChallengeCollectionData(std::shared_ptr<const IChallengeMapCollectionData> data) override {
        m_CollectionData = std::move(data);
    }
    std::vector<const BaseChallengeFileData*> ChallengeFileDatas() const override;
    const Progression::ChallengeProgressionData* ChallengeProgressionData() const override {
        return m_ProgressionData.get();
    }
    /// A data refused at load (no fixed chapter) is logged and not taken.
    void SetChallengeProgressionData(std::shared_ptr<const Progression::ChallengeProgressionData> data) override;
    const std::string& CurrentChallengeID() const override { return m_CurrentChallengeID; }
    void SetCurrentChallengeID(std::string id) override { m_CurrentChallengeID = std::move(id); }
    bool UseCustomLoadingScreen() const override { return true; }

    /// Keeps the record whose per-type data this manager's type uses.
    virtual void Initialize(ProgressionPlayerData& record) { m_Record = &record; }
    void OnChallengeStarted(std::string_view challengeID) override { m_CurrentChallengeID = challengeID; }
    void OnChallengeCancelled() override {}
    void OnChallengeCompleted() override {}
    const BaseChallengeFileData* GetNextChallenge(Progression::ProgressionInfo previousProgressionInfo) override;
    void OnNewDay() override {}
    void CleanUp() override {}
    void SetProgressionUserProperty(const Progression::ProgressionGroup&) override {}
    void OnNewChallengeChosen(std::string_view) override {}

protected:
    ChallengeProgressionManager& m_Service;
    ProgressionPlayerData* m_Record = nullptr;

private:
    std::shared_ptr<const IChallengeMapCollectionData> m_CollectionData;
    std::shared_ptr<const Progression::ChallengeProgressionData> m_ProgressionData;
    std::string m_CurrentChallengeID;
};

class PuzzleManager final : public BaseChallengeManager {
public:
    static constexpr std::string_view FLOW_ACTION = "GO_TO_PUZZLE_SCENE";

    using BaseChallengeManager::BaseChallengeManager;
    GameEnums::eChallengeType ChallengeType() const override { return GameEnums::eChallengeType::PUZZLE; }
    std::string FlowAction() override { return std::string(FLOW_ACTION); }
};

class RaceChallengeManager final : public BaseChallengeManager {
public:
    static constexpr std::string_view CAR_SELECTION_FLOW_ACTION = "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE";
    static constexpr std::string_view SCENE_FLOW_ACTION = "GO_TO_RACE_CHALLENGE_SCENE";

    using BaseChallengeManager::BaseChallengeManager;
    GameEnums::eChallengeType ChallengeType() const override { return GameEnums::eChallengeType::RACE_CHALLENGE; }
    /// The car selection once the challenge onboarding is completed; before
    /// that the current race challenge starts at once and the race opens
    /// without a car selection.
    std::string FlowAction() override;
    /// Also empties today's failure counts.
    void OnNewDay() override;
    /// One more failure of the current challenge today.
    void NotifyChallengeFailure();
};

class ChallengeProgressionManager : public IRacingService {
public:
    static constexpr int MIN_CHALLENGE_INDEX = -2;
    /// The challenge type of each onboarding index.
    static const std::map<int, GameEnums::eChallengeType> NEGATIVE_INDEX_CHALLENGE_TYPES;
    /// The debug view's text.
    static ChallengeDebugInfo ChallengeInfo;

    /// Loads the wheels table and the record (migrating an old one) and
    /// makes both managers.
    ChallengeProgressionManager();
    ~ChallengeProgressionManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::ChallengeProgressionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::ChallengeProgressionManager;
    }
    /// Subscribes to the validated time service's new day (when one is
    /// registered) and refreshes the debug text.
    void Initialize() override;
    /// Cleans up both managers and unsubscribes from the new day.
    void CleanUp() override;

    // The red-wheel counters.
    int CollectedWheelCount() const { return m_Record.SocketsFilled; }
    /// Never below 0 (the start-up bounds it by the wheels of the next car).
    void SetCollectedWheelCount(int count) { m_Record.SocketsFilled = std::max(count, 0); }
    int WheelsToNewCar() const;
    int TotalCompletedChallengesCount() const { return m_Record.TotalCompletedChallenges(); }
    int NewRewardsUnlocked() const { return m_Record.NewRewardsUnlocked(); }
    /// Saves the record.
    void SetNewRewardsUnlocked(int value) { m_Record.SetNewRewardsUnlocked(value); }

    // Challenge events.
    void OnChallengeStarted(GameEnums::eChallengeType challengeType, std::string_view challengeID);
    void OnEndlessRunnerStarted(GameEnums::eChallengeType challengeType, std::string_view challengeID);
    void OnMonsterTruckStarted(GameEnums::eChallengeType challengeType, std::string_view challengeID);
    void OnChallengeCancelled(GameEnums::eChallengeType challengeType);
    /// Moves the type's progression on, counts and saves.
    void OnChallengeCompleted(GameEnums::eChallengeType challengeType, int seconds);
    /// Leaves the challenge onboarding: the record past it, saved, a new day.
    void ForceCompleteFtux();
    void OnNewDay();
    void NotifyNewDay();
    void SaveProgression();

    // Queries.
    IChallengeManager* GetChallengeManager(GameEnums::eChallengeType challengeType);
    /// The first manager whose catalog holds the map; null for any other id.
    IChallengeManager* GetChallengeManager(std::string_view challengeID);
    int ChallengesCompletedToday() const { return m_Record.ChallengesCompletedToday; }
    /// The day's challenges, one a card of the daily progress bar.
    static constexpr int DAILY_CHALLENGES = 6;
    /// Every challenge of the day is done.
    bool AllChallengesCompletedToday() const { return ChallengesCompletedToday() >= DAILY_CHALLENGES; }
    int ChallengesCompletedToday(GameEnums::eChallengeType challengeType) const;
    void SetSelectedChallengeType(GameEnums::eChallengeType challengeType) {
        m_Record.LastSelectedChallengeType = challengeType;
    }
    GameEnums::eChallengeType GetCurrentChallengeType();
    static GameEnums::eChallengeType GetChallengeTypeByIndex(int challengeIndex);
    Progression::ProgressionInfo GetCurrentChallengeProgressionInfo(GameEnums::eChallengeType challengeType);
    /// The file name of the type's current entry; empty when there is none.
    std::string GetCurrentChallengeID(GameEnums::eChallengeType challengeType);
    std::string GetChallengeID(GameEnums::eChallengeType challengeType, Progression::ProgressionInfo progressionInfo);
    int GetCurrentChallengeIndex();
    int GetChallengeIndex(GameEnums::eChallengeType challengeType);
    /// The (puzzle, race-challenge) infos a challenge index stands for.
    static std::pair<Progression::ProgressionInfo, Progression::ProgressionInfo> GetChallengeProgressionInfoByIndex(
        GameEnums::eChallengeType challengeType, int challengeIndex,
        const Progression::ChallengeProgressionData* puzzleProgressionData,
        const Progression::ChallengeProgressionData* raceChallengeProgressionData);
    const Progression::ProgressionEntry* GetProgressionEntry(int challengeIndex,
                                                             GameEnums::eChallengeType challengeType);
    bool IsChallengeCompleted(int challengeIndex);
    bool IsChallengeCompleted(GameEnums::eChallengeType challengeType, Progression::ProgressionInfo progressionInfo);

    // Debug operations.
    void SetChallengeIndex(int newIndex);
    std::string LogChallengeInfo(GameEnums::eChallengeType challengeType, int challengeIndex, bool useTwoLines);
    void UpdateDebugInfo();

    /// The record (read access for the payoffs and tests).
    const ProgressionPlayerData& Record() const { return m_Record; }
    ProgressionPlayerData& Record() { return m_Record; }

    /// Splits an old record's overall index into the per-type indexes (every
    /// six challenges of the old sequence were three puzzles then three race
    /// challenges); true when anything changed.
    static bool TryConvertToSeparatePuzzleRacingChallenges(ProgressionPlayerData& record);

private:
    void Unsubscribe();
    /// Settles a new record's onboarding index once a controller exists.
    void SettleRecord();
    BaseChallengeManager* ManagerOf(GameEnums::eChallengeType challengeType);
    const Progression::ChallengeProgressionData* ProgressionDataOf(GameEnums::eChallengeType challengeType);

    std::shared_ptr<PlayerMaxWheelsProgression> m_WheelsTable;
    ProgressionPlayerData m_Record;
    PuzzleManager m_PuzzleManager;
    RaceChallengeManager m_RaceChallengeManager;
    bool m_Subscribed = false;
};

}  // namespace Tamsel::Racing
