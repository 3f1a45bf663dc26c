// The asset source over the engine's asset catalog. Each of its handles
// owns its own catalog load and gives it back on unload, so the source
// itself unloads nothing. It makes typed handles only: the untyped
// GetHandle(key, type) yields none (reported as "handle is null.").
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/assets/AssetResources.h"

namespace Tamsel::Assets::Catalog {

template <typename TAsset>
class CatalogAssetHandle;

class CatalogResources : public AssetResources {
public:
    CatalogResources() = default;

    /// A new handle of the key for a TAsset (defined in CatalogAssetHandle.h).
    template <typename TAsset>
    std::shared_ptr<IAssetHandle<TAsset>> CreateHandle(std::string_view key);

protected:
    AssetHandlePtr CreateHandle(std::string_view key, IAssetHandleFactory& factory) override {
        return factory.Create(*this, key);
    }
    AssetHandlePtr CreateHandle(std::string_view /*key*/, const AssetType& /*type*/) override { return nullptr; }
    void Unload(Engine::Object* /*asset*/) override {}
};

}  // namespace Tamsel::Assets::Catalog
