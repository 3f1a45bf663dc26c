#include "engine/assets/AssetTypes.h"

#include <memory>
#include <string>

#include "engine/AssetLoaders.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/ContentTypes.h"

namespace Engine {

namespace {

AssetLoadResult LoadTextAsset(const AssetData& data) {
    return AssetLoadResult{std::make_shared<TextAsset>(AssetLoaders::NameFromPath(data.name), std::string(data.bytes)),
                           {}};
}

}  // namespace

void RegisterAssetTypes() {
    RegisterContentTypes();
    AssetLoaders::Register<TextAsset>("TextAsset", &LoadTextAsset);
}

}  // namespace Engine
