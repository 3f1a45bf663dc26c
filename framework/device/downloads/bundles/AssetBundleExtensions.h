// Helpers over loaded asset packs for the code that loads downloaded ones.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class AssetPack;
}
namespace Tamsel::Sprites {
class TamselSpriteAtlasData;
}

namespace Tamsel::Downloads {

class AssetBundleExtensions {
public:
    AssetBundleExtensions() = delete;

    /// The sprite atlas named `name` in the loaded pack; null when the pack
    /// (or the pack itself) has none.
    static std::shared_ptr<Sprites::TamselSpriteAtlasData> LoadAtlasData(Engine::AssetPack* bundle,
                                                                         std::string_view name);
};

}  // namespace Tamsel::Downloads
