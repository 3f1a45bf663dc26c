/*
 * Turns challenge endings into CompleteChallenge reports along two paths. Completed and cancelled
 * game events go through SendPuzzleOrRaceEvent, which reads the tracker's counters and then has
 * them reset. The endless runner and the stadium first fetch their own run or level from
 * IChallengeTelemetrySource, then meet in SendModeEvent. Both paths take the reward and wheel
 * figures from CommonValues, so the way the finished challenge is counted is decided in one place.
 */
#include "game/telemetry/ChallengeTelemetryTracker.h"

#include <string>

#include "framework/core/logging/Detamsel.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/IChallengeTelemetrySource.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "ChallengeTelemetryTracker";

using Utilities::GameEventDispatcher;
using eChallengeType = GameEnums::eChallengeType;
using Properties = ::TelemetryCustomUserPropertiesHandler;

// The int and bool overloads decide the text by argument type: Text(1) gives "1" while Text(true)
// gives "True". A floating-point argument would be ambiguous between them, so callers cast to int
// first.
std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "True" : "False"; }

/// The values every report shares: the reward and the wheels, with the
/// challenge at hand counted as won unless it was cancelled.
struct Common {
    std::string Prize;
    std::string PrizeRewardNb;
    std::string CompleteCount;
    std::string ItemUnlocked;
    std::string Remaining;
    std::string Needed;
    std::string Collected;
};

// Adds the challenge just ended to the stored progress, which therefore must not include it yet.
// With 4 wheels collected and 5 needed, a win gives collected 5, remaining 0 and unlocked "True";
// a cancellation gives 4, 1 and "False".
Common CommonValues(const IChallengeTelemetrySource::Progress& progress, bool isCancelled) {
    const int won = isCancelled ? 0 : 1;
    const int collected = progress.CollectedWheelCount + won;
    const int needed = progress.WheelsToNewCar;
    // The values are positional and must follow the member order of Common; most are strings, so a
    // swap would still compile.
    return {progress.CurrentDayRewardID,
            Text(progress.CurrentRewardPosition),
            Text(progress.TotalCompletedChallenges + won),
            Text(needed == collected),
            Text(needed - collected),
            Text(needed),
            Text(collected)};
}

// Without a source a default Progress stands in, so the report can still be built.
IChallengeTelemetrySource::Progress CurrentProgress(const IChallengeTelemetrySource* source) {
    return source != nullptr ? source->GetProgress() : IChallengeTelemetrySource::Progress{};
}

std::string SinglePlayerControl() {
    return RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::SINGLEPLAYER);
}

/// The exit reason of a run or level: a restart wins over the cancellation it also is.
std::string ModeExitReason(bool isCancelled, bool isRestart, std::string_view restart) {
    // Tested first because a restart may arrive with isCancelled also true, and would otherwise be
    // reported as "return".
    if (isRestart) return std::string(restart);
    return isCancelled ? "return" : "complete";
}

}  // namespace

void ChallengeTelemetryTracker::Initialize() {
    TelemetryTracker::Initialize();
    // Values are cleared before the handlers are added, so the first event meets fresh counters.
    ResetValues();
    GameEventDispatcher::AddEventHandler<ChallengeStartedGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeStarted});
    GameEventDispatcher::AddEventHandler<ChallengeCompletedGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeCompleted});
    GameEventDispatcher::AddEventHandler<ChallengeCancelledGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeCancelled});
    // Records that the handlers are registered, which CleanUp checks before removing them.
    m_Listening = true;
}

void ChallengeTelemetryTracker::CleanUp() {
    TelemetryTracker::CleanUp();
    // Makes a second CleanUp, or one without Initialize, skip the removals.
    if (!m_Listening) return;
    // The removals name the same object and method pairs that Initialize added; a handler added
    // there needs its counterpart here.
    GameEventDispatcher::RemoveEventHandler<ChallengeStartedGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeStarted});
    GameEventDispatcher::RemoveEventHandler<ChallengeCompletedGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeCompleted});
    GameEventDispatcher::RemoveEventHandler<ChallengeCancelledGameEvent>(
        {this, &ChallengeTelemetryTracker::HandleChallengeCancelled});
    m_Listening = false;
}

