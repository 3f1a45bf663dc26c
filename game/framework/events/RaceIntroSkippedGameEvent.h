// The player skipped the race intro; the racing cameras cut the intro camera.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class RaceIntroSkippedGameEvent final : public Utilities::BaseGameEvent {};

}  // namespace Tamsel::Racing
