// A handle to an asset of a pack: the entry named like the key's file name
// without extension, loaded with its sub-assets by the pack's asynchronous
// load and shared with every handle of the key. While the pack is closed the
// handle waits for the source's AssetPackLoaded (asking the source to open
// the pack); a pack without the entry, or one that cannot be opened, ends
// the handle disposed with the error reported.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Format.h"
#include "engine/assets/AssetPack.h"
#include "framework/content/assets/SharedLoadAssetHandle.h"
#include "framework/content/assets/bundles/BundleResources.h"

namespace Tamsel::Assets::Bundles {

template <typename T>
class BundleAssetHandle : public SharedLoadAssetHandle<T, BundleResources, Engine::AssetPackRequest> {
    using Base = SharedLoadAssetHandle<T, BundleResources, Engine::AssetPackRequest>;

public:
    BundleAssetHandle(const std::shared_ptr<BundleResources>& resources, std::string_view key)
        : Base(resources, key, AssetType::Of<T>()) {}
    BundleAssetHandle(const std::shared_ptr<BundleResources>& resources, std::string_view key, AssetType type)
        : Base(resources, key, std::move(type)) {}
    ~BundleAssetHandle() override { StopWaiting(); }

    float Progress() const override {
        const auto resources = this->Resources();
        return Base::GetProgress(
            {resources ? resources->CreateOperation().get() : nullptr, this->LoadOperation().get()});
    }

    void Load() override {
        if (this->ReportIfDisposed()) return;
        if (this->IsLoaded() && !this->LoadPending()) {
            AssetHandleSupport::WarnAlreadyLoaded(this->Key());
            return;
        }
        const auto resources = this->Resources();
        if (!resources) return;
        Engine::AssetPack* pack = resources->AssetPack();
        if (pack == nullptr) {
            resources->AssetPackLoaded.Add(PackLoadedDelegate());
            if (!resources->IsLoading()) resources->Load();
            return;
        }
        if (this->LoadPending()) return;
        const std::string name = std::filesystem::path(this->Key()).stem().string();
        if (!pack->Contains(name)) {
            const std::string packName = pack->name();
            this->Dispose();
            AssetExceptions::Handle(std::out_of_range(
                Tamsel::Format("AssetPack (\"{0}\") does not contain key \"{1}\".", packName, this->Key())));
            return;
        }
        this->StartSharedLoad(resources->LoadOperations(), name, [pack](std::string_view entry, const AssetType& type) {
            return pack->LoadAssetWithSubAssetsAsync(entry, type.LoaderName().empty() ? "Object" : type.LoaderName());
        });
    }

    void Unload() override {
        if (this->ReportIfDisposed()) return;
        // A handle waiting for the pack stops waiting; one whose load runs still waits for it.
        if (!this->LoadPending()) StopWaiting();
        this->UnloadShared();
    }

protected:
    std::string AssetPathToKey(std::string_view path) const override { return std::string(path); }

    void OnLoadCompleted(Engine::AssetPackRequest& request) override { this->TakeLoaded(request.asset()); }

    void OnDisposed() override {
        StopWaiting();
        Base::OnDisposed();
    }

private:
    Tamsel::Delegate<void(Engine::AssetPack*)> PackLoadedDelegate() {
        return {this,
                [this](Engine::AssetPack* pack) { AssetExceptions::RunCompletion([&] { OnAssetPackLoaded(pack); }); }};
    }
    void StopWaiting() {
        if (const auto resources = this->Resources()) resources->AssetPackLoaded.Remove(PackLoadedDelegate());
    }

    void OnAssetPackLoaded(Engine::AssetPack* pack) {
        StopWaiting();
        if (this->IsDisposed()) return;
        if (pack == nullptr) {
            this->Dispose();  // the source has logged which file could not be opened
            return;
        }
        Load();
    }
};

template <typename T>
std::shared_ptr<IAssetHandle<T>> BundleResources::CreateHandle(std::string_view key) {
    return std::make_shared<BundleAssetHandle<T>>(SharedThis<BundleResources>(), key);
}

}  // namespace Tamsel::Assets::Bundles