// Runs at Initialize and after a puzzle or race report. SendEndlessRunnerEvent and
// SendMonsterTruckEvent do not call it.
void ChallengeTelemetryTracker::ResetValues() {
    ChallengeDurationInSeconds = 0;
    PuzzleChallengeDurationInSeconds = 0;
    PiecesDeletedDuringLastChallenge = 0;
    TimesHelpButtonUsed = 0;
    DidSkipPuzzleRace = false;
}

void ChallengeTelemetryTracker::HandleChallengeStarted(ChallengeStartedGameEvent& /*event*/) {
    Properties::IncrementProperty(Properties::eCustomUserProperties::TOTAL_NB_CHALLENGE_STARTED, 1);
}

void ChallengeTelemetryTracker::HandleChallengeCompleted(ChallengeCompletedGameEvent& event) {
    // The report goes out before the reset because it reads the duration, help-button, deletion
    // and skip values that ResetValues clears.
    SendPuzzleOrRaceEvent(event.ChallengeType, false);
    ResetValues();
}

void ChallengeTelemetryTracker::HandleChallengeCancelled(ChallengeCancelledGameEvent& event) {
    // Same order as for a completed challenge: report first, then clear. The true flag keeps this
    // challenge out of the won counts.
    SendPuzzleOrRaceEvent(event.ChallengeType, true);
    ResetValues();
}

// Builds one report for both kinds. Any type other than PUZZLE is treated as a race, and the level
// and chapter go into the fields of the matching kind while the other kind's fields stay empty.
void ChallengeTelemetryTracker::SendPuzzleOrRaceEvent(GameEnums::eChallengeType type, bool isCancelled) {
    const auto* source = RacingServices::Get<IChallengeTelemetrySource>();
    const Common common = CommonValues(CurrentProgress(source), isCancelled);
    const bool isPuzzle = type == eChallengeType::PUZZLE;
    std::string level;
    std::string chapter;
    if (source != nullptr) {
        // Level and chapter stay empty when there is no source or it has no current entry for this
        // type.
        if (const auto entry = source->GetCurrentEntry(type)) {
            level = Text(entry->ChallengeNumber);
            chapter = Text(entry->ChapterNumber);
        }
    }
    // The control in use now is taken as the final one. For a puzzle it also serves as the initial
    // control, with "0" changes and position "1".
    const std::string finalControl = SinglePlayerControl();
    std::string initialControl = finalControl;
    std::string controlChanges = "0";
    std::string position = "1";
    // A race replaces those defaults with the race tracker's initial control and change count and
    // the source's position. Without the tracker the initial control is empty and the changes are
    // "0"; without the source the position is "0".
    if (!isPuzzle) {
        const auto* race = FindTelemetryTracker<RaceTelemetryTracker>();
        initialControl = race != nullptr ? race->InitialControl : std::string();
        controlChanges = Text(race != nullptr ? race->CurrentControlChanges : 0);
        position = Text(source != nullptr ? source->PlayerOnePosition() : 0);
    }
    // Shared empty text for the fields that do not apply to this kind of challenge.
    const std::string none;
    Telemetry::CompleteChallenge({.type = isPuzzle ? "puzzle" : "race",
                                  .challenge_prize = common.Prize,
                                  .challenge_prize_reward_nb = common.PrizeRewardNb,
                                  .challenge_level_puzzle = isPuzzle ? level : none,
                                  .challenge_level_race = isPuzzle ? none : level,
                                  .challenge_level_chapter_puzzle = isPuzzle ? chapter : none,
                                  .challenge_level_chapter_race = isPuzzle ? none : chapter,
                                  .challenge_complete_count = common.CompleteCount,
                                  .exit_reason = isCancelled ? "return" : "complete",
                                  .item_unlocked = common.ItemUnlocked,
                                  .duration = Text(ChallengeDurationInSeconds),
                                  .jet_icon_tapped = Text(TimesHelpButtonUsed),
                                  .nb_redwheels_remaining = common.Remaining,
                                  .nb_redwheels_needed = common.Needed,
                                  .total_nb_redwheels_earned = common.Collected,
                                  .nb_tracks_deleted = Text(PiecesDeletedDuringLastChallenge),
                                  .position_race = position,
                                  .initial_control = initialControl,
                                  .final_control = finalControl,
                                  .nb_control_change = controlChanges,
                                  .skip_race_puzzle = Text(DidSkipPuzzleRace),
                                  .endless_runner_score = none,
                                  .endless_runner_car = none,
                                  .endless_runner_level = none,
                                  .level_id = none});
}

