/*
 * Adds the four sprite component types to the engine's type registry, each under a full dotted
 * string name and with its base type. TamselAnimatedSprite is the one entry that builds on another
 * entry, TamselSprite, which is registered just before it; the other three name Engine::Behaviour
 * as their base directly.
 */
#include "framework/flow_ui/sprites/animations/SpriteAnimationTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSpritePauseHandler.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationData.h"

namespace Tamsel::Sprites::Animations {

void RegisterSpriteAnimationTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<TamselSprite, Engine::Behaviour>("Tamsel.Sprites.TamselSprite");
    TypeRegistry::Register<TamselAnimatedSprite, TamselSprite>("Tamsel.Sprites.Animations.TamselAnimatedSprite");
    TypeRegistry::Register<TamselSpriteAnimationData, Engine::Behaviour>(
        "Tamsel.Sprites.Animations.TamselSpriteAnimationData");
    TypeRegistry::Register<TamselAnimatedSpritePauseHandler, Engine::Behaviour>(
        "Tamsel.Sprites.Animations.TamselAnimatedSpritePauseHandler");
}

}  // namespace Tamsel::Sprites::Animations
