// Registers the game's transform animators, particle helpers and the
// world-space panel with the type registry.
#pragma once

namespace Tamsel::Racing {

void RegisterTransformAnimatorTypes();

}  // namespace Tamsel::Racing
