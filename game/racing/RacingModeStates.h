// The race's states, from the scene's loading to the hand-over to the payoff
// scene, and the pause menu's view: INACTIVE, INITIALIZE, INTRO, POST_INTRO,
// COUNTDOWN, START, PLAY, PAUSE, VORTEX_END, PAYOFF, END and RESTART with
// the variants of race challenges and puzzle races. Each lives in its own
// header under states/.
#pragma once

#include "game/racing/PausePopupView.h"
#include "game/racing/states/RacingModeCountdownState.h"
#include "game/racing/states/RacingModeEndState.h"
#include "game/racing/states/RacingModeInitializeState.h"
#include "game/racing/states/RacingModeIntroState.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/racing/states/RacingModePayoffState.h"
#include "game/racing/states/RacingModePlayState.h"
#include "game/racing/states/RacingModePostIntroState.h"
#include "game/racing/states/RacingModeStartState.h"
#include "game/racing/states/RacingModeState.h"
#include "game/racing/states/RacingModeVortexEndState.h"
