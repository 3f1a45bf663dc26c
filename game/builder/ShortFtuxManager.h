// The one-shot onboarding steps sit with the game's services, where the race
// reaches them too; the builder's code includes them from here as well.
#pragma once

#include "game/framework/services/ShortFtuxManager.h"
