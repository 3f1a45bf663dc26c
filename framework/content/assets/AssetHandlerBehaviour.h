// A component that owns one handle for a configured source and key: it
// takes the handle when it is created, loads it when enabled and unloads it
// when disabled (each as configured), disposes it when destroyed, and hands
// the asset (null after an unload) to the derived component's HandleAsset.
//
// A derived component describes the base's fields with DescribeHandlerFields:
//     void CarPreview::DescribeFields(Engine::FieldTable<CarPreview>& f) {
//         DescribeHandlerFields(f);
//         f.Field("m_Scale", &CarPreview::m_Scale);
//     }
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/content/FieldTable.h"
#include "framework/content/assets/AssetHandles.h"
#include "framework/content/assets/AssetResourcesAsset.h"
#include "framework/content/assets/IAssetHandler.h"

namespace Tamsel::Assets {

template <typename T = void>
class AssetHandlerBehaviour;

template <>
class AssetHandlerBehaviour<void> : public Engine::Behaviour {
public:
    /// Takes a new handle from the configured source and key.
    virtual void RefreshHandle() = 0;
};

template <typename T>
class AssetHandlerBehaviour : public AssetHandlerBehaviour<void>, public IAssetHandler<T>, public IAssetHandler<> {
public:
    using HandlePtr = std::shared_ptr<IAssetHandle<T>>;

    const std::shared_ptr<AssetResourcesAsset>& Resources() const { return _resources; }
    void SetResources(std::shared_ptr<AssetResourcesAsset> resources) { _resources = std::move(resources); }
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    bool LoadOnEnable() const { return _loadOnEnable; }
    void SetLoadOnEnable(bool value) { _loadOnEnable = value; }
    bool UnloadOnDisable() const { return _unloadOnDisable; }
    void SetUnloadOnDisable(bool value) { _unloadOnDisable = value; }

    /// The handle in use (null when none).
    const HandlePtr& GetAssetHandle() const { return _assetHandle; }
    void SetAssetHandle(HandlePtr handle) { SetHandle(std::move(handle)); }

    void Load() {
        if (_assetHandle) _assetHandle->Load();
    }
    void Unload() {
        if (_assetHandle) _assetHandle->Unload();
    }

    /// A new handle from the source; the new one is loaded when the old one
    /// was loaded or the component is active with load-on-enable. Nothing
    /// happens without a source or a key.
    void RefreshHandle() override {
        HandlePtr handle = _resources && !_key.empty() ? _resources->template GetHandle<T>(_key) : nullptr;
        if (!handle) return;
        const bool wasLoaded = _assetHandle && _assetHandle->IsLoaded();
        const bool loadNow = isActiveAndEnabled() && _loadOnEnable;
        SetHandle(handle);
        if (wasLoaded || loadNow) handle->Load();
    }

    /// The handle's asset goes to HandleAsset.
    void Handle(IAssetHandle<T>& handle) override { HandleAsset(handle.Asset()); }
    /// The asset of the handle in use goes to HandleAsset.
    void Handle(IAssetHandle<>& /*handle*/) override { HandleAsset(_assetHandle ? _assetHandle->Asset() : nullptr); }

protected:
    /// What the derived component does with the asset (null: let it go).
    virtual void HandleAsset(T* asset) = 0;

    void Awake() override { RefreshHandle(); }
    void OnEnable() override {
        if (_loadOnEnable) Load();
    }
    void OnDisable() override {
        if (_unloadOnDisable) Unload();
    }
    void OnDestroy() override {
        if (!_assetHandle) return;
        Unsubscribe(*_assetHandle);
        if (!_assetHandle->IsDisposed()) _assetHandle->Dispose();
        _assetHandle.reset();
    }

    template <typename D>
    static void DescribeHandlerFields(Engine::FieldTable<D>& f) {
        f.Field("_resources",
                static_cast<std::shared_ptr<AssetResourcesAsset> D::*>(&AssetHandlerBehaviour::_resources));
        f.Field("_key", static_cast<std::string D::*>(&AssetHandlerBehaviour::_key));
        f.Field("_loadOnEnable", static_cast<bool D::*>(&AssetHandlerBehaviour::_loadOnEnable));
        f.Field("_unloadOnDisable", static_cast<bool D::*>(&AssetHandlerBehaviour::_unloadOnDisable));
    }

private:
    using TypedHandler = void (AssetHandlerBehaviour::*)(IAssetHandle<T>&);

    void SetHandle(HandlePtr handle) {
        if (handle == _assetHandle) return;
        if (_assetHandle) {
            Unsubscribe(*_assetHandle);
            if (!_assetHandle->IsDisposed()) _assetHandle->Dispose();
        }
        _assetHandle = std::move(handle);
        if (!_assetHandle) return;
        _assetHandle->Loaded.Add({this, static_cast<TypedHandler>(&AssetHandlerBehaviour::Handle)});
        _assetHandle->Unloaded.Add({this, static_cast<TypedHandler>(&AssetHandlerBehaviour::Handle)});
        Handle(*_assetHandle);
    }
    void Unsubscribe(IAssetHandle<T>& handle) {
        handle.Loaded.Remove({this, static_cast<TypedHandler>(&AssetHandlerBehaviour::Handle)});
        handle.Unloaded.Remove({this, static_cast<TypedHandler>(&AssetHandlerBehaviour::Handle)});
    }

    std::shared_ptr<AssetResourcesAsset> _resources;  // the source to take the handle from
    std::string _key;                                 // the asset's key in it
    bool _loadOnEnable = true;
    bool _unloadOnDisable = true;
    HandlePtr _assetHandle;  // the handle in use
};

}  // namespace Tamsel::Assets
