// The anchor point the atlas builder placed a sprite's geometry around: a
// corner, an edge centre, the centre, or a point of the artist's choosing.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Sprites::AtlasBuilder {

#define TamselSpriteAnchor_LIST(X) \
    X(TopLeft)                     \
    X(TopCenter)                   \
    X(TopRight)                    \
    X(MiddleLeft)                  \
    X(MiddleCenter)                \
    X(MiddleRight)                 \
    X(BottomLeft)                  \
    X(BottomCenter)                \
    X(BottomRight)                 \
    X(Custom)
ENGINE_ENUM(TamselSpriteAnchor, int, TamselSpriteAnchor_LIST)

}  // namespace Tamsel::Sprites::AtlasBuilder
