/*
 * Follows each handle through its events: creation subscribes the source and files the handle
 * under its key, Loaded and Unloaded move the key's count, and Disposed takes the handle out
 * again. Collections and counts are separate records, so a key can have live handles and no count.
 * With two handles of one key loaded the count goes 1, 2; the first unload brings it back to 1,
 * the second unloads the asset and erases the entry.
 */
#include "framework/content/assets/AssetResources.h"

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Memory.h"
#include "engine/Resources.h"
#include "engine/assets/AssetPack.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets {

// The delegates hold a raw pointer to the source, so a handle that outlives it must not call back.
// The handles are not disposed here.
AssetResources::~AssetResources() {
    for (const auto& [key, collection] : _handleCollections)
        for (const AssetHandlePtr& handle : *collection) Unsubscribe(*handle);
}

AssetHandlePtr AssetResources::GetHandle(std::string_view key, const AssetType& type) {
    AssetHandlePtr handle = CreateHandle(key, type);
    OnCreated(handle);
    return handle;
}

AssetHandlePtr AssetResources::GetHandle(std::string_view key, IAssetHandleFactory& factory) {
    AssetHandlePtr handle = CreateHandle(key, factory);
    OnCreated(handle);
    return handle;
}

int AssetResources::ReferenceCount(std::string_view key) const {
    auto it = _referenceCounts.find(std::string(key));
    return it == _referenceCounts.end() ? 0 : it->second;
}

const AssetHandleCollection* AssetResources::GetHandles(std::string_view key) const {
    auto it = _handleCollections.find(std::string(key));
    return it == _handleCollections.end() ? nullptr : it->second.get();
}

bool AssetResources::IsUnloadableType(const Engine::Object* asset) {
    return dynamic_cast<const Engine::GameObject*>(asset) == nullptr &&
           dynamic_cast<const Engine::Component*>(asset) == nullptr &&
           dynamic_cast<const Engine::AssetPack*>(asset) == nullptr;
}

void AssetResources::OnCreated(const AssetHandlePtr& handle) {
    // A null handle is reported and left unregistered, so the loops over the collections can
    // dereference every entry.
    if (!handle) {
        AssetExceptions::Handle(ArgumentNullException("handle is null."));
        return;
    }
    handle->Disposed.Add({this, &AssetResources::OnDisposed});
    handle->Loaded.Add({this, &AssetResources::OnLoaded});
    handle->Unloaded.Add({this, &AssetResources::OnUnloaded});
    // A new key starts with a null pointer here, filled at once because other methods use the
    // collection unchecked.
    auto& collection = _handleCollections[handle->Key()];
    if (!collection) collection = std::make_unique<AssetHandleCollection>();
    collection->Add(handle);
}

void AssetResources::Unsubscribe(IAssetHandle<>& handle) {
    handle.Disposed.Remove({this, &AssetResources::OnDisposed});
    handle.Loaded.Remove({this, &AssetResources::OnLoaded});
    handle.Unloaded.Remove({this, &AssetResources::OnUnloaded});
}

void AssetResources::OnLoaded(IAssetHandle<>& handle) {
    auto [it, first] = _referenceCounts.try_emplace(handle.Key(), 1);
    // Only the key's first load stores the asset; later ones just raise the count.
    if (first)
        _assetsMap[handle.Key()] = handle.Asset();
    else
        ++it->second;
}

void AssetResources::OnUnloaded(IAssetHandle<>& handle) {
    const std::string key = handle.Key();
    auto it = _referenceCounts.find(key);
    if (it == _referenceCounts.end()) return;
    if (it->second > 1) {
        --it->second;
        return;
    }
    Engine::Object* asset = nullptr;
    // The handle may have dropped its asset before raising the event, as UnloadShared does, so the
    // asset comes from the map.
    if (auto remembered = _assetsMap.find(key); remembered != _assetsMap.end()) asset = remembered->second.get();
    if (auto* component = dynamic_cast<Engine::Component*>(asset)) asset = component->gameObject();
    Unload(asset);
    _referenceCounts.erase(it);
    _assetsMap.erase(key);
    OnKeyReleased(key);
}

void AssetResources::Unload(Engine::Object* asset) {
    // IsUnloadableType is true for null, so it cannot stand without the liveness test.
    if (Engine::IsAlive(asset) && IsUnloadableType(asset)) Engine::Resources::UnloadAsset(asset);
}

void AssetResources::OnKeyReleased(const std::string& /*key*/) {}

void AssetResources::OnDisposed(IAssetHandle<>& handle) {
    auto it = _handleCollections.find(handle.Key());
    if (it != _handleCollections.end()) {
        it->second->Remove(handle.shared_from_this());
        // An empty collection has to go, or the map would never become empty and OnCleared would
        // not run.
        if (it->second->Count() == 0) _handleCollections.erase(it);
    }
    if (_handleCollections.empty()) OnCleared();
}

void AssetResources::OnCleared() {
    (void)Engine::Memory::UnloadUnusedAssets();
    Engine::Memory::CollectGarbage();
}

void AssetResources::Clear() {
    // Disposing a handle leads to OnDisposed, which can erase collections, so the loop walks a
    // copy that also keeps the handles alive.
    std::vector<AssetHandlePtr> handles;
    for (const auto& [key, collection] : _handleCollections)
        handles.insert(handles.end(), collection->begin(), collection->end());
    for (const AssetHandlePtr& handle : handles)
        if (!handle->IsDisposed()) handle->Dispose();
    _handleCollections.clear();
    _referenceCounts.clear();
    _assetsMap.clear();
    OnCleared();
}

}  // namespace Tamsel::Assets
