// How a sprite animation clip plays its frames: over and over, once, back
// and forth (over and over or once), or as a single still frame.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Sprites::Animations {

#define TAMSEL_SPRITE_ANIMATION_WRAP_MODE(X) X(Loop, 0) X(Once, 1) X(PingPong, 2) X(PingPongOnce, 3) X(Single, 4)
ENGINE_ENUM(TamselSpriteAnimationWrapMode, int, TAMSEL_SPRITE_ANIMATION_WRAP_MODE)

}  // namespace Tamsel::Sprites::Animations
