// The last endless run of a headless run, as its summary shows it: the frame
// its game over came in, its score at full precision, the red wheels won,
// the coins collected, the boosts the coins filled, the close calls and the
// ids of the pieces laid, in order. Watched after
// every frame; a run that reaches its game over again (a restart, another
// run) replaces the record.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Tamsel::Racing {

class EndlessRunnerContext;

class EndlessRunRecord {
public:
    /// Looks at the scene's endless run once frame `frame` has run.
    void AfterFrame(long frame);
    /// The summary's lines; none when no endless run reached its game over.
    void Print(std::ostream& out) const;

    bool HasRun() const { return m_GameOverFrame != 0; }

private:
    const EndlessRunnerContext* m_Watched = nullptr;
    bool m_WasOver = false;  // the watched run was in its game over after the last frame
    long m_GameOverFrame = 0;
    float m_Score = 0.0f;
    int m_RedWheels = 0;
    int m_Coins = 0;
    int m_Boosts = 0;
    int m_CloseCalls = 0;
    std::vector<std::string> m_Pieces;
    // The watched run so far: its restarts, whether it was boosting and in a close call after the last frame,
    // and its boosts and close calls.
    int m_Restarts = 0;
    bool m_WasBoosting = false;
    bool m_WasCloseCall = false;
    int m_RunBoosts = 0;
    int m_RunCloseCalls = 0;
};

}  // namespace Tamsel::Racing
