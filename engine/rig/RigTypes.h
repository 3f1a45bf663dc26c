// Registers the virtual-camera rig's components with the content type
// registry (virtual cameras, their bodies, aims and extensions, the brain,
// clear-shot and mixing rigs, target groups, impulse sources, smooth paths
// and dolly carts), puts the brains' frame step into the frame after the late
// update, and the rig's reset into the engine's.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterRigTypes();

}  // namespace Engine
