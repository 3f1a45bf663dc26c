// The track package's registration with the engine's type registry: the
// paths, anchors, pieces, the controller, the follower and its velocity
// model that scenes and templates carry. Calling it again is harmless.
#pragma once

namespace Tamsel::Gameplay::Tracks {

void RegisterTrackTypes();

}  // namespace Tamsel::Gameplay::Tracks
