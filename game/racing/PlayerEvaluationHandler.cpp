/*
 * Counts the human's taps over a repeating timed period, turns each full count into a rate, and
 * shifts the difficulty adjustment once the race is decided. The loaded record is the shared
 * state: the timer callback, the launch notice and the race result change it in memory, and only
 * the end of the evaluation writes it to the save manager.
 */
#include "game/racing/PlayerEvaluationHandler.h"

#include <algorithm>
#include <cmath>

#include "framework/core/saving/SaveManager.h"
#include "game/racing/PlayerEvaluationConfiguration.h"

namespace Tamsel::Racing {

namespace {

/// A saved value that is no finite number reads as its default.
float LoadFinite(Saving::SaveManager& saves, const char* key, float defaultValue) {
    const float value = saves.Load(key, defaultValue);
    // std::clamp passes a NaN through unchanged, so without this test a bad saved adjustment would
    // be saved again after each race.
    return std::isfinite(value) ? value : defaultValue;
}

}  // namespace

PlayerEvaluationHandler::PlayerEvaluationHandler(bool isTapSamplingActive)
    : m_TapSampleTimer(PlayerEvaluationConfiguration::TAPS_PER_SECOND_SAMPLE_TIME),
      m_IsTapSamplingActive(isTapSamplingActive) {
    m_TapSampleTimer.SetIsHandlingPauseManager(true);
    // The callback holds `this`; CleanUp, which the destructor also runs, takes it off the timer
    // again.
    m_TapSampleTimer.OnDone = [this] { OnTapSampleTimerDone(); };
    m_PlayerEvaluationData = LoadPlayerEvaluationData();
}

PlayerEvaluationHandler::~PlayerEvaluationHandler() { CleanUp(); }

void PlayerEvaluationHandler::UpdateHandler(float deltaTime) { m_TapSampleTimer.UpdateTimer(deltaTime); }

void PlayerEvaluationHandler::ResumeTapSampling() {
    if (!m_IsTapSamplingActive) return;
    // The first call starts a period, a later one goes on with the period that was paused.
    if (!m_TapSampleTimer.IsStarted())
        m_TapSampleTimer.Start();
    else
        m_TapSampleTimer.Resume();
}

void PlayerEvaluationHandler::PauseTapSampling() {
    // The tap count stays, so one sample can span several stretches of racing: 2 s before a pause
    // and 1 s after it fill a 3 s period.
    if (m_IsTapSamplingActive) m_TapSampleTimer.Pause();
}

void PlayerEvaluationHandler::NotifyPlayerTap() {
    if (m_IsTapSamplingActive) ++m_TapCount;
}

void PlayerEvaluationHandler::NotifyPlayerInitialBoost(float meterPercent) {
    if (PlayerEvaluationData* data = CurrentPlayerEvaluationData())
        data->m_InitialBoostPercentage = std::clamp(meterPercent, 0.0f, 1.0f);
}

// The data record is left alone: the last rate, the adjustment and the launch ratio survive a
// restart.
void PlayerEvaluationHandler::Reset() {
    m_TapCount = 0;
    m_TapSampleTimer.Reset();
}

void PlayerEvaluationHandler::OnEvaluationOver(bool playerOneWon) {
    CalculateDifficultyAdjustment(playerOneWon);
    // An unfinished sample is dropped here, so the rate saved next is that of the last full
    // period, or the loaded one if no period ended.
    Reset();
    SavePlayerEvaluationData();
}

void PlayerEvaluationHandler::CleanUp() {
    m_OnPlayerEvaluationDataUpdated.Clear();
    m_TapSampleTimer.OnDone = nullptr;
    m_TapSampleTimer.Stop();
    m_PlayerEvaluationData.reset();
}

PlayerEvaluationData* PlayerEvaluationHandler::CurrentPlayerEvaluationData() {
    // The handler owns the record; a pointer handed out here is dead after CleanUp, and a later
    // call loads a new record.
    if (!m_PlayerEvaluationData) m_PlayerEvaluationData = LoadPlayerEvaluationData();
    return m_PlayerEvaluationData.get();
}

void PlayerEvaluationHandler::OnTapSampleTimerDone() {
    // With the default period of 3 s, 12 taps give a rate of 4. The rate is stored before the
    // event is raised, so listeners see the new one.
    if (PlayerEvaluationData* data = CurrentPlayerEvaluationData())
        data->m_AverageTapRatePerSecond =
            static_cast<float>(m_TapCount) / PlayerEvaluationConfiguration::TAPS_PER_SECOND_SAMPLE_TIME;
    m_TapCount = 0;
    m_OnPlayerEvaluationDataUpdated.Invoke(m_PlayerEvaluationData.get());
    m_TapSampleTimer.Start();
}

void PlayerEvaluationHandler::CalculateDifficultyAdjustment(bool playerOneWon) {
    // A race of two humans says nothing of how one of them drives against the computer.
    if (!m_IsTapSamplingActive) return;
    PlayerEvaluationData* data = CurrentPlayerEvaluationData();
    if (data == nullptr) return;
    using C = PlayerEvaluationConfiguration;
    // From 0.85 a win leads to 0.87 and a loss to 0.75; a loss at 0.55 would give 0.45 and stops
    // at the minimum of 0.5.
    const float step = playerOneWon ? C::WINS_DIFFICULTY_ADJUSTMENT : C::LOSSES_DIFFICULTY_ADJUSTMENT;
    // std::clamp is undefined when the upper bound is below the lower one, which configured values
    // could bring about; std::max rules that out.
    data->m_DifficultyAdjustment =
        std::clamp(data->m_DifficultyAdjustment + step, C::MINIMUM_DIFFICULTY_ADJUSTMENT,
                   std::max(C::MINIMUM_DIFFICULTY_ADJUSTMENT, C::MAXIMUM_DIFFICULTY_ADJUSTMENT));
}

void PlayerEvaluationHandler::SavePlayerEvaluationData() {
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    if (saves == nullptr || !m_PlayerEvaluationData) return;
    saves->Save(PLAYER_TAP_RATE_KEY, m_PlayerEvaluationData->m_AverageTapRatePerSecond);
    saves->Save(DIFFICULTY_ADJUSTMENT_KEY, m_PlayerEvaluationData->m_DifficultyAdjustment);
}

std::unique_ptr<PlayerEvaluationData> PlayerEvaluationHandler::LoadPlayerEvaluationData() {
    auto data = std::make_unique<PlayerEvaluationData>();
    // Set before the save manager is looked up, so a record made without one still starts from the
    // configured adjustment.
    data->m_DifficultyAdjustment = PlayerEvaluationConfiguration::INITIAL_DIFFICULTY_ADJUSTMENT;
    if (Saving::SaveManager* saves = Saving::SaveManager::Instance()) {
        data->m_AverageTapRatePerSecond = LoadFinite(*saves, PLAYER_TAP_RATE_KEY, 0.0f);
        data->m_DifficultyAdjustment =
            LoadFinite(*saves, DIFFICULTY_ADJUSTMENT_KEY, PlayerEvaluationConfiguration::INITIAL_DIFFICULTY_ADJUSTMENT);
    }
    return data;
}

}  // namespace Tamsel::Racing
