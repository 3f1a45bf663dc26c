// The sprite package's registration with the engine's type registry: the
// atlas data asset that sprite documents refer to. (The sprite component
// itself is registered with the flow library's types.) Calling it again is
// harmless.
#pragma once

namespace Tamsel::Sprites {

void RegisterSpriteTypes();

}  // namespace Tamsel::Sprites
