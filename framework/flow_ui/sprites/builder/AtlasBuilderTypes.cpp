/*
 * Registers the sprite types and then the builder component, as an Engine::Behaviour. Documents
 * refer to the component by the dotted string given here, so renaming the C++ class must leave
 * that string alone.
 */
#include "framework/flow_ui/sprites/builder/AtlasBuilderTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilder.h"

namespace Tamsel::Sprites::AtlasBuilder {

void RegisterAtlasBuilderTypes() {
    RegisterSpriteTypes();  // the atlas data the builder refers to
    Engine::TypeRegistry::Register<TamselSpriteAtlasBuilder, Engine::Behaviour>(
        "Tamsel.Sprites.AtlasBuilder.TamselSpriteAtlasBuilder");
}

}  // namespace Tamsel::Sprites::AtlasBuilder
