// Registers the road piece's types (its component, connecting anchors,
// lane generator and lanes) with the type registry.
#pragma once

namespace Tamsel::Racing {

/// The track package's types must be registered first (the lanes are track paths).
void RegisterTrackPieceTypes();

}  // namespace Tamsel::Racing
