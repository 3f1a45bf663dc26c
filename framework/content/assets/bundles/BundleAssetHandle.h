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
#include "framework/content/assets/AssetHandle.h"
#include "framework/content/assets/bundles/BundleResources.h"

namespace Tamsel::Assets::Bundles {

template <typename T>
class BundleAssetHandle : public AssetHandle<T, BundleResources> {
    using Base = AssetHandle<T, BundleResources>;

public:
    BundleAssetHandle(const std::shared_ptr<BundleResources>& resources, std::string_view key)
        : Base(resources, key, AssetType::Of<T>()) {}
    BundleAssetHandle(const std::shared_ptr<BundleResources>& resources, std::string_view key, AssetType type)
        : Base(resources, key, std::move(type)) {}
    ~BundleAssetHandle() override {
        Detach();
        StopWaiting();
    }

    float Progress() const override {
        const auto resources = this->Resources();
        return Base::GetProgress({resources ? resources->CreateOperation().get() : nullptr, _loadOperation.get()});
    }

    void Load() override {
        if (this->ReportIfDisposed()) return;
        const bool pending = _loadOperation && !_loadOperation->isDone();
        if (this->IsLoaded() && !pending) {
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
        if (pending) return;
        const std::string name = std::filesystem::path(this->Key()).stem().string();
        if (!pack->Contains(name)) {
            const std::string packName = pack->name();
            this->Dispose();
            AssetExceptions::Handle(std::out_of_range(
                Tamsel::Format("AssetPack (\"{0}\") does not contain key \"{1}\".", packName, this->Key())));
            return;
        }
        auto operation = Base::GetOrCreate(resources->LoadOperations(), this->Key(), name, this->Type(),
                                           [pack](std::string_view entry, const AssetType& type) {
                                               return pack->LoadAssetWithSubAssetsAsync(
                                                   entry, type.LoaderName().empty() ? "Object" : type.LoaderName());
                                           });
        _loadOperation = operation;
        if (!operation) return;
        if (operation->isDone())
            OnLoadCompleted(*operation);
        else
            operation->completed.Add(CompletionDelegate());
    }

    void Unload() override {
        if (this->ReportIfDisposed()) return;
        if (this->IsLoaded()) {
            Detach();
            StopWaiting();
            this->SetAsset(nullptr);
            _loadOperation.reset();
            this->OnUnloaded();
        } else if (_loadOperation && !_loadOperation->isDone()) {
            AssetHandleSupport::WarnAlreadyUnloaded(this->Key());
        } else {
            StopWaiting();
        }
    }

protected:
    std::string AssetPathToKey(std::string_view path) const override { return std::string(path); }

    void OnDisposed() override {
        Detach();
        StopWaiting();
        Base::OnDisposed();
    }

private:
    Tamsel::Delegate<void(Engine::AsyncOperation&)> CompletionDelegate() {
        return {this, [this](Engine::AsyncOperation& operation) {
                    AssetExceptions::RunCompletion([&] { OnLoadCompleted(operation); });
                }};
    }
    Tamsel::Delegate<void(Engine::AssetPack*)> PackLoadedDelegate() {
        return {this,
                [this](Engine::AssetPack* pack) { AssetExceptions::RunCompletion([&] { OnAssetPackLoaded(pack); }); }};
    }

    void Detach() {
        if (_loadOperation && !_loadOperation->isDone()) _loadOperation->completed.Remove(CompletionDelegate());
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

    void OnLoadCompleted(Engine::AsyncOperation& operation) {
        auto* request = dynamic_cast<Engine::AssetPackRequest*>(&operation);
        if (request == nullptr || this->IsDisposed()) return;
        const auto keep = this->weak_from_this().lock();
        _loadOperation.reset();
        T* asset = Base::template GetAssetReference<T>(this->Type().Pick(request->asset()));
        if (asset == nullptr) {
            const std::string expected = this->Type().Name();
            this->Dispose();
            AssetExceptions::Handle(
                InvalidCastException(Tamsel::Format("Loaded asset type mismatch (Expected: \"{0}\").", expected)));
            return;
        }
        this->SetAsset(asset);
        this->OnLoaded();
    }

    std::shared_ptr<Engine::AssetPackRequest> _loadOperation;  // the shared request while it runs
};

template <typename T>
std::shared_ptr<IAssetHandle<T>> BundleResources::CreateHandle(std::string_view key) {
    return std::make_shared<BundleAssetHandle<T>>(SharedThis<BundleResources>(), key);
}

}  // namespace Tamsel::Assets::Bundles
