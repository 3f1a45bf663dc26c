#include "framework/flow_ui/sprites/SpriteTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/sprites/TamselAnimationCurveSprite.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/animations/SpriteAnimationTypes.h"

namespace Tamsel::Sprites {

void RegisterSpriteTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<TamselSprite, Engine::Behaviour>("Tamsel.Sprites.TamselSprite");
    TypeRegistry::Register<TamselSpriteAtlasData, Engine::DataAsset>("Tamsel.Sprites.TamselSpriteAtlasData");
    TypeRegistry::Register<TamselAnimationCurveSprite, TamselSprite>(
        std::string(TamselAnimationCurveSprite::kTypeName));
    TamselAnimationCurveSprite::RegisterAnimatedProperties();
    Animations::RegisterSpriteAnimationTypes();
}

}  // namespace Tamsel::Sprites
