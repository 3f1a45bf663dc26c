// Registers the game's track events, zones and effect components with the
// type registry.
#pragma once

namespace Tamsel::Racing {

/// The track package's types must be registered first (the events are its anchors).
void RegisterTrackEventTypes();

}  // namespace Tamsel::Racing
