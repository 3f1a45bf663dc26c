// The race HUD of a race scene.
// Stand-in: the HUD's layouts, widgets, buttons and fades.
// The race states drive the screen through it: one player part per human
// car, the controls, laps, pause and position displays, the skip buttons
// and the fades; it records what it was asked.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/racing/hud/RaceUIPlayer.h"

namespace Tamsel::Racing {

class RacingModeContext;
class VehicleManager;

class RaceModeUI : public Engine::Behaviour {
public:
    /// What the race states last asked of the HUD.
    struct Status {
        bool controls = false;
        bool lapsFrame = false;
        bool pauseButtons = false;
        bool positionProgressBar = false;
        bool progressionBar = false;
        bool racingTime = false;
        bool skipIntroButton = false;
        bool skipPuzzleRaceButton = false;
        bool accelerateButton = false;
        bool boostButton = false;
        bool forceSteeringWheel = false;
        int racesOver = 0;
        int restarts = 0;
        int fades = 0;
    };

    /// Raised by the HUD's buttons.
    Tamsel::Event<> OnSkipIntroButtonFired;
    Tamsel::Event<> OnPuzzleSkipButtonFired;
    Tamsel::Event<> OnPauseButtonPressed;

    void Initialize(RacingModeContext* context);
    void CleanUp();
    /// The race time shown.
    void UpdateTime(float deltaTime);
    /// One player part per human car, in player order.
    void AssignPlayerControls(const VehicleManager* vehicleManager);
    void ReleasePlayerControls() { m_Players.clear(); }
    const std::vector<std::unique_ptr<RaceUIPlayer>>& AllRaceUIPlayers() const { return m_Players; }

    void SetControlsActive(bool active) { m_Status.controls = active; }
    void SetLapsFrameActive(bool active) { m_Status.lapsFrame = active; }
    void SetPauseButtonsActive(bool active) { m_Status.pauseButtons = active; }
    void SetPositionProgressBarActive(bool active) { m_Status.positionProgressBar = active; }
    void SetProgressionBarActive(bool active) { m_Status.progressionBar = active; }
    void SetRacingTimeActive(bool active) { m_Status.racingTime = active; }
    void ShowSkipIntroButton(bool show) { m_Status.skipIntroButton = show; }
    void ShowSkipPuzzleRaceButton(bool show) { m_Status.skipPuzzleRaceButton = show; }
    void SetRaceButtonsStatus(bool showAccelerate, bool showBoost, bool forceSteeringWheel) {
        m_Status.accelerateButton = showAccelerate;
        m_Status.boostButton = showBoost;
        m_Status.forceSteeringWheel = forceSteeringWheel;
    }
    /// Whether the pause buttons may show during this race.
    bool EnablePauseButtonDuringRace() const { return m_EnablePauseButtonDuringRace; }
    void SetEnablePauseButtonDuringRace(bool enable) { m_EnablePauseButtonDuringRace = enable; }
    void OnRaceOver() { ++m_Status.racesOver; }
    void OnRaceRestarted() { ++m_Status.restarts; }
    void FadeIn(bool snap, Engine::Color colour);

    const Status& CurrentStatus() const { return m_Status; }
    float RaceTime() const { return m_RaceTime; }

    static void DescribeFields(Engine::FieldTable<RaceModeUI>& /*f*/) {}

protected:
    /// The countdowns run on the engine's frames, also over a paused race.
    void Update() override;

private:
    RacingModeContext* m_Context = nullptr;                // the race it shows
    std::vector<std::unique_ptr<RaceUIPlayer>> m_Players;  // one per human car
    Status m_Status;
    bool m_EnablePauseButtonDuringRace = true;
    float m_RaceTime = 0.0f;  // seconds shown
};

}  // namespace Tamsel::Racing
