// A piece inside another grid object, its anchor sets joined to a middle piece or to its neighbours.
// Stand-in: the anchor sets and the internal and external stitching (only the type the jump queries tell apart).
#pragma once

#include "game/tracks/TrackPieceComponent.h"

namespace Tamsel::Racing {

class GrindingTrackPieceComponent : public TRTrackPieceComponent {};

}  // namespace Tamsel::Racing
