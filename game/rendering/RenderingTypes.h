// Registers the rendering's types (the effects service and stage lights, the
// terrain visual, the visual tiers and their settings, the level-of-detail
// setting, asset visuals, the builder camera and the scene ambient light) so
// scene and asset documents can name them, after the types of the game
// framework and of the track package whose mesh tiers it uses. Calling it
// again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterRenderingTypes();

}  // namespace Tamsel::Racing
