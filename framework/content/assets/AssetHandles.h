// Everything needed to take typed handles from a source: the four kinds of
// handle and the typed IAssetResources::GetHandle<T>, which lets the source
// pick its own kind of handle for T.
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/assets/IAssetResources.h"
#include "framework/content/assets/builtin/BuiltinAssetHandle.h"
#include "framework/content/assets/bundles/BundleAssetHandle.h"
#include "framework/content/assets/catalog/CatalogAssetHandle.h"
#include "framework/content/assets/debug/DebugAssetHandle.h"

namespace Tamsel::Assets {

/// Makes each kind's handle for a T.
template <typename T>
class AssetHandleFactory final : public IAssetHandleFactory {
public:
    AssetHandlePtr Create(Builtin::BuiltinResources& resources, std::string_view key) override {
        return resources.CreateHandle<T>(key);
    }
    AssetHandlePtr Create(Bundles::BundleResources& resources, std::string_view key) override {
        return resources.CreateHandle<T>(key);
    }
    AssetHandlePtr Create(Catalog::CatalogResources& resources, std::string_view key) override {
        return resources.CreateHandle<T>(key);
    }
    AssetHandlePtr Create(Debug::DebugResources& resources, std::string_view key) override {
        return resources.CreateHandle<T>(key);
    }
};

template <typename T>
std::shared_ptr<IAssetHandle<T>> IAssetResources::GetHandle(std::string_view key) {
    AssetHandleFactory<T> factory;
    return std::static_pointer_cast<IAssetHandle<T>>(GetHandle(key, factory));
}

}  // namespace Tamsel::Assets
