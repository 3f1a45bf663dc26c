// The figures of the last stadium visit of the process, kept after its screen
// closes so that a run's summary can report them: the level played, the score
// and the target when PLAY ended, the frame it ended in, and whether the
// level was recorded as completed. The engine's reset clears them.
#pragma once

#include <string>

namespace RXN {

struct MTStadiumVisitFigures {
    std::string LevelName;   // the loader's key of the level won
    float Score = 0.0f;      // the score when the target was reached
    float Target = 0.0f;     // the level's target then
    long WinFrame = 0;       // the engine frame in which PLAY reached the target; 0: never
    bool Completed = false;  // GAME_OVER recorded the completion

    /// The last visit's figures (empty before any level was won).
    static const MTStadiumVisitFigures& Last();
    /// PLAY reached the target: a new record.
    static void RecordWin(std::string levelName, float score, float target, long frame);
    /// GAME_OVER recorded the completion of the level won.
    static void RecordCompletion();
};

}  // namespace RXN
