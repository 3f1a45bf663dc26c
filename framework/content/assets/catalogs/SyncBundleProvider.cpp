/*
 * Opens pack files with a blocking load and reports through the callback before Provide returns,
 * which is what lets a waiting caller finish. A failed open still hands over a resource, but with
 * a null pack and false as the result.
 */
#include "framework/content/assets/catalogs/SyncBundleProvider.h"

#include "engine/Debug.h"
#include "engine/Format.h"

namespace Tamsel::Catalogs {

bool SyncBundleProvider::SyncAssetPackResource::Start(const Engine::AssetCatalog::ResourceLocation& location) {
    _assetPack = Engine::AssetPack::LoadFromFile(location.internalId);
    if (_assetPack) return true;
    Engine::Debug::LogError("the bundle failed " + location.internalId);
    return false;
}

void SyncBundleProvider::SyncAssetPackResource::Unload() {
    // After a failed open, or on a second call, the pointer is null and nothing is closed twice.
    if (Engine::AssetPack* pack = _assetPack.get()) pack->Unload(true);
    _assetPack = nullptr;
}

void SyncBundleProvider::Provide(const Engine::AssetCatalog::ResourceLocation& location, ProvideCallback done) {
    auto resource = std::make_shared<SyncAssetPackResource>();
    const bool opened = resource->Start(location);
    if (done) done(resource, opened);
}

void SyncBundleProvider::Release(const Engine::AssetCatalog::ResourceLocation& location,
                                 const std::shared_ptr<Engine::AssetCatalog::IAssetPackResource>& resource) {
    if (!resource) {
        Engine::Debug::LogWarning(Tamsel::Format(
            "Releasing null asset bundle from location {0}.  This is an indication that the bundle failed to load.",
            location.internalId));
        return;
    }
    // Only this provider's own resource type is closed here; another type fails the cast and is
    // left alone.
    if (auto* own = dynamic_cast<SyncAssetPackResource*>(resource.get())) own->Unload();
}

}  // namespace Tamsel::Catalogs
