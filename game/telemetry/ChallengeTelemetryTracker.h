// The challenge values the telemetry reports with a challenge's end.
// Stand-in: the telemetry trackers that send these values.
// How long the challenge was played, whether a puzzle race was skipped and
// how many pieces the player deleted in the puzzle.
#pragma once

namespace Tamsel::Racing {

struct ChallengeTelemetryTracker {
    /// Whole seconds of active play of the current challenge.
    static inline int ChallengeDurationInSeconds = 0;
    /// Whole seconds spent in the puzzle before its race.
    static inline int PuzzleChallengeDurationInSeconds = 0;
    /// The puzzle's race was skipped from its countdown.
    static inline bool DidSkipPuzzleRace = false;
    /// Hints shown by the puzzle help button in the current challenge.
    static inline int TimesHelpButtonUsed = 0;
    /// Pieces deleted by hand (or by a failed drop) in the last puzzle.
    static inline int PiecesDeletedDuringLastChallenge = 0;
};

}  // namespace Tamsel::Racing
