// The audio package's registration with the engine's type registry: the
// components scenes may carry (the audio manager, its pause hook, the route
// listener, the stereo filter), the location data, and the package's
// start-up module and settings. Calling it again is harmless.
#pragma once

namespace Tamsel::Audio {

void RegisterAudioTypes();

}  // namespace Tamsel::Audio
