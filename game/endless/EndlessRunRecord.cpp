/*
 * Polls the scene's endless run after each frame and turns its states into counts by comparing
 * them with the frame before. The running counts stay apart from the printed record, which is
 * overwritten at the moment a game over begins, so an unfinished run never disturbs the last
 * finished one.
 */
#include "game/endless/EndlessRunRecord.h"

#include <limits>

#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerState.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

void EndlessRunRecord::AfterFrame(long frame) {
    const auto* run = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    // A restart can keep the same context object, so the pointer alone would miss it; the restart
    // count catches that case.
    if (run != m_Watched || (run != nullptr && run->TimesRestarted() != m_Restarts)) {
        m_Watched = run;
        m_WasOver = m_WasBoosting = m_WasCloseCall = false;
        m_RunBoosts = m_RunCloseCalls = 0;
        m_Restarts = run != nullptr ? run->TimesRestarted() : 0;
    }
    if (run == nullptr) return;
    const bool boosting = run->IsBoosting();
    const EndlessRunnerPlayState* play = run->m_PlayState.get();
    const bool closeCall = play != nullptr && play->PlayerState() == eEndlessRunnerPlayerState::CLOSE_CALL;
    // Counts beginnings, not frames: boosting seen as no, yes, yes, no adds one.
    m_RunBoosts += boosting && !m_WasBoosting ? 1 : 0;
    m_RunCloseCalls += closeCall && !m_WasCloseCall ? 1 : 0;
    m_WasBoosting = boosting;
    m_WasCloseCall = closeCall;
    const MachineState* state = run->CurrentState();
    const bool over = state != nullptr && state->StateID() == eEndlessRunnerModeID::GAME_OVER;
    // Taken on the first game over frame alone, so later frames of the same game over leave the
    // record as it is.
    if (over && !m_WasOver) {
        m_GameOverFrame = frame;
        m_Score = run->RawScore();
        m_RedWheels = run->NumberOfRedWheelsWon();
        m_Coins = run->CoinsCollected();
        m_Boosts = m_RunBoosts;
        m_CloseCalls = m_RunCloseCalls;
        m_Pieces = run->m_TrackSpawner ? run->m_TrackSpawner->LaidPieceIds() : std::vector<std::string>();
    }
    m_WasOver = over;
}

void EndlessRunRecord::Print(std::ostream& out) const {
    if (!HasRun()) return;
    // With max_digits10, 9 for an IEEE single float, the printed score reads back as the same
    // value. The stream's own precision is put back afterwards.
    const auto precision = out.precision(std::numeric_limits<float>::max_digits10);
    out << "rallux: the last endless run: game over in frame " << m_GameOverFrame << ", score " << m_Score << ", "
        << m_RedWheels << " red wheels, " << m_Coins << " coins, " << m_Boosts << " boosts, " << m_CloseCalls
        << " close calls\n";
    out.precision(precision);
    out << "rallux:   " << m_Pieces.size() << " pieces laid:";
    for (const std::string& id : m_Pieces) out << " " << id;
    out << "\n";
}

}  // namespace Tamsel::Racing
