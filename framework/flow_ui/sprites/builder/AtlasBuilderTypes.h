// Registers the atlas builder's component with the engine's type registry,
// so that scene and template documents can name it. Calling it again is
// harmless.
#pragma once

namespace Tamsel::Sprites::AtlasBuilder {

void RegisterAtlasBuilderTypes();

}  // namespace Tamsel::Sprites::AtlasBuilder
