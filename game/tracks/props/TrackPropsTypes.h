// Registers the track props' component types (spawners, the props' animations)
// and the cars' track-marker sets under the names documents use.
#pragma once

namespace Tamsel::Racing {

void RegisterTrackPropsTypes();

}  // namespace Tamsel::Racing
