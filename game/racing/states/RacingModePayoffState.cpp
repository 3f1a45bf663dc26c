/*
 * Presents the result of a finished race for a limited time while still listening for race ends.
 * StartState chooses the sound, badge and voice line and sets one timer to outlast them;
 * UpdateState advances that timer. The choice of voice line depends on who raced, who won and
 * whether the saved best time was beaten. The timer's callback is installed in Initialize and
 * removed in CleanUp, so it serves every start in between.
 */
#include "game/racing/states/RacingModePayoffState.h"

#include <algorithm>

#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/RaceResults.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

using Audio::RacingAudioEvents;
using ePlayerID = GameEnums::ePlayerID;

void RacingModePayoffState::Initialize(MachineContext* context) {
    RacingModeRaceEndListeningState::Initialize(context);
    // StartState only starts the timer and relies on this callback, so Initialize must have run
    // first.
    m_Timer.OnDone = [this] { OnTimerDone(); };
    m_Timer.SetIsHandlingPauseManager(true);
}

// A puzzle race, or a missing context, lasts the fixed TIME_END_COUNT. Otherwise the longer of
// voice line and badge counts: a 2.5 s line with a 3 s badge gives 3 s.
void RacingModePayoffState::StartState() {
    RacingModeState::StartState();
    RacingModeContext* context = CurrentRacingModeContext();
    float duration = TIME_END_COUNT;
    if (context != nullptr && context->IsFromPuzzleMode()) {
        RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::RED_WHEEL_COLLECTED);
    } else if (context != nullptr) {
        RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::RACE_POSITION_IN);
        const float badge = context->ShowRaceResultBadge();
        duration = std::max(PlayResultVoiceOver(*context), badge);
    }
    m_Timer.Start(duration);
    // Called once the timer is running, so a race end reported from here on finds the state fully
    // started.
    ListenToRaceEnds();
}

// Returns the seconds of speech it started, or 0 when it stays silent. It speaks only if player
// one is human and player two exists and is not, so two humans leave the duration to the badge.
float RacingModePayoffState::PlayResultVoiceOver(const RacingModeContext& context) const {
    const IRaceParticipants* players = Participants();
    const bool oneAgainstComputer = players != nullptr && players->IsHumanPlayer(ePlayerID::PLAYER_ONE) &&
                                    players->HasPlayer(ePlayerID::PLAYER_TWO) &&
                                    !players->IsHumanPlayer(ePlayerID::PLAYER_TWO);
    if (!oneAgainstComputer) return 0.0f;
    const auto play = [](std::string_view key) {
        VOController::PlayVoiceOver(key);
        return VOController::GetClipLength(key);
    };
    // Until the onboarding is complete, the same line plays for a win and a loss.
    if (!IsFtuxCompleted()) return play("ONBOARDING_VSRACE_FINISH");
    if (context.SPWinnerId() == ePlayerID::PLAYER_ONE) {
        const auto* race = RacingServices::Get<IRaceLapRules>();
        // Without lap rules the lap count is 0, so only a saved entry for 0 laps could match.
        const bool newBest = IsNewBestTime(ModeStage(), context.GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_ONE),
                                           race != nullptr ? race->RaceMaxLaps() : 0);
        // Telemetry learns about a new best only on a win; the other branches leave its flag
        // unchanged.
        if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->IsNewBestTime = newBest;
        return play(newBest ? "VS_RACE_TIME_NEW_RECORD_RANDOM" : "RACE_1P_WON_RANDOM");
    }
    if (context.IsRaceChallenge()) {
        constexpr std::string_view first = "RACE_CHALLENGE_LOSE_1_RANDOM";
        constexpr std::string_view second = "RACE_CHALLENGE_LOSE_2_RANDOM";
        VOController::PlayVoiceOver(first);
        // The second line is queued behind the first, hence the sum: clips of 1.5 s and 2 s keep
        // the state open for at least 3.5 s.
        VOController::PlayVoiceOverQueuedOnce(second);
        return VOController::GetClipLength(first) + VOController::GetClipLength(second);
    }
    return play("RACE_1P_LOST_RANDOM");
}

// A stage unknown to the stage records gives false, while a known stage with no saved record gives
// true, as there is nothing to beat.
bool RacingModePayoffState::IsNewBestTime(const IModeStage* stage, const RaceStatsHandler* playerOneTimer,
                                          int raceMaxLaps) {
    const Grids::StageDataManager* records = stage != nullptr ? stage->StageRecords() : nullptr;
    if (stage == nullptr || records == nullptr || records->GetDataById(stage->ModeStageId()) == nullptr) return false;
    const auto saved = RaceResults::LoadRecord(stage->ModeStageId());
    if (!saved) return true;
    const float elapsed = playerOneTimer != nullptr ? playerOneTimer->ElapsedTime() : 0.0f;
    // Only the entry for the same number of laps counts, and the time must be strictly better. For
    // 3 laps with 62.0 saved, 60.5 is a new best and 62.0 is not; an entry of 0 is passed over.
    for (const auto& lap : saved->LapBestTimes())
        if (lap.LapsCount == raceMaxLaps && lap.BestTime != 0.0f && lap.BestTime > elapsed) return true;
    return false;
}

void RacingModePayoffState::UpdateState(float deltaTime) {
    RacingModeState::UpdateState(deltaTime);
    m_Timer.UpdateTimer(deltaTime);
}

// Stops the timer and drops the callback, which holds a raw pointer to this state.
void RacingModePayoffState::CleanUp() {
    RacingModeRaceEndListeningState::CleanUp();
    m_Timer.Stop();
    m_Timer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
