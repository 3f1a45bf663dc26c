// A piece's templates author its track-attached events on the piece's base
// path, at the ratios where they stand; the cars drive the lanes generated
// from that path. Once the lanes exist, each such event moves onto the
// left lane and gets a copy on each other lane, with its end event, its
// switch lists, its sequence's path and the zones that list it following
// the copy of their own lane.
#pragma once

namespace Tamsel::Racing {

class TrackPieceComponent;

namespace TrackEventLaneBinding {

/// Binds the piece's base-path events to its lanes; the number of events bound.
int BindToLanes(TrackPieceComponent* piece);

}  // namespace TrackEventLaneBinding

}  // namespace Tamsel::Racing
