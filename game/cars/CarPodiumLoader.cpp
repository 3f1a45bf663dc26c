/*
 * Loads one car asset at a time, instantiates it and offers the instance with its handle to the
 * caller's callback. m_Handle marks the current load: each asynchronous step compares its own
 * handle with it, and a result that no longer matches is released. A new Load or the destructor
 * abandons the pending load without calling its callback.
 */
#include "game/cars/CarPodiumLoader.h"

#include <utility>

#include "engine/GameObject.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

namespace {

// A car instance nobody places: its grid object is cleaned up before it
// goes, as every grid object must be.
void DiscardInstance(Engine::GameObject* instance) {
    if (instance == nullptr) return;
    if (GridObject* car = instance->GetComponent<GridObject>()) car->CleanUp();
    Engine::Object::Destroy(instance);
}

}  // namespace

CarPodiumLoader::~CarPodiumLoader() { AbandonPendingLoad(); }

void CarPodiumLoader::AbandonPendingLoad() {
    m_OnInstantiated = nullptr;
    if (!m_Handle) return;
    // Listening stops before the unload, so a disposal it causes is not reported as a failed load.
    StopListening(*m_Handle);
    AssetLoaderExtension::Unload(m_Caller, m_Handle);
    m_Handle.reset();
}

void CarPodiumLoader::Load(std::string_view key, OnInstantiated onInstantiated) {
    AbandonPendingLoad();
    m_OnInstantiated = std::move(onInstantiated);
    AssetHandlePtr handle = AssetLoaderExtension::Load(m_Caller, key);
    if (!handle) {
        // Report takes the handle by reference, so a failure needs an empty one to pass.
        AssetHandlePtr none;
        Report(nullptr, none);
        return;
    }
    // Stored before OnAssetLoaded can run, which would otherwise treat this load as superseded.
    m_Handle = handle;
    if (handle->IsLoaded()) {
        OnAssetLoaded(*handle);
        return;
    }
    handle->Loaded.Add({this, &CarPodiumLoader::OnAssetLoaded});
    handle->Disposed.Add({this, &CarPodiumLoader::OnAssetDisposed});
}

void CarPodiumLoader::StopListening(Tamsel::Assets::IAssetHandle<Engine::GameObject>& handle) {
    handle.Loaded.Remove({this, &CarPodiumLoader::OnAssetLoaded});
    handle.Disposed.Remove({this, &CarPodiumLoader::OnAssetDisposed});
}

void CarPodiumLoader::OnAssetDisposed(Tamsel::Assets::IAssetHandle<Engine::GameObject>& disposed) {
    StopListening(disposed);
    if (m_Handle.get() != &disposed) return;
    // The catalog could not load the key (it logged why) and let the handle go.
    m_Handle.reset();
    AssetHandlePtr none;
    Report(nullptr, none);
}

void CarPodiumLoader::OnAssetLoaded(Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded) {
    StopListening(loaded);
    if (m_Handle.get() != &loaded) {
        // A superseded load: released, never instantiated.
        AssetHandlePtr stale =
            std::dynamic_pointer_cast<Tamsel::Assets::IAssetHandle<Engine::GameObject>>(loaded.shared_from_this());
        if (stale) AssetLoaderExtension::Unload(m_Caller, stale);
        return;
    }
    // The callback may run after this loader is destroyed, so it tests the token before it touches
    // any member.
    const std::weak_ptr<const int> alive = m_LifeToken;
    AssetLoaderExtension::InstantiateAssetAsync(m_Caller, m_Handle,
                                                [this, alive](Engine::GameObject* node, const AssetHandlePtr& handle) {
                                                    if (!alive.expired())
                                                        OnAssetInstantiated(node, handle);
                                                    else
                                                        DiscardInstance(node);
                                                });
}

void CarPodiumLoader::OnAssetInstantiated(Engine::GameObject* instance, const AssetHandlePtr& handle) {
    // If B is requested while A is being instantiated, m_Handle holds B and A's result ends here.
    if (!handle || handle != m_Handle) {
        // A newer load replaced this one meanwhile: its instance and handle go.
        DiscardInstance(instance);
        AssetHandlePtr stale = handle;
        if (stale) AssetLoaderExtension::Unload(m_Caller, stale);
        return;
    }
    // Cleared before the callback runs, so a callback that calls Load again does not unload the
    // handle it was just given.
    AssetHandlePtr owned = std::exchange(m_Handle, nullptr);
    // True means the callback accepted the instance; otherwise the instance and any handle still
    // held here are released.
    if (Report(instance, owned)) return;
    DiscardInstance(instance);
    if (owned) AssetLoaderExtension::Unload(m_Caller, owned);
}

bool CarPodiumLoader::Report(Engine::GameObject* instance, AssetHandlePtr& handle) {
    // Taken out first, so each load reports at most once and a Load made inside the callback keeps
    // its own new callback.
    OnInstantiated callback = std::exchange(m_OnInstantiated, nullptr);
    // A null instance counts as not accepted whatever the callback returns, so the caller above
    // still unloads the handle.
    return callback && callback(instance, handle) && instance != nullptr;
}

}  // namespace Tamsel::Racing
