// COUNTDOWN: the start countdown of every HUD player in use. At a race's
// start it readies the buttons and the cars; coming back from a pause (the
// stage still paused) it always shows the countdown and its end unpauses the
// stage and returns to PLAY. The first countdown to finish ends the state,
// once per start. A race from a puzzle may be skipped from here, to END.
#pragma once

#include <vector>

#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RaceUIPlayer;
class RacingCountdown;

class RacingModeCountdownState final : public RacingModeState {
public:
    RacingModeCountdownState() : RacingModeState(eRacingModeStateID::COUNTDOWN) {}

    void StartState() override;
    void CancelState() override;
    void CleanUp() override;

    /// The puzzle-race skip: marks the puzzle race as skipped and goes to END.
    void SkipRace();
    bool WasRaceSkipped() const { return m_WasRaceSkipped; }

    const std::vector<RacingCountdown*>& RaceCountdownInUse() const { return m_RaceCountdownInUse; }
    /// Those of the first countdown in use; 0 without one.
    float CurrentTime() const;
    float Duration() const;
    bool EnableCountdownDuringRace() const { return m_EnableCountdownDuringRace; }
    void SetEnableCountdownDuringRace(bool value) { m_EnableCountdownDuringRace = value; }
    bool StartCountdownOnInit() const { return m_StartCountdownOnInit; }
    void SetStartCountdownOnInit(bool value) { m_StartCountdownOnInit = value; }
    /// Starts every countdown in use (the race onboarding does it when it holds them back).
    void StartCountdowns();
    /// Ends the running countdown at once, as its last tick would (a full launch lever); nothing
    /// when the state does not run.
    void EndCountdown() { TriggerEndState(); }

    static void DescribeFields(Engine::FieldTable<RacingModeCountdownState>& f);

private:
    void PrepareCountdowns();
    void TriggerEndState();
    void StopListening();

    std::vector<RacingCountdown*> m_RaceCountdownInUse;  // the countdowns this start listens to
    std::vector<RaceUIPlayer*> m_RaceUIPlayerInUse;
    bool m_TriggeredEndState = false;  // a countdown ended this start
    bool m_EnableCountdownDuringRace = true;
    bool m_StartCountdownOnInit = true;
    bool m_WasRaceSkipped = false;
};

}  // namespace Tamsel::Racing
