// The mode context of every race scene.
// Stand-in: the race states, the HUD and the cameras of the racing mode.
// It holds what the rest of the game relies on so far: the racers' race
// clocks, whether the race was started from a puzzle, the race phase the
// finish line asks for by name, the progress bars' ratio along the race and
// whether the marketing camera runs. The code below the racing mode asks it
// through IRaceModeQueries.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/IRaceCountdown.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/stage/IRacePlayerEvaluation.h"
#include "game/racing/RaceStatsHandler.h"

namespace Tamsel::Racing {

/// The race HUD's progress bars: ratios along the whole race distance.
class CarDistanceProgressBars {
public:
    /// The ratio along the race that lies `distance` before its end (0 without a race distance).
    float GetRatioFromEnd(float distance) const {
        return m_TotalRaceDistance > 0.0f ? std::clamp(1.0f - distance / m_TotalRaceDistance, 0.0f, 1.0f) : 0.0f;
    }
    float m_TotalRaceDistance = 0.0f;
};

class RacingModeContext : public GameSceneContext,
                          public IRaceModeQueries,
                          public IRacePlayerEvaluation,
                          public IRaceCountdown {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }

    bool IsFromPuzzleMode() const override { return m_IsFromPuzzleMode; }
    void SetIsFromPuzzleMode(bool value) { m_IsFromPuzzleMode = value; }
    /// Two people race on one device, each with a camera of their own (the game
    /// status's seats, copied when the race scene starts).
    bool IsMultiplayer() const override { return m_IsMultiplayer; }
    void SetIsMultiplayer(bool value) { m_IsMultiplayer = value; }
    /// A race challenge (a kind of race with a target time).
    bool IsRaceChallenge() const override { return false; }

    /// One race clock per racer, in seat order.
    const std::vector<std::unique_ptr<RaceStatsHandler>>& RaceStatsHandlers() const { return m_RaceStatsHandlers; }
    /// Adds a race clock for the player and returns it.
    RaceStatsHandler& AddRaceStatsHandler(GameEnums::ePlayerID playerID);
    /// The first race clock of that player, or null.
    RaceStatsHandler* GetRaceStatsHandlerForPlayer(GameEnums::ePlayerID playerID) const;

    /// The race's phases that the track asks for by name (IRaceModeQueries::PLAY_STATE, ...).
    void SwitchRaceState(std::string_view stateId) override { m_RaceStateId.assign(stateId); }
    const std::string& RaceStateId() const override { return m_RaceStateId; }

    /// The progress bars of the play state.
    CarDistanceProgressBars* ProgressBars() { return &m_ProgressBars; }
    bool IsMarketingCameraActive() const override { return m_IsMarketingCameraActive; }
    float GetRatioFromEnd(float distance) const override { return m_ProgressBars.GetRatioFromEnd(distance); }
    void SetIsMarketingCameraActive(bool value) { m_IsMarketingCameraActive = value; }
    /// The player evaluation's sampling of accelerate taps (the racing cars resume and pause it)
    /// and the launch levers' initial boost percentages.
    void ResumeTapSampling() override { m_IsSamplingTaps = true; }
    void PauseTapSampling() override { m_IsSamplingTaps = false; }
    bool IsSamplingTaps() const override { return m_IsSamplingTaps; }
    void SetInitialBoostPercentage(GameEnums::ePlayerID playerID, float percentage) override {
        m_InitialBoostPercentages[static_cast<std::size_t>(playerID) % m_InitialBoostPercentages.size()] = percentage;
    }
    float InitialBoostPercentage(GameEnums::ePlayerID playerID) const {
        return m_InitialBoostPercentages[static_cast<std::size_t>(playerID) % m_InitialBoostPercentages.size()];
    }

    /// The countdown's clock (the countdown state sets it), whether it runs on in the race, and its end.
    float CountdownElapsedTime() const override { return m_CountdownElapsedTime; }
    float CountdownDuration() const override { return m_CountdownDuration; }
    bool IsCountdownEnabledDuringRace() const override { return m_EnableCountdownDuringRace; }
    void EndCountdown() override { m_HasCountdownEnded = true; }
    void SetCountdown(float elapsed, float duration, bool enabledDuringRace) {
        m_CountdownElapsedTime = elapsed;
        m_CountdownDuration = duration;
        m_EnableCountdownDuringRace = enabledDuringRace;
    }
    bool HasCountdownEnded() const { return m_HasCountdownEnded; }

    /// The race cameras, one per human car, made when the race scene is ready: the device tier's
    /// resolution follows how many there are.
    void CreateCameraControllers(int numPlayerCars);
    /// Drops the race cameras (also when the context cleans up); the resolution goes back to none.
    void ReleaseCameraControllers();
    int NumCameraControllers() const { return m_NumCameraControllers; }
    void Cleanup() override;

private:
    bool m_IsFromPuzzleMode = false;
    bool m_IsMultiplayer = false;
    std::string m_RaceStateId{PLAY_STATE};
    CarDistanceProgressBars m_ProgressBars;
    bool m_IsMarketingCameraActive = false;
    bool m_IsSamplingTaps = false;
    std::array<float, 8> m_InitialBoostPercentages{};
    float m_CountdownElapsedTime = 0.0f;
    float m_CountdownDuration = 0.0f;
    bool m_EnableCountdownDuringRace = true;
    bool m_HasCountdownEnded = false;
    int m_NumCameraControllers = 0;
    std::vector<std::unique_ptr<RaceStatsHandler>> m_RaceStatsHandlers;
};

}  // namespace Tamsel::Racing
