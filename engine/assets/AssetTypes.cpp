/*
 * Registers text assets with the typed loaders, at most once per process run: content types go in
 * first, then a loader that turns a file's bytes into a named text asset with no sub-assets.
 */
#include "engine/assets/AssetTypes.h"

#include <memory>
#include <string>

#include "engine/AssetLoaders.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/TypeRegistration.h"

namespace Engine {

namespace {

AssetLoadResult LoadTextAsset(const AssetData& data) {
    return AssetLoadResult{std::make_shared<TextAsset>(AssetLoaders::NameFromPath(data.name), std::string(data.bytes)),
                           {}};
}

}  // namespace

void RegisterAssetTypes() {
    if (!Engine::FirstRegistration(&RegisterAssetTypes)) return;  // reached from every library above
    RegisterContentTypes();
    AssetLoaders::Register<TextAsset>("TextAsset", &LoadTextAsset);
}

}  // namespace Engine
