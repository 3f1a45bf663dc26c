/*
 * Looks up a sprite atlas by name in a pack that is already loaded; a null pack is answered before
 * the lookup, and the pack stays the caller's.
 */
#include "framework/device/downloads/bundles/AssetBundleExtensions.h"

#include "engine/assets/AssetPack.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"

namespace Tamsel::Downloads {

std::shared_ptr<Sprites::TamselSpriteAtlasData> AssetBundleExtensions::LoadAtlasData(Engine::AssetPack* bundle,
                                                                                     std::string_view name) {
    if (bundle == nullptr) return nullptr;
    return bundle->LoadAsset<Sprites::TamselSpriteAtlasData>(name);
}

}  // namespace Tamsel::Downloads
