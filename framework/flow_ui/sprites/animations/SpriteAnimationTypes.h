// The sprite animation package's registration with the engine's type
// registry: the animated sprite, its clip data and its pause handler.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Sprites::Animations {

void RegisterSpriteAnimationTypes();

}  // namespace Tamsel::Sprites::Animations
