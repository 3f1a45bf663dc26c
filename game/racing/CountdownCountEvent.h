// Moved to game/framework/events/CountdownCountEvent.h; this forward goes once the track pieces include it there.
#pragma once

#include "game/framework/events/CountdownCountEvent.h"
