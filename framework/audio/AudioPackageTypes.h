// The audio package's registration with the engine's type registry: the
// audio manager component that scenes may carry. Calling it again is harmless.
#pragma once

namespace Tamsel::Audio {

void RegisterAudioTypes();

}  // namespace Tamsel::Audio
