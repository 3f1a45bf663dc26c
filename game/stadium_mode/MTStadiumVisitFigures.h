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
    // What the truck did on the level won, up to the win.
    int Boosts = 0;              // boosts it started
    int Jumps = 0;               // jumps it took
    std::string Statuses;        // the car statuses it took, by name, in their order
    int BrokenWorldObjects = 0;  // the level's world objects broken when OUTRO began (its crates)

    /// The last visit's figures (empty before any level was won).
    static const MTStadiumVisitFigures& Last();
    /// PLAY reached the target: a new record.
    static void RecordWin(std::string levelName, float score, float target, long frame);
    /// What the truck did up to the win just recorded.
    static void RecordStunts(int boosts, int jumps, std::string statuses);
    /// OUTRO began after the win: the level's world objects broken then (the winning crate's break included).
    static void RecordBroken(int brokenWorldObjects);
    /// GAME_OVER recorded the completion of the level won.
    static void RecordCompletion();
};

}  // namespace RXN
