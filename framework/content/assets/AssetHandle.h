// The base of every asset handle: one asset of type TAsset loaded by key
// from a source of type TResources. It holds the key, the source, the
// loaded asset, the instances made from it and the collection of the
// asset's declared dependencies, and implements the steps every kind
// shares: disposal, the loaded and unloaded steps (dependencies loaded and
// unloaded with the asset, instances destroyed on unload when the kind
// asks), the instance operations and the shared helpers of the kinds.
//
// Event order everywhere: the untyped event, then the typed one. Unloaded
// comes before Disposed, and once a handle is disposed none of its load or
// unload subscribers is called again. The handle refers to its source
// weakly: a handle outliving its source loads nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/content/assets/AssetType.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/content/assets/IAssetResources.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets {

class AssetHandleCollection;

/// The parts of the handles that do not depend on their types.
namespace AssetHandleSupport {
using InstanceList = std::vector<Engine::Ref<Engine::Object>>;
using KeyFunction = std::function<std::string(std::string_view path)>;

/// "Handle has already been disposed (Key=\"{0}\")." as an object-disposed error, through the policy.
void ReportDisposed(const std::string& key);
/// The warnings of a repeated load or an unload of a handle that is not loaded.
void WarnAlreadyLoaded(const std::string& key);
void WarnAlreadyUnloaded(const std::string& key);
/// The engine's copy of a template or of a template's component (null, logged, for other assets).
Engine::Object* CreateInstance(Engine::Object* asset);
/// Destroys every entry that still exists (a component's scene object), then empties the list.
void DestroyAll(InstanceList* instances);
/// Removes the entry of the instance; whether there was one.
bool RemoveEntry(InstanceList& instances, const Engine::Object* instance);
/// Removes the entries whose objects were destroyed; whether there were any.
bool RemoveDestroyed(InstanceList& instances);
float GetProgress(std::initializer_list<const Engine::AsyncOperation*> operations);
std::shared_ptr<AssetHandleCollection> GetDependencies(Engine::Object* asset,
                                                       const std::shared_ptr<IAssetResources>& resources,
                                                       const KeyFunction& getAssetKey);
/// Disposes a dependency collection (when there is one).
void DisposeDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies);
void LoadDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies);
void UnloadDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies);
}  // namespace AssetHandleSupport

template <typename TAsset, typename TResources>
class AssetHandle : public IAssetHandle<TAsset> {
public:
    using InstanceList = AssetHandleSupport::InstanceList;
    using CompletionHandler = Tamsel::Delegate<void(Engine::AsyncOperation&)>;
    template <typename TOperation>
    using OperationCache = std::unordered_map<std::string, std::shared_ptr<TOperation>>;

    ~AssetHandle() override = default;

    TAsset* Asset() const override { return _asset.get(); }
    std::shared_ptr<IAssetResources> AssetResources() const override { return Resources(); }
    /// The source, or null once it is gone.
    std::shared_ptr<TResources> Resources() const { return _resources.lock(); }
    bool IsDisposed() const override { return _isDisposed; }
    bool IsLoaded() const override { return _isLoaded; }
    const std::string& Key() const override { return _key; }
    const AssetType& Type() const override { return _type; }
    int InstanceCount() const { return static_cast<int>(_instances.size()); }
    /// The objects made from the asset that the handle keeps.
    const InstanceList& Instances() const { return _instances; }
    /// The handles of the asset's declared dependencies while it is loaded (null when none).
    const std::shared_ptr<AssetHandleCollection>& Dependencies() const { return _dependencies; }

    void Dispose() override {
        const auto keep = this->weak_from_this().lock();  // subscribers may drop the last reference
        if (_isDisposed) {
            AssetHandleSupport::ReportDisposed(_key);
            return;
        }
        if (_isLoaded) this->Unload();
        OnDisposed();
    }

    TAsset* Instantiate() override {
        Engine::Object* instance = CreateInstance(Asset());
        if (instance == nullptr) return nullptr;
        _instances.emplace_back(instance);
        return dynamic_cast<TAsset*>(instance);
    }

    void DestroyInstance(TAsset* instance) override {
        if (instance == nullptr || !AssetHandleSupport::RemoveEntry(_instances, instance)) return;
        Engine::Object* object = instance;
        if (auto* component = dynamic_cast<Engine::Component*>(object)) object = component->gameObject();
        Engine::Object::Destroy(object);
        RaiseInstanceRemoved();
    }

    void RemoveInstance(TAsset* instance) override {
        if (instance != nullptr && AssetHandleSupport::RemoveEntry(_instances, instance)) RaiseInstanceRemoved();
    }

    void ClearNullInstances() override {
        if (AssetHandleSupport::RemoveDestroyed(_instances)) RaiseInstanceRemoved();
    }

    // ---- helpers of the kinds -----------------------------------------------------

