// The vertex-colour scheme of a track piece's meshes (normal, jump, locked).
// Stand-in: the handler that writes the colours into the meshes; only the schemes.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

class TrackColorHandler {
public:
#define RACING_TRACK_COLOR_TYPES(X) X(NORMAL_TRACK, 0) X(JUMP, 1) X(LOCKED, 2)
    ENGINE_NESTED_ENUM(eTrackColorType, int, RACING_TRACK_COLOR_TYPES)
};

}  // namespace Tamsel::Racing