// Unlike puzzles and races, this sends nothing when the run cannot be read; it logs an error and
// returns.
void ChallengeTelemetryTracker::SendEndlessRunnerEvent(bool isCancelled, bool isRestart) {
    const auto* source = RacingServices::Get<IChallengeTelemetrySource>();
    const auto run = source != nullptr ? source->GetEndlessRunnerRun() : std::nullopt;
    if (!run) {
        Debugging::Detamsel::LogError(kLogTag, "No endless runner in the scene: its challenge report is not sent.");
        return;
    }
    // The source can be dereferenced here because a run is present only when the source was not
    // null. The score is cast to int to pick the int overload of Text, which drops any fraction.
    SendModeEvent({"endless_runner", ModeExitReason(isCancelled, isRestart, "endless_restart"), run->PlayDuration,
                   run->RedWheelsEarned, Text(static_cast<int>(run->Score)), run->Car, run->Level, ""},
                  source->GetProgress(), isCancelled);
}

// Follows the endless runner's steps with the stadium level in place of the run, and its own
// restart text.
void ChallengeTelemetryTracker::SendMonsterTruckEvent(bool isCancelled, bool isRestart) {
    const auto* source = RacingServices::Get<IChallengeTelemetrySource>();
    const auto level = source != nullptr ? source->GetStadiumLevel() : std::nullopt;
    if (!level) {
        Debugging::Detamsel::LogError(kLogTag, "No stadium in the scene: its challenge report is not sent.");
        return;
    }
    // As above, having a level proves the source is not null. The report's score, car and level
    // slots belong to the endless runner; the stadium fills the last slot with its level name.
    SendModeEvent({"monster_truck", ModeExitReason(isCancelled, isRestart, "monster_truck_restart"),
                   level->PlayDuration, level->WheelsEarned, "", "", "", level->LevelName},
                  source->GetProgress(), isCancelled);
}

// Common sender for the two modes. Duration, exit reason and wheels earned come from the mode's
// report rather than from the tracker's counters; DidSkipPuzzleRace is the one tracker value read
// here.
void ChallengeTelemetryTracker::SendModeEvent(const ModeReport& report,
                                              const IChallengeTelemetrySource::Progress& progress, bool isCancelled) {
    // The win is counted from isCancelled alone, so a restart adds one unless isCancelled is also
    // true.
    const Common common = CommonValues(progress, isCancelled);
    // One control reading fills both the initial and the final control, matching the fixed "0"
    // changes.
    const std::string control = SinglePlayerControl();
    const std::string none;
    // total_nb_redwheels_earned carries the wheels of this run or level, while the remaining and
    // needed figures come from the overall progress.
    Telemetry::CompleteChallenge({.type = report.Type,
                                  .challenge_prize = common.Prize,
                                  .challenge_prize_reward_nb = common.PrizeRewardNb,
                                  .challenge_level_puzzle = none,
                                  .challenge_level_race = none,
                                  .challenge_level_chapter_puzzle = none,
                                  .challenge_level_chapter_race = none,
                                  .challenge_complete_count = common.CompleteCount,
                                  .exit_reason = report.ExitReason,
                                  .item_unlocked = common.ItemUnlocked,
                                  .duration = Text(static_cast<int>(report.PlayDuration)),
                                  .jet_icon_tapped = "0",
                                  .nb_redwheels_remaining = common.Remaining,
                                  .nb_redwheels_needed = common.Needed,
                                  .total_nb_redwheels_earned = Text(report.WheelsEarned),
                                  .nb_tracks_deleted = "0",
                                  .position_race = "1",
                                  .initial_control = control,
                                  .final_control = control,
                                  .nb_control_change = "0",
                                  .skip_race_puzzle = Text(DidSkipPuzzleRace),
                                  .endless_runner_score = report.Score,
                                  .endless_runner_car = report.Car,
                                  .endless_runner_level = report.Level,
                                  .level_id = report.LevelId});
}

}  // namespace Tamsel::Racing
