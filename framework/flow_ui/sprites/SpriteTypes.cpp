#include "framework/flow_ui/sprites/SpriteTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/assets/bundles/BundleAssetProcessor.h"
#include "framework/flow_ui/sprites/TamselAnimationCurveSprite.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/animations/SpriteAnimationTypes.h"

namespace Tamsel::Sprites {

namespace {

// What the pack sources do for sprites: a tree loaded from a pack draws its
// sprites' materials from that pack, and so does a loaded atlas's sprites.
void LinkPackSpritesToPack(Engine::GameObject& root, Engine::AssetPack* pack) {
    for (TamselSprite* sprite : root.GetComponentsInChildren<TamselSprite>(true)) {
        sprite->SetSourceBundle(pack);
        sprite->Refresh(true, false);
    }
}

void LinkPackAtlasToPack(Engine::Object& asset, Engine::AssetPack* pack) {
    if (auto* atlas = dynamic_cast<TamselSpriteAtlasData*>(&asset)) atlas->SetSourceBundle(pack);
}

}  // namespace

void RegisterSpriteTypes() {
    if (!Engine::FirstRegistration(&RegisterSpriteTypes)) return;  // reached from every library above
    using Engine::TypeRegistry;
    TypeRegistry::Register<TamselSprite, Engine::Behaviour>("Tamsel.Sprites.TamselSprite");
    TypeRegistry::Register<TamselSpriteAtlasData, Engine::DataAsset>("Tamsel.Sprites.TamselSpriteAtlasData");
    TypeRegistry::Register<TamselAnimationCurveSprite, TamselSprite>(
        std::string(TamselAnimationCurveSprite::kTypeName));
    TamselAnimationCurveSprite::RegisterAnimatedProperties();
    Animations::RegisterSpriteAnimationTypes();
    Assets::Bundles::BundleAssetProcessor::SetSpritePackLinks({&LinkPackSpritesToPack, &LinkPackAtlasToPack});
}

}  // namespace Tamsel::Sprites
