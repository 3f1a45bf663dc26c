// The evaluation of how the human drives during a race: it samples the
// human's taps per second over fixed periods while the cars race (only in a
// race without a human player two), keeps the launch ratio, and after a
// single-player race moves the saved difficulty adjustment by the result.
// The race's context creates one when it initialises, steps it every frame
// and owns it.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/racing/PlayerEvaluationData.h"

namespace Tamsel::Racing {

class PlayerEvaluationHandler {
public:
    static constexpr const char* PLAYER_TAP_RATE_KEY = "PlayerTapRate";
    static constexpr const char* DIFFICULTY_ADJUSTMENT_KEY = "DifficultyAdjustment";

    /// `isTapSamplingActive`: the race has no human player two (decided once, here).
    explicit PlayerEvaluationHandler(bool isTapSamplingActive);
    ~PlayerEvaluationHandler();

    /// Advances the sample timer.
    void UpdateHandler(float deltaTime);
    /// A car's normal racing began or ended; nothing while sampling is inactive.
    void ResumeTapSampling();
    void PauseTapSampling();
    /// One more tap of the human while sampling is active.
    void NotifyPlayerTap();
    /// The human's launch ratio, clamped to 0..1.
    void NotifyPlayerInitialBoost(float meterPercent);
    /// No taps counted and the timer stopped at its full time (a restart).
    void Reset();
    /// The race is over: the adjustment moves (`playerOneWon`: the human player one won), the
    /// sampling resets and the data is saved.
    void OnEvaluationOver(bool playerOneWon);
    void CleanUp();

    /// The data record, loaded on first use.
    PlayerEvaluationData* CurrentPlayerEvaluationData();
    /// Raised with the data record after every sampling period.
    Tamsel::Event<PlayerEvaluationData*>& OnPlayerEvaluationDataUpdated() { return m_OnPlayerEvaluationDataUpdated; }

    bool IsTapSamplingActive() const { return m_IsTapSamplingActive; }
    int TapCount() const { return m_TapCount; }
    const ManualUpdateTimer& TapSampleTimer() const { return m_TapSampleTimer; }

private:
    void OnTapSampleTimerDone();
    void CalculateDifficultyAdjustment(bool playerOneWon);
    void SavePlayerEvaluationData();
    static std::unique_ptr<PlayerEvaluationData> LoadPlayerEvaluationData();

    std::unique_ptr<PlayerEvaluationData> m_PlayerEvaluationData;
    int m_TapCount = 0;                  // taps of the running sample
    ManualUpdateTimer m_TapSampleTimer;  // one sampling period
    bool m_IsTapSamplingActive = false;
    Tamsel::Event<PlayerEvaluationData*> m_OnPlayerEvaluationDataUpdated;
};

}  // namespace Tamsel::Racing
