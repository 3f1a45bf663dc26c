// How the asset catalog opens the packs its index names: a provider opens a
// pack file for the catalog and is told when the catalog no longer needs it.
// The default provider opens packs asynchronously (adopting a pack of the
// same name that is already open) and closes the ones it opened, keeping what
// was loaded from them; Catalogs::SetAssetPackProvider puts another in its
// place (one that opens synchronously, so that a blocking wait can complete).
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/ResourceLocation.h"

namespace Engine {
class AssetPack;
}

namespace Engine::AssetCatalog {

/// A pack a provider opened, as the catalog holds it.
class IAssetPackResource {
public:
    virtual ~IAssetPackResource() = default;
    /// The open pack; null once it is closed.
    virtual AssetPack* GetAssetPack() = 0;
};

class AssetPackProvider {
public:
    /// Called once, now or in a later frame: the resource (null when the pack
    /// could not be opened) and whether it opened.
    using ProvideCallback = std::function<void(std::shared_ptr<IAssetPackResource> resource, bool success)>;

    virtual ~AssetPackProvider() = default;
    /// Opens the pack file at `location.internalId`.
    virtual void Provide(const ResourceLocation& location, ProvideCallback done);
    /// The catalog no longer needs the pack (`resource` is null when it
    /// failed to open).
    virtual void Release(const ResourceLocation& location, const std::shared_ptr<IAssetPackResource>& resource);
};

}  // namespace Engine::AssetCatalog
