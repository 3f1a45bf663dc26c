// A pack provider for the asset catalog that opens pack files at once, so
// that a blocking catalog wait (SyncCatalogs) can complete a load from a
// pack. Install it with Catalogs::SetAssetPackProvider. A pack it opened is
// closed on release together with the objects loaded from it.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackProvider.h"

namespace Tamsel::Catalogs {

class SyncBundleProvider : public Engine::AssetCatalog::AssetPackProvider {
public:
    /// A pack opened by this provider, as the catalog holds it.
    class SyncAssetPackResource final : public Engine::AssetCatalog::IAssetPackResource {
    public:
        Engine::AssetPack* GetAssetPack() override { return _assetPack.get(); }
        /// Opens the file; false (and the error logged) when it fails.
        bool Start(const Engine::AssetCatalog::ResourceLocation& location);
        /// Closes the pack with what was loaded from it.
        void Unload();

    private:
        Engine::Ref<Engine::AssetPack> _assetPack;
    };

    void Provide(const Engine::AssetCatalog::ResourceLocation& location, ProvideCallback done) override;
    void Release(const Engine::AssetCatalog::ResourceLocation& location,
                 const std::shared_ptr<Engine::AssetCatalog::IAssetPackResource>& resource) override;
};

}  // namespace Tamsel::Catalogs
