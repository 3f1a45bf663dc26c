// How far one racer has come in the current race: the ratio along the race
// (0 at the start, 1 at the finish), the laps completed, the boosts used
// and power-ups picked up, and where the racer started.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"

namespace Tamsel::Racing {

class RaceProgress {
public:
    float CurrentRaceRatio = 0.0f;  // progress along the race, 0 … 1
    int LapsCompleted = 0;
    int BoostsUsed = 0;
    int PowerUpsPickedUp = 0;
    Engine::Ref<Engine::Transform> StartAnchor;  // the start piece's anchor the racer was placed on
    int StartLane = 0;                           // the lane (an eLaneType) the racer started on
};

}  // namespace Tamsel::Racing
