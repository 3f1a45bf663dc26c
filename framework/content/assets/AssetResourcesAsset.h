// An asset source configured as a data asset: it makes its source whenever
// it is enabled (loaded, copied or created) and forgets it when it is
// disabled, and hands out that source's handles (none while it has no
// source). The kinds are the built-in, pack and catalog resources assets.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "framework/content/assets/AssetResources.h"
#include "framework/content/assets/IAssetResources.h"

namespace Tamsel::Assets {

class AssetResourcesAsset : public Engine::DataAsset, public IAssetResources {
public:
    using IAssetResources::GetHandle;
    AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) override {
        return _resources ? _resources->GetHandle(key, type) : nullptr;
    }
    AssetHandlePtr GetHandle(std::string_view key, IAssetHandleFactory& factory) override {
        return _resources ? _resources->GetHandle(key, factory) : nullptr;
    }

    /// The source made when the asset was last enabled, or null.
    const std::shared_ptr<AssetResources>& Resources() const { return _resources; }

    void OnEnable() override { _resources = Create(); }
    void OnDisable() override { _resources.reset(); }

protected:
    /// A new source of the kind.
    virtual std::shared_ptr<AssetResources> Create() = 0;

    std::shared_ptr<AssetResources> _resources;  // the source it made
};

}  // namespace Tamsel::Assets
