// A pool of instances of one catalog template for the endless runner. Once
// the template is loaded the pool makes BaseAmount instances in advance;
// GetObjectData hands out a free instance drawn at random (making one more
// when none is free) and ReturnObjectToPool takes it back. Both only move an
// owning reference between the two lists: a warm pool allocates nothing.
// The pool neither moves, hides nor resets what it takes back; its callers
// do what they need.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "game/endless/ObjectData.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

template <typename T>
    requires std::derived_from<T, ObjectData> && std::default_initializable<T>
class ObjectDataPool {
public:
    using HandlePtr = AssetLoader::HandlePtr;
    using HandleType = Assets::IAssetHandle<Engine::GameObject>;

    ObjectDataPool() = default;
    ObjectDataPool(const ObjectDataPool&) = delete;
    ObjectDataPool& operator=(const ObjectDataPool&) = delete;
    ~ObjectDataPool() { ClearHandle(); }

    Engine::Ref<Engine::Transform> Parent;  // parent of the instances
    bool IsActiveOnInstantiate = false;     // active state of new instances
    std::string Key;                        // the catalog key
    int BaseAmount = 0;                     // instances made in advance once the template is loaded
    HandlePtr Handle;                       // the template's load (owned by this pool)

    /// A new instance of the template under Parent, with the pool's key; null without a template.
    /// The caller lists it.
    std::unique_ptr<T> CreateNewObject() {
        const Engine::GameObject* original = Template();
        if (original == nullptr) return nullptr;
        auto data = std::make_unique<T>();
        data->SetKey(Key);
        Engine::GameObject* instance = Engine::Instantiate(original, Parent.get());
        instance->SetActive(IsActiveOnInstantiate);
        data->Initialize(instance);
        return data;
    }

    /// A free instance drawn at random, or one made on demand; null without a template.
    T* GetObjectData() {
        if (m_AvailableObjects.empty()) {
            std::unique_ptr<T> made = CreateNewObject();
            if (made == nullptr) return nullptr;
            m_UnavailableObjects.push_back(std::move(made));
            ReserveForAll();
            return m_UnavailableObjects.back().get();
        }
        const int index = Engine::Random::Range(0, static_cast<int>(m_AvailableObjects.size()));
        std::swap(m_AvailableObjects[index], m_AvailableObjects.back());
        m_UnavailableObjects.push_back(std::move(m_AvailableObjects.back()));
        m_AvailableObjects.pop_back();
        return m_UnavailableObjects.back().get();
    }

    /// Takes a handed-out instance back; anything else is left alone.
    void ReturnObjectToPool(T* data) {
        auto it = std::find_if(m_UnavailableObjects.begin(), m_UnavailableObjects.end(),
                               [data](const std::unique_ptr<T>& held) { return held.get() == data; });
        if (it == m_UnavailableObjects.end()) return;
        m_AvailableObjects.push_back(std::move(*it));
        if (it != m_UnavailableObjects.end() - 1) *it = std::move(m_UnavailableObjects.back());
        m_UnavailableObjects.pop_back();
    }

    /// Every instance, free ones first, is cleaned up and destroyed; both lists are emptied.
    void ClearObjects() {
        for (auto* list : {&m_AvailableObjects, &m_UnavailableObjects}) {
            for (const std::unique_ptr<T>& data : *list) {
                data->CleanUp();
                data->DeleteObject();
            }
            list->clear();
        }
    }

    /// Stops listening to the template's load and gives the load back to the catalog.
    void ClearHandle() {
        if (Handle == nullptr) return;
        Handle->Loaded.Remove({this, &ObjectDataPool::OnHandleComplete});
        Handle->Disposed.Remove({this, &ObjectDataPool::OnHandleDisposed});
        AssetLoaderExtension::Unload(this, Handle);
        Handle = nullptr;
    }

    /// Starts loading the key's template; `onDone(pool, loaded)` runs once when the load
    /// completes (after the pool is filled) or fails. A template already loaded fills the pool
    /// at once.
    void Load(std::function<void(ObjectDataPool&, bool)> onDone) {
        m_OnDone = std::move(onDone);
        Handle = AssetLoaderExtension::Load(this, Key);
        if (Handle == nullptr) {
            Finish(false);
            return;
        }
        if (Handle->IsLoaded()) {
            OnHandleComplete(*Handle);
            return;
        }
        if (Handle->IsDisposed()) {
            Finish(false);
            return;
        }
        Handle->Loaded.Add({this, &ObjectDataPool::OnHandleComplete});
        Handle->Disposed.Add({this, &ObjectDataPool::OnHandleDisposed});
    }

    /// Stops listening to the template's load and hands the handle to `newOwner` (the pool is
    /// left without one), so the template stays loaded when the pool goes.
    HandlePtr TakeHandle(const Assets::AssetCaller& newOwner) {
        if (Handle == nullptr) return nullptr;
        Handle->Loaded.Remove({this, &ObjectDataPool::OnHandleComplete});
        Handle->Disposed.Remove({this, &ObjectDataPool::OnHandleDisposed});
        AssetLoader::Instance().ModifyHandleCaller(Handle, newOwner);
        m_OnDone = nullptr;
        return std::exchange(Handle, nullptr);
    }

    /// Takes over a loaded handle of an earlier pool of the same key and fills the pool at once.
    void Adopt(HandlePtr handle) {
        Handle = std::move(handle);
        AssetLoader::Instance().ModifyHandleCaller(Handle, this);
        OnHandleComplete(*Handle);
    }

    /// The template is in: BaseAmount instances are made and listed as free.
    void OnHandleComplete(HandleType& handle) {
        handle.Loaded.Remove({this, &ObjectDataPool::OnHandleComplete});
        handle.Disposed.Remove({this, &ObjectDataPool::OnHandleDisposed});
        if (handle.Asset() != nullptr) {
            for (int i = 0; i < BaseAmount; ++i)
                if (std::unique_ptr<T> made = CreateNewObject()) m_AvailableObjects.push_back(std::move(made));
            ReserveForAll();
        }
        Finish(handle.Asset() != nullptr);
    }

    bool IsLoaded() const { return Handle != nullptr && Handle->IsLoaded(); }
    const std::vector<std::unique_ptr<T>>& AvailableObjects() const { return m_AvailableObjects; }
    const std::vector<std::unique_ptr<T>>& UnavailableObjects() const { return m_UnavailableObjects; }

private:
    /// Either list can take every instance, so moving one never allocates.
    void ReserveForAll() {
        const std::size_t total = m_AvailableObjects.size() + m_UnavailableObjects.size();
        m_AvailableObjects.reserve(total);
        m_UnavailableObjects.reserve(total);
    }
    const Engine::GameObject* Template() const { return Handle != nullptr ? Handle->Asset() : nullptr; }

    /// The catalog disposed the handle before it loaded: the key names no template.
    void OnHandleDisposed(HandleType& handle) {
        handle.Loaded.Remove({this, &ObjectDataPool::OnHandleComplete});
        handle.Disposed.Remove({this, &ObjectDataPool::OnHandleDisposed});
        Finish(false);
    }

    void Finish(bool loaded) {
        if (!m_OnDone) return;
        auto onDone = std::exchange(m_OnDone, nullptr);
        onDone(*this, loaded);
    }

    std::vector<std::unique_ptr<T>> m_AvailableObjects;    // instances free to hand out
    std::vector<std::unique_ptr<T>> m_UnavailableObjects;  // instances handed out
    std::function<void(ObjectDataPool&, bool)> m_OnDone;   // one-shot: the load completed or failed
};

}  // namespace Tamsel::Racing
