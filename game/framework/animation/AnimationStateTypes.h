// Registers the game's animator state behaviours, parameter selectors,
// animation updaters and animation utilities with the type registry, so
// that controller documents and scenes can name them.
#pragma once

namespace KOVA::Animation {

void RegisterAnimationStateTypes();

}  // namespace KOVA::Animation
