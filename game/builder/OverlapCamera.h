// Moved to game/grid/OverlapCamera.h; this forward goes once the track pieces include it there.
#pragma once

#include "game/grid/OverlapCamera.h"
