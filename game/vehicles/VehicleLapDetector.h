// What the car's lap detector knows of its race.
// Stand-in: detecting laps (the new-lap event, looping tracks, the race restart).
// It holds the car's race progress, whether it has left the start piece of
// a looping track on this lap, and the first path it took after the start
// piece; the race and the tests set them.
#pragma once

#include <memory>
#include <string>

#include "game/framework/vehicles/RaceProgress.h"

namespace Tamsel::Racing {

struct VehicleLapDetector {
    std::shared_ptr<RaceProgress> m_RaceProgress;  // none outside a race
    bool m_HasLeftStartPieceInLoopingTracks = false;
    std::string m_TrackPathAfterStartPiece;  // a path id; empty before the start piece was left
};

}  // namespace Tamsel::Racing
