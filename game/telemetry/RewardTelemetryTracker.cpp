/*
 * Measures one reward cycle by adding up frame time and completed challenges, and reports the
 * totals when a reward unlocks. Initialize loads the saved totals and subscribes to both events;
 * after that, each change to a total is saved at once, so a later Initialize carries on in the
 * same cycle. HandleRewardUnlocked sends the report first and only then zeroes the totals, in
 * memory and in the save store.
 */
#include "game/telemetry/RewardTelemetryTracker.h"

#include <string>

#include "framework/core/saving/SaveManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RewardUnlockedGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/IChallengeTelemetrySource.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

namespace {

using Utilities::GameEventDispatcher;

// Gives 0 when there is no challenge source, so the report still goes out.
int WheelsToNewCar() {
    const auto* source = RacingServices::Get<IChallengeTelemetrySource>();
    return source != nullptr ? source->GetProgress().WheelsToNewCar : 0;
}

Saving::SaveManager& Saves() { return *Saving::SaveManager::Instance(); }

}  // namespace

void RewardTelemetryTracker::Initialize() {
    TelemetryTracker::Initialize();
    m_DurationInSeconds = Saves().Load(SAVE_KEY_DURATION_IN_SECONDS, 0.0f);
    m_NumberOfPuzzlesPlayedThisCycle = Saves().Load(SAVE_KEY_NUMBER_OF_PUZZLES_PLAYED_THIS_CYCLE, 0);
    m_NumberOfRaceChallengesPlayedThisCycle = Saves().Load(SAVE_KEY_NUMBER_OF_RACE_CHALLENGES_PLAYED_THIS_CYCLE, 0);
    // The report needs the value from the start of the cycle, so it is read ahead. It is not
    // saved: an Initialize in mid-cycle takes the value current at that moment.
    m_CurrentMaxRedWheels = WheelsToNewCar();
    GameEventDispatcher::AddEventHandler<RewardUnlockedGameEvent>(
        {this, &RewardTelemetryTracker::HandleRewardUnlocked});
    GameEventDispatcher::AddEventHandler<ChallengeCompletedGameEvent>(
        {this, &RewardTelemetryTracker::HandleChallengeCompleted});
    m_Listening = true;
}

void RewardTelemetryTracker::CleanUp() {
    TelemetryTracker::CleanUp();
    // The flag keeps a second CleanUp, or one without an Initialize, from removing handlers that
    // are not registered.
    if (!m_Listening) return;
    GameEventDispatcher::RemoveEventHandler<RewardUnlockedGameEvent>(
        {this, &RewardTelemetryTracker::HandleRewardUnlocked});
    GameEventDispatcher::RemoveEventHandler<ChallengeCompletedGameEvent>(
        {this, &RewardTelemetryTracker::HandleChallengeCompleted});
    m_Listening = false;
}

void RewardTelemetryTracker::UpdateTracker(float deltaTime) {
    m_DurationInSeconds += deltaTime;
    // The save store is in memory; the disk is written only by the whole-store save.
    Saves().Save(SAVE_KEY_DURATION_IN_SECONDS, m_DurationInSeconds, true);
}

void RewardTelemetryTracker::HandleChallengeCompleted(ChallengeCompletedGameEvent& event) {
    if (event.ChallengeType == GameEnums::eChallengeType::RACE_CHALLENGE) {
        ++m_NumberOfRaceChallengesPlayedThisCycle;
        Saves().Save(SAVE_KEY_NUMBER_OF_RACE_CHALLENGES_PLAYED_THIS_CYCLE, m_NumberOfRaceChallengesPlayedThisCycle,
                     true);
    } else if (event.ChallengeType == GameEnums::eChallengeType::PUZZLE) {
        ++m_NumberOfPuzzlesPlayedThisCycle;
        Saves().Save(SAVE_KEY_NUMBER_OF_PUZZLES_PLAYED_THIS_CYCLE, m_NumberOfPuzzlesPlayedThisCycle, true);
    }
}

void RewardTelemetryTracker::HandleRewardUnlocked(RewardUnlockedGameEvent& event) {
    using Properties = ::TelemetryCustomUserPropertiesHandler;
    // An event without a definition is still reported, with an empty name.
    const std::string rewardName = event.RewardDefinition != nullptr ? event.RewardDefinition->ID() : std::string();
    // This count comes from a saved user property and is not reset below, so unlike the two
    // challenge counts it does not start again with each reward.
    const int endlessRuns =
        Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_ENDLESS_RUNNER_COMPLETED);
    // The duration is cut down to whole minutes: 150 seconds gives 2.5 and is sent as "2", and
    // anything under 60 seconds as "0".
    Telemetry::GetReward({.reward_name = rewardName,
                          .reward_position = std::to_string(event.RewardPosition),
                          .nb_redwheels_to_reward = std::to_string(m_CurrentMaxRedWheels),
                          .duration = std::to_string(static_cast<int>(m_DurationInSeconds / 60.0f)),
                          .nb_races_played = std::to_string(m_NumberOfRaceChallengesPlayedThisCycle),
                          .nb_puzzles_played = std::to_string(m_NumberOfPuzzlesPlayedThisCycle),
                          .nb_endlessrunner_played = std::to_string(endlessRuns)});

    // The new cycle begins here, after the report has read the old values; resetting any earlier
    // would send zeros.
    m_CurrentMaxRedWheels = WheelsToNewCar();
    m_DurationInSeconds = 0.0f;
    m_NumberOfPuzzlesPlayedThisCycle = 0;
    m_NumberOfRaceChallengesPlayedThisCycle = 0;
    // Without these writes, an Initialize before the next change would load the finished cycle's
    // totals again.
    Saves().Save(SAVE_KEY_DURATION_IN_SECONDS, m_DurationInSeconds, true);
    Saves().Save(SAVE_KEY_NUMBER_OF_PUZZLES_PLAYED_THIS_CYCLE, m_NumberOfPuzzlesPlayedThisCycle, true);
    Saves().Save(SAVE_KEY_NUMBER_OF_RACE_CHALLENGES_PLAYED_THIS_CYCLE, m_NumberOfRaceChallengesPlayedThisCycle, true);
}

}  // namespace Tamsel::Racing
