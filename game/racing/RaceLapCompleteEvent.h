// Moved to game/framework/events/RaceLapCompleteEvent.h; this forward goes once the track pieces include it there.
#pragma once

#include "game/framework/events/RaceLapCompleteEvent.h"
