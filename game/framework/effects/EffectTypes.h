// Registers the sprite, material and screen effects (and the sprite
// channel that sequence clips animate) with the engine's type registry.
#pragma once

namespace Tamsel::Racing {

void RegisterEffectTypes();

}  // namespace Tamsel::Racing
