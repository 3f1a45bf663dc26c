// The app-wide service of challenge progression.
// Stand-in: the progression record, the next-challenge choice and the challenge reports.
// It holds what the rest of the game relies on so far: one challenge manager
// per challenge type, each holding its map catalog and progression data, the
// daily counters that a new day resets, and the onboarding's hand-over.
#pragma once

#include <memory>

#include "engine/content/DataAsset.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

/// The manager of one challenge type (puzzles or race challenges).
class BaseChallengeManager {
public:
    explicit BaseChallengeManager(GameEnums::eChallengeType type) : m_ChallengeType(type) {}
    virtual ~BaseChallengeManager() = default;

    GameEnums::eChallengeType ChallengeType() const { return m_ChallengeType; }

    /// The type's map catalog and progression data, set before the service
    /// initialises.
    // Seam: the catalog's and the progression data's own types; challenges and progression (subsystem 12).
    std::shared_ptr<Engine::DataAsset> ChallengeCollectionData;
    std::shared_ptr<Engine::DataAsset> ChallengeProgressionData;

    /// Challenges of this type completed today.
    int CompletedToday() const { return m_CompletedToday; }
    /// A new day: today's counter starts again.
    virtual void OnNewDay() { m_CompletedToday = 0; }

private:
    GameEnums::eChallengeType m_ChallengeType;
    int m_CompletedToday = 0;
};

class PuzzleManager final : public BaseChallengeManager {
public:
    PuzzleManager() : BaseChallengeManager(GameEnums::eChallengeType::PUZZLE) {}
};

class RaceChallengeManager final : public BaseChallengeManager {
public:
    RaceChallengeManager() : BaseChallengeManager(GameEnums::eChallengeType::RACE_CHALLENGE) {}
};

class ChallengeProgressionManager : public IRacingService {
public:
    ChallengeProgressionManager() = default;
    ~ChallengeProgressionManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::ChallengeProgressionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::ChallengeProgressionManager;
    }
    /// Subscribes to the validated time service's new day (when one is registered).
    void Initialize() override;
    /// Unsubscribes from the new day.
    void CleanUp() override;

    /// The puzzle or the race-challenge manager; null for any other type.
    BaseChallengeManager* GetChallengeManager(GameEnums::eChallengeType type);

    /// Every challenge completed so far (0 until the progression record comes).
    int TotalCompletedChallengesCount() const { return m_TotalCompletedChallengesCount; }
    void SetTotalCompletedChallengesCount(int count) { m_TotalCompletedChallengesCount = count; }
    /// The red wheels collected towards the next reward.
    int CollectedWheelCount() const { return m_CollectedWheelCount; }
    void SetCollectedWheelCount(int count) { m_CollectedWheelCount = count; }
    /// True once the challenge onboarding was left (ForceCompleteFtux).
    bool IsFtuxCompleted() const { return m_FtuxCompleted; }
    /// Leaves the challenge onboarding: today's counters start again.
    void ForceCompleteFtux();

    /// The new day: every manager's daily counters start again.
    void OnNewDay();

private:
    void Unsubscribe();

    PuzzleManager m_PuzzleManager;
    RaceChallengeManager m_RaceChallengeManager;
    int m_TotalCompletedChallengesCount = 0;
    int m_CollectedWheelCount = 0;
    bool m_FtuxCompleted = false;
    bool m_Subscribed = false;
};

}  // namespace Tamsel::Racing