    /// The engine's copy of the asset; a null asset is an argument-null error ("asset").
    static Engine::Object* CreateInstance(Engine::Object* asset) {
        if (asset == nullptr) {
            AssetExceptions::Handle(ArgumentNullException("asset"));
            return nullptr;
        }
        return AssetHandleSupport::CreateInstance(asset);
    }
    /// The asset when it is a T; a template's component when T is a component type; else null.
    template <typename T>
    static T* GetAssetReference(Engine::Object* asset) {
        return static_cast<T*>(AssetType::Of<T>().Pick(asset));
    }
    /// The load operation shared by every handle of one key: the one cached
    /// under the key, else a new one from the constructor, called with
    /// (localPath, type) (then cached).
    /// `onCompleted` is called at once when the operation is done, else
    /// when it completes.
    template <typename TOperation, typename Constructor>
    static std::shared_ptr<TOperation> GetOrCreate(OperationCache<TOperation>& cache, const std::string& key,
                                                   std::string_view localPath, const AssetType& type,
                                                   const Constructor& constructor,
                                                   const CompletionHandler& onCompleted = {}) {
        std::shared_ptr<TOperation> operation;
        if (auto it = cache.find(key); it != cache.end()) {
            operation = it->second;
        } else {
            operation = constructor(localPath, type);
            if (operation) cache.emplace(key, operation);
        }
        if (operation && onCompleted) {
            if (operation->isDone())
                onCompleted(*operation);
            else
                operation->completed.Add(onCompleted);
        }
        return operation;
    }
    /// The mean progress of the operations (an absent one counts 0).
    static float GetProgress(std::initializer_list<const Engine::AsyncOperation*> operations) {
        return AssetHandleSupport::GetProgress(operations);
    }

protected:
    AssetHandle(const std::shared_ptr<TResources>& resources, std::string_view key, AssetType type)
        : _type(std::move(type)) {
        if (!resources) {
            AssetExceptions::Handle(ArgumentNullException("resources"));
            return;
        }
        if (key.empty()) {
            AssetExceptions::Handle(ArgumentNullException("key"));
            return;
        }
        _key = std::string(key);
        _resources = resources;
    }

    virtual bool DestroyAllOnUnload() const { return true; }

    virtual void OnDisposed() {
        _isDisposed = true;
        AssetHandleSupport::DisposeDependencies(std::exchange(_dependencies, nullptr));
        Untyped().Disposed.Invoke(*this);
        Untyped().Disposed.Clear();
        this->Disposed.Invoke(*this);
        this->Disposed.Clear();
        Untyped().Loaded.Clear();
        this->Loaded.Clear();
        Untyped().Unloaded.Clear();
        this->Unloaded.Clear();
    }

    virtual void OnLoaded() {
        _isLoaded = true;
        // Each load makes a new dependency collection; one left from an
        // earlier load would keep its handles registered for ever.
        AssetHandleSupport::DisposeDependencies(std::exchange(_dependencies, nullptr));
        _dependencies = AssetHandleSupport::GetDependencies(
            Asset(), Resources(), [this](std::string_view path) { return AssetPathToKey(path); });
        AssetHandleSupport::LoadDependencies(_dependencies);
        Untyped().Loaded.Invoke(*this);
        this->Loaded.Invoke(*this);
    }

    virtual void OnUnloaded() {
        _isLoaded = false;
        if (DestroyAllOnUnload()) DestroyAll(&_instances);
        AssetHandleSupport::UnloadDependencies(_dependencies);
        Untyped().Unloaded.Invoke(*this);
        this->Unloaded.Invoke(*this);
    }

    /// Destroys every instance that still exists; a null list is an
    /// argument-null error ("instances is null.").
    virtual void DestroyAll(InstanceList* instances) {
        if (instances == nullptr) {
            AssetExceptions::Handle(ArgumentNullException("instances is null."));
            return;
        }
        AssetHandleSupport::DestroyAll(instances);
    }

    /// The key of this handle's source for an asset path named in a dependency list.
    virtual std::string AssetPathToKey(std::string_view path) const = 0;

    /// True (and the error reported) when the handle is disposed.
    bool ReportIfDisposed() const {
        if (!_isDisposed) return false;
        AssetHandleSupport::ReportDisposed(_key);
        return true;
    }

    void SetAsset(TAsset* asset) { _asset = asset; }
    InstanceList& MutableInstances() { return _instances; }
    IAssetHandle<>& Untyped() { return *this; }

private:
    void RaiseInstanceRemoved() {
        Untyped().InstanceRemoved.Invoke(*this);
        this->InstanceRemoved.Invoke(*this);
    }

    std::string _key;                                      // the asset's key in the source
    std::weak_ptr<TResources> _resources;                  // the source that made the handle
    Engine::Ref<TAsset> _asset;                            // the loaded asset (null until loaded)
    std::shared_ptr<AssetHandleCollection> _dependencies;  // the loaded asset's dependencies
    bool _isLoaded = false;
    InstanceList _instances;  // objects made from the asset
    AssetType _type;          // the asset type asked for
    bool _isDisposed = false;
};

}  // namespace Tamsel::Assets
