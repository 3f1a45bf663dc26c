// Makes the animation layer's types known to documents: its scene
// components, its state behaviours (named by type in controllers) and its
// data assets. Safe to call more than once.
#pragma once

namespace Tamsel::Animations {

void RegisterAnimationLayerTypes();

}  // namespace Tamsel::Animations
