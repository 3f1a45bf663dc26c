// Registers the scene visuals that read the grid, the cars and the road (the
// grid texture map), after the types of the track pieces they stand on.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterRenderingSceneTypes();

}  // namespace Tamsel::Racing
