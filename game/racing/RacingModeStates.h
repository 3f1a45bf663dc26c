// The racing mode's states that the back button drives, and its pause popup.
// Stand-in: the states' race work (countdown, launch, onboarding steps, results).
// The countdown skips a race started from a puzzle, the play state opens
// the pause menu, the pause state leaves through the pause popup's back
// action; the payoff state is tested by kind.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

// The states' ids (eRacingModeStateID) and RacePausedOrPlaying are the
// framework's (IRaceModeQueries.h), since the pieces that freeze in the
// pause read them.

/// A racing state with its typed id.
class RacingModeState : public MachineState {
protected:
    explicit RacingModeState(std::string_view id) { SetStateID(id); }
};

class RacingModeCountdownState : public RacingModeState {
public:
    RacingModeCountdownState() : RacingModeState(eRacingModeStateID::COUNTDOWN) {}
    /// Marks the puzzle race as skipped and switches the race to its END
    /// state (when it has one).
    void SkipRace();
    bool WasRaceSkipped() const { return m_WasRaceSkipped; }

private:
    bool m_WasRaceSkipped = false;
};

class RacingModePlayState : public RacingModeState {
public:
    RacingModePlayState() : RacingModeState(eRacingModeStateID::PLAY) {}
    /// Opens the pause menu ("GO_TO_PAUSE_POPUP") and switches to PAUSE
    /// (when the race has that state).
    void TriggerPause();
};

class RacingModePauseState : public RacingModeState {
public:
    RacingModePauseState() : RacingModeState(eRacingModeStateID::PAUSE) {}
    /// The back press on the pause popup: closes the popup when it is on
    /// top, then triggers the state's own back-button flow action (none
    /// when empty).
    void OnAndroidBackPressed();
    int BackPresses() const { return m_BackPresses; }

    std::string m_BackButtonFlowAction;  // the flow action of the pause popup's back

    static void DescribeFields(Engine::FieldTable<RacingModePauseState>& f);

private:
    int m_BackPresses = 0;
};

class RacingModePayoffState : public RacingModeState {
public:
    RacingModePayoffState() : RacingModeState(eRacingModeStateID::PAYOFF) {}
};

/// The race's pause menu (view "PAUSE_POPUP").
class PausePopupView : public Flow::View {};

}  // namespace Tamsel::Racing
