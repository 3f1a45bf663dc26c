// Moved to game/framework/events/VehicleRacingEvents.h; this forward goes once the track pieces include it there.
#pragma once

#include "game/framework/events/VehicleRacingEvents.h"
