// A test source: its handles never load by themselves. A test gives a
// handle its asset (DebugAssetHandle::SetAsset) and Load then raises the
// loaded steps; Unload acts only inside the editor, so on a device (and
// headless) a debug handle stays loaded until it is disposed.
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/assets/AssetResources.h"

namespace Tamsel::Assets::Debug {

template <typename T>
class DebugAssetHandle;

class DebugResources : public AssetResources {
public:
    DebugResources() = default;

    /// A new handle of the key for a T (defined in DebugAssetHandle.h).
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> CreateHandle(std::string_view key);

protected:
    AssetHandlePtr CreateHandle(std::string_view key, IAssetHandleFactory& factory) override {
        return factory.Create(*this, key);
    }
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
};

}  // namespace Tamsel::Assets::Debug
