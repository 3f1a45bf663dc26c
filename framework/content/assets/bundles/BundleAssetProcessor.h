// What a pack source does with each asset loaded from its pack: the
// materials of the loaded tree find their shaders again by name among the
// application's shaders (the fallback "TamselSprite/UnlitBlendColor" when a
// material has none or the name is unknown), and the sprite package links
// the pack to every sprite of the tree and to a loaded atlas, refreshing the
// sprites. The sprite package installs those links when it registers its
// types (this package sits below it); without them sprites are left alone.
#pragma once

#include <functional>
#include <string_view>

#include "framework/content/assets/bundles/IAssetProcessor.h"

namespace Engine {
class AssetPack;
class GameObject;
class Object;
}  // namespace Engine

namespace Tamsel::Assets::Bundles {

class BundleAssetProcessor final : public IAssetProcessor {
public:
    static constexpr std::string_view FALLBACK_SHADER_NAME = "TamselSprite/UnlitBlendColor";

    /// The sprite package's part of the processing.
    struct SpritePackLinks {
        /// Every sprite of the tree (inactive ones included) gets the pack as
        /// its source and is refreshed.
        std::function<void(Engine::GameObject& root, Engine::AssetPack* pack)> linkSprites;
        /// An atlas asset gets the pack as its source (nothing for other assets).
        std::function<void(Engine::Object& asset, Engine::AssetPack* pack)> linkAtlas;
    };
    /// Installs (or, with empty functions, removes) the sprite links.
    static void SetSpritePackLinks(SpritePackLinks links);

    void Process(Engine::Object* asset, Engine::Object* source) override;
};

}  // namespace Tamsel::Assets::Bundles
