// The back-button chain of the playable scenes and the main menu, installed
// by the scene's view when it is loaded and removed when it closes. The
// chain's scene actions (dialogs, popups, race pause, builder steps) join it
// as their screens come; until one applies, a press opens the app-quit
// confirmation.
#pragma once

#include "game/framework/backbutton/AndroidBackButtonService.h"

namespace Tamsel::Racing {

class GameSceneBackButtonService : public AndroidBackButtonService {
public:
    void PopulateActions() override {}
};

}  // namespace Tamsel::Racing
