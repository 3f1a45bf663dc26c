// Loads one car's asset for a podium screen and instantiates it: a new load
// abandons the one before (a superseded handle is let go, never
// instantiated), and the owner hears once, with the new instance and its
// handle, or with null when the key is unknown or nothing was instantiated.
// The owner places the instance and takes the handle over (its visual owns
// it from then on); an instance it refuses is destroyed and its handle
// unloaded here. The loader lets go of whatever is pending when it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Racing {

class CarPodiumLoader {
public:
    using AssetHandlePtr = std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>>;
    /// The new instance (null on failure) and its handle; returns whether the
    /// owner kept the instance and took the handle over (cleared it).
    using OnInstantiated = std::function<bool(Engine::GameObject* instance, AssetHandlePtr& handle)>;

    /// `caller` is the owner the asset loader counts the handle for.
    explicit CarPodiumLoader(const void* caller) : m_Caller(caller) {}
    ~CarPodiumLoader();
    CarPodiumLoader(const CarPodiumLoader&) = delete;
    CarPodiumLoader& operator=(const CarPodiumLoader&) = delete;

    /// Abandons any pending load and loads `key`.
    void Load(std::string_view key, OnInstantiated onInstantiated);
    /// Lets go of the pending handle; its instantiation, if under way, is destroyed on arrival.
    void AbandonPendingLoad();
    /// The handle still loading or instantiating (null once handed over).
    const AssetHandlePtr& PendingHandle() const { return m_Handle; }

private:
    void OnAssetLoaded(Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded);
    /// A handle disposed before it loaded: its key could not be loaded.
    void OnAssetDisposed(Tamsel::Assets::IAssetHandle<Engine::GameObject>& disposed);
    void StopListening(Tamsel::Assets::IAssetHandle<Engine::GameObject>& handle);
    void OnAssetInstantiated(Engine::GameObject* instance, const AssetHandlePtr& handle);
    /// Tells the owner once (the callback is cleared first).
    bool Report(Engine::GameObject* instance, AssetHandlePtr& handle);

    const void* m_Caller;
    AssetHandlePtr m_Handle;
    OnInstantiated m_OnInstantiated;
    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);  // expires with the loader
};

}  // namespace Tamsel::Racing
