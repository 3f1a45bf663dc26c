// The game's track piece: the track package's piece under the game's own
// type name, which the road-piece templates name.
#pragma once

#include "framework/tracks/track/TrackPiece.h"

namespace Tamsel::Racing {

class TRTrackPiece : public Gameplay::Tracks::Track::TrackPiece {};

}  // namespace Tamsel::Racing
