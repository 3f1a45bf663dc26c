// Moved to game/framework/vehicles/RaceProgress.h; this forward goes once the track pieces include it there.
#pragma once

#include "game/framework/vehicles/RaceProgress.h"
