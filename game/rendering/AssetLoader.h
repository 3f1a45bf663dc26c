// The game's loader of every run-time asset. It asks the asset catalog (or
// the built-in resources) for a handle, files the handle under the object
// that asked (its caller, by identity) and lets only that caller dispose
// it; a handle can move to another caller, and the sanity check finds
// callers that vanished without disposing. It also raises and restores the
// engine's background upload allowance while heavy screens load, never
// below the project's own values. AssetLoaderExtension is how game code
// calls it: the same operations with the caller first.
//
//   auto handle = AssetLoaderExtension::Load(this, "Cars/Car01", onLoaded);
//   ...
//   AssetLoaderExtension::Unload(this, handle);   // true: released, handle null
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/AssetHandles.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing::Assets {

// The maker's asset package, reachable from here under its own names.
using namespace ::Tamsel::Assets;

/// Who asked for a handle: its identity, and for a scene object a weak
/// reference that tells when it is gone.
class AssetCaller {
public:
    AssetCaller() = default;
    template <typename T>
    AssetCaller(const T* caller)  // NOLINT: implicit on purpose, every caller passes `this`
        : m_Key(static_cast<const void*>(caller)) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            if (caller != nullptr) {
                m_Object = const_cast<T*>(caller);
                m_IsEngineObject = true;
                m_Text = caller->name();
                if constexpr (std::is_base_of_v<Engine::Component, T>) {
                    m_IsSceneBehaviour = true;
                    m_CallerObject = caller->gameObject();
                }
            }
        } else {
            m_Text = caller != nullptr ? "caller" : "null";
        }
    }

    const void* Key() const { return m_Key; }
    bool IsSceneBehaviour() const { return m_IsSceneBehaviour; }
    /// A scene component whose node was destroyed, an engine object that
    /// was destroyed, or a null caller.
    bool IsNull() const;
    const std::string& Text() const { return m_Text; }

private:
    const void* m_Key = nullptr;
    Engine::Ref<Engine::Object> m_Object;
    Engine::Ref<Engine::GameObject> m_CallerObject;
    bool m_IsSceneBehaviour = false;
    bool m_IsEngineObject = false;
    std::string m_Text;
};

class AssetLoader : public Patterns::Singleton::Singleton<AssetLoader> {
public:
    static constexpr float SANITY_CHECK_TIME = 3.0f;
    static constexpr std::string_view LOG_TAG = "[AssetLoader]";

    enum class eAsyncPriority { DEFAULT = 0, AVERAGE = 1, HIGHEST = 2 };

    /// Catalog loads are of templates unless the caller names another type.
    using HandlePtr = std::shared_ptr<IAssetHandle<Engine::GameObject>>;
    using CollectionPtr = std::shared_ptr<AssetHandleCollection>;
    using HandleCallback = Tamsel::Delegate<void(IAssetHandle<Engine::GameObject>&)>;
    using CollectionCallback = Tamsel::Delegate<void(AssetHandleCollection&)>;

    /// The handles of one caller.
    class CallerHandleCollection {
    public:
        explicit CallerHandleCollection(AssetCaller caller) : m_Caller(std::move(caller)) {}
        const AssetCaller& Caller() const { return m_Caller; }
        bool IsEmpty() const { return m_Handles.empty(); }
        bool IsCallerNull() const { return m_Caller.IsNull(); }
        bool Contains(const IAssetHandle<>* handle) const;
        bool Add(AssetHandlePtr handle);
        bool Remove(const IAssetHandle<>* handle);
        std::size_t Count() const { return m_Handles.size(); }
        /// Logs and disposes handles left behind.
        void Cleanup();
        /// Logs the load progress of the caller's handles.
        void PrintProgress();

    private:
        AssetCaller m_Caller;
        std::vector<AssetHandlePtr> m_Handles;  // a set by identity, in order of adding
        bool m_IsLoaded = false;                // latch of the progress report
    };

    AssetLoader();

    /// Loads the key from the asset catalog for the caller.
    HandlePtr Load(const AssetCaller& caller, std::string_view key, HandleCallback onLoaded = {},
                   HandleCallback onUnloaded = {}) {
        return LoadFrom<Engine::GameObject>(*m_Catalogs, caller, key, std::move(onLoaded), std::move(onUnloaded));
    }
    /// The same for an asset of another type (a data asset, a material).
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> LoadAsset(const AssetCaller& caller, std::string_view key,
                                               Tamsel::Delegate<void(IAssetHandle<T>&)> onLoaded = {},
                                               Tamsel::Delegate<void(IAssetHandle<T>&)> onUnloaded = {}) {
        return LoadFrom<T>(*m_Catalogs, caller, key, std::move(onLoaded), std::move(onUnloaded));
    }
    /// One catalog load per key, gathered in a new collection.
    CollectionPtr Load(const AssetCaller& caller, const std::vector<std::string>& keys, CollectionCallback onAllLoaded,
                       CollectionCallback onAllUnloaded = {}, HandleCallback onLoaded = {},
                       HandleCallback onUnloaded = {});
    /// Loads the path from the built-in resources for the caller.
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> LoadAtPath(const AssetCaller& caller, std::string_view path,
                                                Tamsel::Delegate<void(IAssetHandle<T>&)> onLoaded = {},
                                                Tamsel::Delegate<void(IAssetHandle<T>&)> onUnloaded = {}) {
        return LoadFrom<T>(*m_Resources, caller, path, std::move(onLoaded), std::move(onUnloaded));
    }

