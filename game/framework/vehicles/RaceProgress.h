// How far one racer has come in the current race: the ratio along the race
// (0 at the start, 1 at the finish), the laps completed, the boosts used
// and power-ups picked up, and where the racer started.
#pragma once

namespace Tamsel::Racing {

class RaceProgress {
public:
    float CurrentRaceRatio = 0.0f;  // progress along the race, 0 … 1
    int LapsCompleted = 0;
    int BoostsUsed = 0;
    int PowerUpsPickedUp = 0;
    int StartAnchorIndex = 0;  // the start anchor the racer left from
    int StartLane = 0;         // the lane the racer started on
};

}  // namespace Tamsel::Racing
