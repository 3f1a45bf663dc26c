// Registers the track cards' and the stadium screens' component types (once).
#pragma once

namespace Tamsel::Racing {

void RegisterTracksTypes();

}  // namespace Tamsel::Racing
