// A handle of the debug source: its asset is given by the test, Load then
// raises the loaded steps (nothing without an asset) and Unload acts only
// inside the editor. Progress is always 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "framework/content/assets/AssetHandle.h"
#include "framework/content/assets/debug/DebugResources.h"

namespace Tamsel::Assets::Debug {

template <typename T>
class DebugAssetHandle : public AssetHandle<T, DebugResources> {
    using Base = AssetHandle<T, DebugResources>;

public:
    DebugAssetHandle(const std::shared_ptr<DebugResources>& resources, std::string_view key)
        : Base(resources, key, AssetType::Of<T>()) {}
    DebugAssetHandle(const std::shared_ptr<DebugResources>& resources, std::string_view key, AssetType type)
        : Base(resources, key, std::move(type)) {}

    float Progress() const override { return 1.0f; }

    void Load() override {
        if (this->Asset() != nullptr) this->OnLoaded();
    }

    void Unload() override {
        if (!Engine::Application::isEditor()) return;
        this->SetAsset(nullptr);
        this->OnUnloaded();
    }

    /// Gives the handle the asset it stands for.
    void SetAsset(T* asset) { Base::SetAsset(asset); }

protected:
    std::string AssetPathToKey(std::string_view path) const override { return std::string(path); }
};

template <typename T>
std::shared_ptr<IAssetHandle<T>> DebugResources::CreateHandle(std::string_view key) {
    return std::make_shared<DebugAssetHandle<T>>(SharedThis<DebugResources>(), key);
}

}  // namespace Tamsel::Assets::Debug
