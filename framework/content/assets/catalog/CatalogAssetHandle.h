// A handle to an asset of the engine's asset catalog. It owns its catalog
// load and releases it on unload; an unload asked for while a load or an
// instantiation runs is carried out when the last of them completes. Its
// instances come only from InstantiateAsync and are given back to the
// catalog when the handle is disposed (an unload keeps them).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/assets/Catalogs.h"
#include "framework/content/assets/AssetHandle.h"
#include "framework/content/assets/catalog/CatalogResources.h"

namespace Tamsel::Assets::Catalog {

template <typename TAsset>
class CatalogAssetHandle : public AssetHandle<TAsset, CatalogResources> {
    using Base = AssetHandle<TAsset, CatalogResources>;

public:
    using LoadOperation = Engine::AssetCatalog::AsyncOperationHandle<TAsset>;
    using InstantiateOperation = Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>;
    using InstantiateComplete = std::function<void(Engine::GameObject* instance)>;
    using typename Base::InstanceList;

    CatalogAssetHandle(const std::shared_ptr<CatalogResources>& resources, std::string_view key)
        : Base(resources, key, AssetType::Of<TAsset>()) {}

    /// A load or an instantiation is running.
    bool AsyncProcessInProgress() const { return _loadOperationInProgress || _instantiateOperationInProgress; }
    float Progress() const override { return _loadOperation.PercentComplete(); }
    /// Catalog handles make instances only through InstantiateAsync.
    TAsset* Instantiate() override { return nullptr; }

    void Load() override {
        if (this->ReportIfDisposed()) return;
        if (_loadOperationInProgress) return;
        if (this->IsLoaded()) {
            AssetHandleSupport::WarnAlreadyLoaded(this->Key());
            return;
        }
        if (this->Asset() != nullptr) return;
        _loadOperation = Engine::AssetCatalog::Catalogs::LoadAssetAsync<TAsset>(this->Key());
        _loadOperationInProgress = true;
        if (_loadOperation.IsDone()) {
            OnLoadCompleted(_loadOperation);
            return;
        }
        auto self = Self();
        _loadOperation.Completed() += {this, [self](LoadOperation operation) {
                                           AssetExceptions::RunCompletion([&] { self->OnLoadCompleted(operation); });
                                       }};
    }

    void Unload() override {
        if (this->ReportIfDisposed()) return;
        if (AsyncProcessInProgress()) {
            _unloadCalled = true;
            return;
        }
        CarryOutUnload();
    }

    /// Copies the key's template through the catalog (no parent, tracked);
    /// `instantiateComplete` receives the new object (null when none was
    /// made). A disposed handle makes nothing and returns an empty operation.
    InstantiateOperation InstantiateAsync(InstantiateComplete instantiateComplete) {
        if (this->IsDisposed()) {
            Engine::Debug::LogWarning(
                "Attempted to InstantiateAsync while the Handle has been disposed. Returning a non-functional, "
                "non-completing AsyncOperationHandle.");
            if (instantiateComplete) instantiateComplete(nullptr);
            return {};
        }
        // Tracked: an instance destroyed by other means gives its operation back (see DestroyAll).
        InstantiateOperation operation =
            Engine::AssetCatalog::Catalogs::InstantiateAsync(this->Key(), nullptr, false, true);
        _instantiateOperations.push_back(operation);
        _instantiateOperationInProgress = true;
        auto self = Self();
        operation.Completed() += [self, done = std::move(instantiateComplete)](InstantiateOperation completed) {
            AssetExceptions::RunCompletion([&] { self->OnInstantiateCompleted(completed, done); });
        };
        return operation;
    }

    /// Gives one of the handle's instances back to the catalog.
    void Destroy(Engine::GameObject* target) {
        if (!Engine::IsAlive(target) || !AssetHandleSupport::RemoveEntry(this->MutableInstances(), target)) return;
        Engine::AssetCatalog::Catalogs::ReleaseInstance(target);
    }
    /// Gives every instance back to the catalog.
    void DestroyAll() { DestroyAll(&this->MutableInstances()); }

protected:
    bool DestroyAllOnUnload() const override { return false; }
    std::string AssetPathToKey(std::string_view path) const override { return std::string(path); }

    void OnDisposed() override {
        Base::OnDisposed();
        DestroyAll(&this->MutableInstances());
    }

    void DestroyAll(InstanceList* instances) override {
        if (instances == nullptr) {
            AssetExceptions::Handle(ArgumentNullException("instances is null."));
            return;
        }
        // An entry that reads null was destroyed by other means (with its
        // scene, say): no leak, since every instance is made tracked and the
        // catalog gives a tracked instance's operation back when it goes.
        for (const auto& entry : *instances)
            if (auto* instance = dynamic_cast<Engine::GameObject*>(entry.get()))
                Engine::AssetCatalog::Catalogs::ReleaseInstance(instance);
        instances->clear();
    }

private:
    std::shared_ptr<CatalogAssetHandle> Self() {
        return std::static_pointer_cast<CatalogAssetHandle>(this->shared_from_this());
    }

    void OnLoadCompleted(const LoadOperation& operation) {
        _loadOperationInProgress = false;
        if (this->IsDisposed() || _unloadCalled) {
            CarryOutUnload();
            return;
        }
        TAsset* asset = Base::template GetAssetReference<TAsset>(this->Type().Pick(operation.ResultObject()));
        if (asset == nullptr) {
            // A failed load is given back too, so the catalog keeps nothing for it.
            if (_loadOperation.IsValid()) Engine::AssetCatalog::Catalogs::Release(_loadOperation);
            _loadOperation = {};
            this->Dispose();
            AssetExceptions::Handle(std::out_of_range(
                Tamsel::Format("Catalogs does not contain the requested key (\"{0}\").", this->Key())));
            return;
        }
        this->SetAsset(asset);
        this->OnLoaded();
    }

    void OnInstantiateCompleted(const InstantiateOperation& operation, const InstantiateComplete& done) {
        std::erase(_instantiateOperations, operation);
        _instantiateOperationInProgress = !_instantiateOperations.empty();
        Engine::GameObject* instance = operation.Result();
        if (instance == nullptr) {
            if (operation.IsValid()) Engine::AssetCatalog::Catalogs::Release(operation);
        } else if (this->IsDisposed()) {
            // A disposed handle has given its instances back; this one goes too.
            Engine::AssetCatalog::Catalogs::ReleaseInstance(instance);
            instance = nullptr;
        } else {
            this->MutableInstances().emplace_back(instance);
        }
        if ((this->IsDisposed() || _unloadCalled) && _instantiateOperations.empty() && !_loadOperationInProgress)
            CarryOutUnload();
        if (done) done(instance);
    }

    void CarryOutUnload() {
        if (_loadOperation.IsValid() && (this->IsLoaded() || _loadOperation.IsDone()))
            Engine::AssetCatalog::Catalogs::Release(_loadOperation);
        _loadOperation = {};
        _unloadCalled = false;
        this->SetAsset(nullptr);
        this->OnUnloaded();
    }

    LoadOperation _loadOperation;  // the catalog load this handle owns
    bool _loadOperationInProgress = false;
    std::vector<InstantiateOperation> _instantiateOperations;  // instantiations still running
    bool _instantiateOperationInProgress = false;
    bool _unloadCalled = false;  // an unload waits for the running operations
};

template <typename TAsset>
std::shared_ptr<IAssetHandle<TAsset>> CatalogResources::CreateHandle(std::string_view key) {
    return std::make_shared<CatalogAssetHandle<TAsset>>(SharedThis<CatalogResources>(), key);
}

}  // namespace Tamsel::Assets::Catalog