    /// Disposes the caller's handle and clears it; false when the caller does not own it.
    template <typename T>
    bool Unload(const AssetCaller& caller, std::shared_ptr<T>& handle) {
        if (handle == nullptr) return true;
        if (DisposeHandle(caller, handle.get())) handle.reset();
        return handle == nullptr;
    }
    bool Unload(const AssetCaller& caller, CollectionPtr& collection);
    /// Files the handle under another caller.
    bool ModifyHandleCaller(const AssetHandlePtr& handle, const AssetCaller& caller);

    /// Destroys an instantiated asset (a component's node) and clears the reference.
    template <typename T>
    static void DestroyAsset(T*& asset) {
        if (!Engine::IsAlive(asset)) return;
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            Engine::Object::Destroy(asset->gameObject());
        else
            Engine::Object::Destroy(asset);
        asset = nullptr;
    }

    static void SetAsyncLoading(eAsyncPriority priority);
    static void ResetAsyncPriority();
    static void UpdateAsyncSettings(int timeSlice, int bufferSize);

    /// Every 3 s of frame time: drops empty collections and cleans up those of vanished callers.
    void SanityCheck(float deltaTime);
    void AssetHandleProgress();

    /// Removes every "Assets/Resources/", then every ".blueprint".
    static std::string NormalizeKey(std::string_view key);

    const std::vector<CallerHandleCollection>& CallerHandles() const { return m_CallerHandles; }

private:
    CallerHandleCollection& FindOrAdd(const AssetCaller& caller);
    CallerHandleCollection* Find(const AssetCaller& caller);
    void File(const AssetCaller& caller, AssetHandlePtr handle);
    bool DisposeHandle(const AssetCaller& caller, const IAssetHandle<>* handle);
    void DropIfEmpty(const CallerHandleCollection* collection);

    /// Adds the handler once (removed first); nothing for none.
    template <typename E, typename D>
    static void Subscribe(E& event, const D& handler) {
        if (!handler) return;
        event -= handler;
        event += handler;
    }

    template <typename T>
    std::shared_ptr<IAssetHandle<T>> LoadFrom(IAssetResources& source, const AssetCaller& caller, std::string_view key,
                                              Tamsel::Delegate<void(IAssetHandle<T>&)> onLoaded,
                                              Tamsel::Delegate<void(IAssetHandle<T>&)> onUnloaded) {
        std::shared_ptr<IAssetHandle<T>> handle = source.GetHandle<T>(NormalizeKey(key));
        File(caller, handle);
        if (handle == nullptr) return nullptr;
        Subscribe(handle->Loaded, onLoaded);
        Subscribe(handle->Unloaded, onUnloaded);
        handle->Load();
        return handle;
    }

    std::shared_ptr<IAssetResources> m_Catalogs;   // the engine's asset catalog
    std::shared_ptr<IAssetResources> m_Resources;  // the app's built-in resources
    std::vector<CallerHandleCollection> m_CallerHandles;
    float m_SanityTimer = 0.0f;
};

/// The loader's operations with the caller first; every game caller goes through these.
class AssetLoaderExtension {
public:
    AssetLoaderExtension() = delete;

    using HandlePtr = AssetLoader::HandlePtr;
    using InstantiateComplete = std::function<void(Engine::GameObject* node, const HandlePtr& handle)>;

    static HandlePtr Load(const AssetCaller& caller, std::string_view key, AssetLoader::HandleCallback onLoaded = {},
                          AssetLoader::HandleCallback onUnloaded = {}) {
        return AssetLoader::Instance().Load(caller, key, std::move(onLoaded), std::move(onUnloaded));
    }
    static AssetLoader::CollectionPtr Load(const AssetCaller& caller, const std::vector<std::string>& keys,
                                           AssetLoader::CollectionCallback onAllLoaded,
                                           AssetLoader::CollectionCallback onAllUnloaded = {},
                                           AssetLoader::HandleCallback onLoaded = {},
                                           AssetLoader::HandleCallback onUnloaded = {}) {
        return AssetLoader::Instance().Load(caller, keys, std::move(onAllLoaded), std::move(onAllUnloaded),
                                            std::move(onLoaded), std::move(onUnloaded));
    }
    template <typename T>
    static std::shared_ptr<IAssetHandle<T>> LoadAtPath(const AssetCaller& caller, std::string_view path,
                                                       Tamsel::Delegate<void(IAssetHandle<T>&)> onLoaded = {},
                                                       Tamsel::Delegate<void(IAssetHandle<T>&)> onUnloaded = {}) {
        return AssetLoader::Instance().LoadAtPath<T>(caller, path, std::move(onLoaded), std::move(onUnloaded));
    }
    template <typename T>
    static bool Unload(const AssetCaller& caller, std::shared_ptr<T>& handle) {
        return AssetLoader::Instance().Unload(caller, handle);
    }
    template <typename T>
    static void DestroyAsset(const AssetCaller& /*caller*/, T*& asset) {
        AssetLoader::DestroyAsset(asset);
    }
    /// Instantiates a loaded catalog handle; `instantiateComplete` gets the
    /// new node, or null at once (with a log line) when the handle is absent
    /// or not loaded.
    static void InstantiateAssetAsync(const AssetCaller& caller, const AssetHandlePtr& handle,
                                      InstantiateComplete instantiateComplete);
};

}  // namespace Tamsel::Racing::Assets

namespace Tamsel::Racing {
using Assets::AssetLoader;
using Assets::AssetLoaderExtension;
}  // namespace Tamsel::Racing
