// The back-button chains of the game's screens. The scene chain belongs to
// the playable scenes and the main menu (installed by the scene's view, or
// the main menu's back-button component, when the screen is loaded, and
// removed when it closes); the payoff chain to the challenge-cleared and
// endless-runner payoff screens; the car-selection chain to car selection.
// A press runs the first step that applies; when none does, the app-quit
// confirmation opens.
//
// The scene chain, in order: a dialog prompt (closed on top, swallowing the
// press below another view), the racing-selection popup, the
// disconnected-track popup, the builder's exit popup, the track-name payoff,
// the track-name popup, a race from a puzzle, the race's play state, the
// race's other states, the puzzle, the endless runner, the builder. The
// steps that test a mode come from ModeBackButtonActions.
#pragma once

#include "game/framework/backbutton/AndroidBackButtonService.h"

namespace Tamsel::Racing {

class GameSceneBackButtonService : public AndroidBackButtonService {
public:
    void PopulateActions() override;
};

/// The payoff screens' chain: the challenge-cleared payoff is skipped when
/// it allows it; on any other payoff the press does nothing.
class PayoffBackButtonService : public AndroidBackButtonService {
public:
    void PopulateActions() override;
};

/// Car selection's chain: each player's back action, except during the
/// onboarding up to its race step, when the press does nothing.
class VehicleSelectionBackButtonService : public AndroidBackButtonService {
public:
    void PopulateActions() override;
};

}  // namespace Tamsel::Racing
