// The back-button actions that test a game mode's views, contexts and
// states (the builder's popups, the race and endless-runner states, the
// payoff and car-selection screens). They are written where those modes are
// known, above this layer: that layer installs its maker once, together
// with its types, and the chains here ask it for each such step. Without a
// maker the steps are left out of the chains.
#pragma once

#include <memory>

#include "game/framework/backbutton/AndroidBackButtonAction.h"

namespace Tamsel::Racing {

enum class eModeBackButtonAction {
    RACE_MODE_SELECTION,       // the racing-selection popup's handler
    DISCONNECTED_TRACK_POPUP,  // the disconnected-track popup's confirm
    MAP_NAME_PAYOFF,           // the save-map state's track-name payoff
    MAP_NAME_SAVE,             // the track-name popup's save
    PUZZLE_RACE_SKIP,          // a race started from a puzzle is skipped
    RACE_OPEN_MENU,            // the race's play state opens the pause menu
    RACE_MODE_GO_HOME,         // the race's other states: the pause popup's back
    PUZZLE_PLAY_STATE,         // the puzzle's skip or back button
    ENDLESS_RUNNER_PAUSE,      // the endless runner's states
    BUILDER_MODE_PLAY_STATE,   // the builder's back button or track camera
    CHALLENGE_PAYOFF_SKIP,     // the challenge-cleared payoff is skipped
    VEHICLE_SELECTION_BACK,    // car selection's back actions
};

class ModeBackButtonActions {
public:
    using Maker = std::unique_ptr<AndroidBackButtonAction> (*)(eModeBackButtonAction action);

    ModeBackButtonActions() = delete;

    /// Installs the maker (the same one again is harmless; null removes it).
    static void SetMaker(Maker maker);
    static Maker CurrentMaker();
    /// The action from the maker; null without a maker or when it has none.
    static std::unique_ptr<AndroidBackButtonAction> Make(eModeBackButtonAction action);
};

}  // namespace Tamsel::Racing
