// How a challenge ended: the values gathered while a challenge is played
// (time spent, help-button uses, pieces deleted, a skipped puzzle race) and
// the "CompleteChallenge" report. Puzzles and race challenges report from
// the challenge game events; the endless runner and the stadium report
// through the two direct calls their screens make. Every challenge start,
// of any type, counts in TOTAL_NB_CHALLENGE_STARTED.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class ChallengeStartedGameEvent;
class ChallengeCompletedGameEvent;
class ChallengeCancelledGameEvent;

class ChallengeTelemetryTracker : public TelemetryTracker {
public:
    /// Whole seconds of active play of the current challenge.
    int ChallengeDurationInSeconds = 0;
    /// Whole seconds spent building the puzzle before its race (at least 1).
    int PuzzleChallengeDurationInSeconds = 0;
    /// Pieces deleted by hand (or by a failed drop) in the last puzzle.
    int PiecesDeletedDuringLastChallenge = 0;
    /// Hints shown by the puzzle help button in the current challenge.
    int TimesHelpButtonUsed = 0;
    /// The puzzle's race was skipped from its countdown.
    bool DidSkipPuzzleRace = false;

    /// Clears the values and listens to the challenge game events.
    void Initialize() override;
    /// Stops listening.
    void CleanUp() override;
    /// Clears the five values.
    void ResetValues();

    /// Reports the current endless-runner run (completed, left or restarted).
    void SendEndlessRunnerEvent(bool isCancelled, bool isRestart);
    /// Reports the current stadium level (completed, left or restarted).
    void SendMonsterTruckEvent(bool isCancelled, bool isRestart);

private:
    void HandleChallengeStarted(ChallengeStartedGameEvent& event);
    void HandleChallengeCompleted(ChallengeCompletedGameEvent& event);
    void HandleChallengeCancelled(ChallengeCancelledGameEvent& event);
    void SendPuzzleOrRaceEvent(GameEnums::eChallengeType type, bool isCancelled);

    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
