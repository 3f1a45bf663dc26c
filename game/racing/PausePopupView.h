// The race's pause menu (view "PAUSE_POPUP").
// Stand-in: the pause menu's panels and buttons.
// It is handed the race's pause state ("PAUSE_STATE") and drives it.
#pragma once

#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class PausePopupView : public Flow::View {};

}  // namespace Tamsel::Racing
