/*
 * Watches the current endless run after each frame and keeps the figures of the last one that
 * ended. AfterFrame copies them at the moment the state turns to game over, so Print can still
 * report them once the run's scene is gone.
 */
#include "app/runner/EndlessRunRecord.h"

#include <limits>

#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerState.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

void EndlessRunRecord::AfterFrame(long frame) {
    const auto* run = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    // Another context, or none, is a new run to watch, so its own game over is noticed afresh. The
    // recorded figures stay.
    if (run != m_Watched) {
        m_Watched = run;
        m_WasOver = false;
    }
    if (run == nullptr) return;
    const MachineState* state = run->CurrentState();
    const bool over = state != nullptr && state->StateID() == eEndlessRunnerModeID::GAME_OVER;
    // True only on the first frame of a game over; later frames in that state leave the record
    // alone.
    if (over && !m_WasOver) {
        m_GameOverFrame = frame;
        m_Score = run->RawScore();
        m_RedWheels = run->NumberOfRedWheelsWon();
        m_Coins = run->CoinsCollected();
        m_Pieces = run->m_TrackSpawner ? run->m_TrackSpawner->LaidPieceIds() : std::vector<std::string>();
    }
    m_WasOver = over;
}

void EndlessRunRecord::Print(std::ostream& out) const {
    if (!HasRun()) return;
    // Nine significant digits let a printed float be read back as the same value. The stream's
    // former precision is put back afterwards.
    const auto precision = out.precision(std::numeric_limits<float>::max_digits10);
    out << "rallux: the last endless run: game over in frame " << m_GameOverFrame << ", score " << m_Score << ", "
        << m_RedWheels << " red wheels, " << m_Coins << " coins\n";
    out.precision(precision);
    out << "rallux:   " << m_Pieces.size() << " pieces laid:";
    for (const std::string& id : m_Pieces) out << " " << id;
    out << "\n";
}

}  // namespace Tamsel::Racing
