// The endless runner's pools by key: one ObjectDataPool per requested key,
// in request order. The owner requests its keys, is told once when the last
// pending load is done (a one-shot callback), and from then on takes
// instances by key; a key that fails to load is reported once to the owner
// instead, and the loaded callback is then never fired.
//
// A restart empties the pools and drops them but keeps their templates: the
// loaded handles of the dropped pools wait until the next restart or
// release, and a new request for one of their keys takes its handle over at
// once (its pool fills at once), so restarts never pile up loads.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Transform.h"
#include "game/endless/ObjectDataPool.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

template <typename T>
class ObjectPoolLoader {
public:
    using Pool = ObjectDataPool<T>;
    using OnLoadFailed = std::function<void(const std::string& key)>;

    ObjectPoolLoader() = default;
    ObjectPoolLoader(const ObjectPoolLoader&) = delete;
    ObjectPoolLoader& operator=(const ObjectPoolLoader&) = delete;
    virtual ~ObjectPoolLoader() { ReleaseAssets(); }

    /// Stores the parent of every instance, the one-shot loaded callback and the active state
    /// of new instances.
    void Initialize(Engine::Transform* transform, std::function<void()> onLoaded, bool isActiveOnInstantiate) {
        m_Transform = transform;
        m_OnLoaded = std::move(onLoaded);
        m_IsActiveOnInstantiate = isActiveOnInstantiate;
    }
    /// Told once, with the key, when a template fails to load (the loaded callback is then dropped).
    void SetOnLoadFailed(OnLoadFailed onLoadFailed) { m_OnLoadFailed = std::move(onLoadFailed); }

    /// Makes a pool for the key and starts loading its template (a pool per call).
    void TryLoadAsset(const std::string& key, int amount) {
        auto pool = std::make_unique<Pool>();
        Pool* made = pool.get();
        made->Parent = m_Transform.get();
        made->Key = key;
        made->BaseAmount = amount;
        made->IsActiveOnInstantiate = m_IsActiveOnInstantiate;
        m_List.push_back(std::move(pool));
        auto retired = std::find_if(m_RetiredHandles.begin(), m_RetiredHandles.end(),
                                    [&key](const typename Pool::HandlePtr& h) { return h->Key() == key; });
        if (retired != m_RetiredHandles.end() && (*retired)->IsLoaded()) {
            typename Pool::HandlePtr handle = std::move(*retired);
            m_RetiredHandles.erase(retired);
            made->Adopt(std::move(handle));
            CheckAllLoaded();
            return;
        }
        m_CurrentlyLoading.push_back(made);
        made->Load([this](Pool& pool, bool loaded) { OnAssetHandleCompleted(pool, loaded); });
    }

    /// An instance from the first pool of the key; none for an empty or unknown key.
    T* GetAssetFromPool(std::string_view key) {
        if (key.empty()) return nullptr;
        Pool* pool = FindPool(key);
        return pool != nullptr ? pool->GetObjectData() : nullptr;
    }

    /// The first pool of the data's key takes it back; with none, nothing happens.
    void ReturnAssetToPool(T* data) {
        if (data == nullptr) return;
        if (Pool* pool = FindPool(data->Key())) pool->ReturnObjectToPool(data);
    }

    /// Every pool is emptied (its instances destroyed) and dropped; the templates stay loaded
    /// for the keys requested again.
    void PrepareRestart() {
        ReleaseRetiredHandles();
        for (const std::unique_ptr<Pool>& pool : m_List) {
            pool->ClearObjects();
            if (typename Pool::HandlePtr handle = pool->TakeHandle(this)) m_RetiredHandles.push_back(std::move(handle));
        }
        m_List.clear();
        m_CurrentlyLoading.clear();
    }

    /// Forgets the callbacks and the parent, then releases everything.
    void CleanUp() {
        m_OnLoaded = nullptr;
        m_OnLoadFailed = nullptr;
        m_Transform = nullptr;
        ReleaseAssets();
    }

    /// Every pool is emptied and its template released; the pools are dropped and the loaded
    /// callback cleared.
    void ReleaseAssets() {
        for (const std::unique_ptr<Pool>& pool : m_List) {
            pool->ClearObjects();
            pool->ClearHandle();
        }
        m_List.clear();
        m_CurrentlyLoading.clear();
        ReleaseRetiredHandles();
        m_OnLoaded = nullptr;
    }

    const std::vector<std::unique_ptr<Pool>>& Pools() const { return m_List; }
    /// Loads not completed yet.
    int PendingLoads() const { return static_cast<int>(m_CurrentlyLoading.size()); }

private:
    Pool* FindPool(std::string_view key) const {
        for (const std::unique_ptr<Pool>& pool : m_List)
            if (pool->Key == key) return pool.get();
        return nullptr;
    }

    void OnAssetHandleCompleted(Pool& pool, bool loaded) {
        std::erase(m_CurrentlyLoading, &pool);
        if (!loaded) {
            Engine::Debug::LogError(Tamsel::Format(
                "[ObjectPoolLoader] The template \"{0}\" failed to load; its pool stays empty.", pool.Key));
            m_OnLoaded = nullptr;
            if (m_OnLoadFailed) {
                auto onLoadFailed = std::exchange(m_OnLoadFailed, nullptr);
                onLoadFailed(pool.Key);
            }
            return;
        }
        CheckAllLoaded();
    }

    void CheckAllLoaded() {
        if (m_CurrentlyLoading.empty()) Utilities::TRUtilities::FireCallback(m_OnLoaded);
    }

    void ReleaseRetiredHandles() {
        for (typename Pool::HandlePtr& handle : m_RetiredHandles) AssetLoaderExtension::Unload(this, handle);
        m_RetiredHandles.clear();
    }

    std::vector<std::unique_ptr<Pool>> m_List;               // the pools, in request order
    std::vector<Pool*> m_CurrentlyLoading;                   // pools whose load has not completed
    std::vector<typename Pool::HandlePtr> m_RetiredHandles;  // loaded templates of pools a restart dropped
    std::function<void()> m_OnLoaded;                        // one-shot, fired when no load is pending
    OnLoadFailed m_OnLoadFailed;                             // one-shot, fired at the first failed load
    Engine::Ref<Engine::Transform> m_Transform;              // parent for all instances
    bool m_IsActiveOnInstantiate = false;                    // active state of new instances
};

}  // namespace Tamsel::Racing
