// One copy per template, remembered both ways: GetInstance copies a template
// the first time it is asked for and hands out the same copy afterwards;
// GetAsset tells which template a copy came from. The cache owns its copies:
// disposing it destroys them.
//
// T is an engine object type. Scene objects (game objects and components)
// are copied with Instantiate and handed out as pointers; data assets and
// other shared assets (materials, meshes, textures) are copied into new
// assets and handed out as std::shared_ptr. A copy named like its template
// ends in " (Clone)".
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "framework/core/Exceptions.h"
#include "framework/core/types/IDisposable.h"

namespace Tamsel::Utilities {

template <typename T>
class InstanceCache : public IDisposable {
    static_assert(std::is_base_of_v<Engine::Object, T>, "InstanceCache holds engine objects");

public:
    /// Scene objects are held by the scene; assets are shared.
    static constexpr bool kSceneObject =
        std::is_base_of_v<Engine::Component, T> || std::is_same_v<T, Engine::GameObject>;
    using Handle = std::conditional_t<kSceneObject, T*, std::shared_ptr<T>>;

    InstanceCache() = default;
    ~InstanceCache() override = default;
    InstanceCache(const InstanceCache&) = delete;
    InstanceCache& operator=(const InstanceCache&) = delete;

    /// The copy of the template, made on first request. A null or destroyed
    /// template throws ArgumentNullException("asset"). A cached copy that
    /// someone else destroyed is replaced by a new one.
    Handle GetInstance(const Handle& asset) {
        const T* raw = Raw(asset);
        if (!Engine::IsAlive(raw)) throw ArgumentNullException("asset");
        if (auto it = _instancesByAsset.find(raw->GetInstanceID()); it != _instancesByAsset.end()) {
            if (Engine::IsAlive(Raw(it->second.instance))) return it->second.instance;
            _assetsByInstance.erase(it->second.instanceId);
            _instancesByAsset.erase(it);
        }
        Handle instance = MakeCopy(asset);
        if (!Engine::IsAlive(Raw(instance))) return Handle{};
        const int instanceId = Raw(instance)->GetInstanceID();
        _instancesByAsset[raw->GetInstanceID()] = {instance, instanceId};
        _assetsByInstance[instanceId] = asset;
        return instance;
    }

    /// The template the copy was made from, or null for an object this cache
    /// did not make. A null copy throws ArgumentNullException("instance").
    Handle GetAsset(const Handle& instance) const {
        const T* raw = Raw(instance);
        if (raw == nullptr) throw ArgumentNullException("instance");
        auto it = _assetsByInstance.find(raw->GetInstanceID());
        return it == _assetsByInstance.end() ? Handle{} : it->second;
    }

    /// The cached copies.
    std::vector<Handle> Instances() const {
        std::vector<Handle> out;
        out.reserve(_instancesByAsset.size());
        for (const auto& [assetId, entry] : _instancesByAsset) out.push_back(entry.instance);
        return out;
    }

    /// Destroys every cached copy and empties the cache; a second call throws
    /// ObjectDisposedException("InstanceCache").
    void Dispose() override {
        if (_isDisposed) throw ObjectDisposedException("InstanceCache");
        _isDisposed = true;
        for (const auto& [assetId, entry] : _instancesByAsset)
            if (Engine::IsAlive(Raw(entry.instance))) Engine::Object::Destroy(Raw(entry.instance));
        _instancesByAsset.clear();
        _assetsByInstance.clear();
    }

private:
    struct Entry {
        Handle instance{};
        int instanceId = 0;
    };

    static T* Raw(const Handle& handle) {
        if constexpr (kSceneObject)
            return handle;
        else
            return handle.get();
    }

    static Handle MakeCopy(const Handle& asset) {
        if constexpr (kSceneObject) {
            return Engine::Instantiate(asset);
        } else if constexpr (std::is_base_of_v<Engine::DataAsset, T>) {
            return Engine::Instantiate(asset);
        } else {
            static_assert(std::is_copy_constructible_v<T>, "assets are copied with their copy constructor");
            auto copy = std::make_shared<T>(*asset);
            copy->setName(asset->name() + " (Clone)");
            return copy;
        }
    }

    // Keyed by instance id, which is never reused in a run.
    std::map<int, Handle> _assetsByInstance;  // copy -> template
    std::map<int, Entry> _instancesByAsset;   // template -> copy
    bool _isDisposed = false;
};

}  // namespace Tamsel::Utilities
