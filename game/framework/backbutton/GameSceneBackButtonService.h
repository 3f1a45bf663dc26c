// The back-button chain of the playable scenes and the main menu, installed
// by the scene's view when it is loaded and removed when it closes. The
// chain so far: a dialog prompt is closed (or, waiting below another view,
// swallows the press), and the builder's exit popup is confirmed. The mode
// actions (race pause, builder steps, onboarding checks) join it as their
// modes come; until one applies, a press opens the app-quit confirmation.
#pragma once

#include "game/framework/backbutton/AndroidBackButtonService.h"

namespace Tamsel::Racing {

class GameSceneBackButtonService : public AndroidBackButtonService {
public:
    void PopulateActions() override;
};

}  // namespace Tamsel::Racing
