// The asset catalog: assets addressed by key (or by reference id, or by
// label), loaded asynchronously from the built-in resources as the index
// documents under resources/Catalog/ describe them (see ResourceLocator.h).
//
//   auto handle = Catalogs::LoadAssetAsync<AnimationClip>("SharkChomp");
//   handle.Completed() += [](AsyncOperationHandle<AnimationClip> h) { ... h.Result() ... };
//   ...
//   Catalogs::Release(handle);
//
// Every load of one location and type shares one operation, counted per
// reference: each LoadAssetAsync adds a reference, each Release takes one
// back, and the catalog lets the asset go when none is left (templates and
// data assets stay in the content model's own cache). Operations complete on the
// main thread in the catalog's frame step "Engine.AssetCatalogUpdate" (the
// end of the pre-update phase, before any Update), at the earliest in the
// frame after the one they started in (SetCompletionDelayFrames makes it
// later); an operation on an asset already loaded is done at once. A key
// that names nothing fails (with a logged error) in the same way: nothing
// waits forever. WaitForCompletion on a handle completes it at once.
//
// Asset types are known by name ("GameObject" for templates, "DataAsset" and
// every registered data-asset type, the types registered with
// RegisterAssetType, and the typed loads of the built-in resources, see
// AssetLoaders.h); a typed load of a type with a static
// LoadAsset(resourcePath) needs no registration.
//
// An index entry may name an entry of an asset pack (ResourceLocator.h):
// loading it opens the pack first through the pack provider (one opening per
// pack file, shared by every load from it), and the provider is told to let
// the pack go when the last load from it is released.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/AssetPackProvider.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/content/DataAsset.h"

namespace Engine::AssetCatalog {

/// A type that reads itself from a resource: static LoadAsset(path) -> shared_ptr.
template <typename T>
concept SelfLoadingAsset = requires(std::string_view path) {
    { T::LoadAsset(path) } -> std::convertible_to<std::shared_ptr<T>>;
};

class Catalogs {
public:
    /// The tag of the frame-loop step that completes operations.
    static constexpr std::string_view kUpdateStepTag = "Engine.AssetCatalogUpdate";
    /// The tag of the step after the frame's destructions that gives back the
    /// operations of tracked instances destroyed by other means.
    static constexpr std::string_view kReleaseStepTag = "Engine.AssetCatalogReleaseDestroyed";

    /// Reads a resource as an asset of a named type.
    using AssetLoader = std::function<Detail::LoadedAsset(const ResourceLocation&)>;
    /// Tells from a JSON document whether it is an asset of the type (for
    /// locations that name no type).
    using AssetSniffer = std::function<bool(const nlohmann::json&)>;

    // ---- start-up ------------------------------------------------------------
    /// Reads the index (again) and completes in a later frame; Ready is true
    /// from then on, whatever the outcome. Further calls give the same operation.
    static AsyncOperationHandle<ResourceLocator> InitializeAsync();
    /// The initialisation has completed.
    static bool IsReady();

    // ---- locations (answered at once) ---------------------------------------
    /// Whether a key names an asset.
    static bool Exists(std::string_view key);
    /// The locations a key names, appended to `out`; false when none.
    static bool Locate(std::string_view key, std::vector<ResourceLocation>& out);
    static std::vector<ResourceLocation> LoadResourceLocations(std::string_view key);
    /// The index as read now.
    static const ResourceLocator& Locator();

    // ---- loading ---------------------------------------------------------------
    /// Loads the asset a key names (its first location) as a T.
    template <typename T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        static_assert(std::is_base_of_v<Object, T>, "catalog assets are engine objects");
        return AsyncOperationHandle<T>(
            StartLoad(key, std::type_index(typeid(T)), OwnTypeName<T>(), DefaultLoader<T>(), Adapter<T>()));
    }
    /// Copies the template a key names into the active scene (or under
    /// `parent`) in a later frame. With `trackHandle` the instance's handle
    /// is released when the instance is destroyed by any means.
    static AsyncOperationHandle<GameObject> InstantiateAsync(std::string_view key, Transform* parent = nullptr,
                                                             bool instantiateInWorldSpace = false,
                                                             bool trackHandle = true);
    /// One operation over several: done when all are done, failed when one
    /// failed (then, with `releaseDependenciesOnFailure`, the members are
    /// released at once). It takes over the members' references: releasing
    /// the group releases each member once. Done at once when they all are.
    static GroupOperationHandle CreateGroupOperation(const std::vector<OperationHandle>& handles,
                                                     bool releaseDependenciesOnFailure = false);

    // ---- release -----------------------------------------------------------------
    /// Gives one reference of the operation back; at none the asset is let
    /// go (an instantiation's instance is destroyed) and every handle to it
    /// becomes invalid. An invalid handle is an error (logged).
    static void Release(const OperationHandle& handle);
    /// Releases the load that produced this asset (false when none did).
    static bool Release(const Object* asset);
    /// Destroys an instance made by InstantiateAsync and releases its
    /// operation; false (and nothing destroyed) for any other object.
    static bool ReleaseInstance(GameObject* instance);

    // ---- asset types -------------------------------------------------------------
    /// Registers (or replaces) a named asset type.
    static void RegisterAssetType(std::string typeName, AssetLoader loader, AssetSniffer sniffer = nullptr);
    static bool IsAssetTypeRegistered(std::string_view typeName);

    // ---- asset packs -----------------------------------------------------------------
    /// Puts a provider in the default's place (null: the default again).
    static void SetAssetPackProvider(std::shared_ptr<AssetPackProvider> provider);
    /// Packs opened for the catalog and not yet let go.
    static int OpenPackCount();

    // ---- running -------------------------------------------------------------------
    /// Frames an operation waits at least before it completes (1 or more).
    static void SetCompletionDelayFrames(int frames);
    static int CompletionDelayFrames();
    /// The frame step: completes what is due (callable by hand).
    static void Update();
    /// Operations not yet released (for tests and diagnostics).
    static int LiveOperationCount();
    /// Forgets every operation, the index and the settings (engine reset).
    static void Reset();

private:
    // The name a self-loading type gives itself, else empty.
    template <typename T>
    static std::string_view OwnTypeName() {
        if constexpr (requires { T::AssetTypeName(); })
            return T::AssetTypeName();
        else if constexpr (std::is_base_of_v<GameObject, T>)
            return "GameObject";
        else
            return {};
    }

    template <typename T>
    static AssetLoader DefaultLoader() {
        if constexpr (SelfLoadingAsset<T>) {
            return [](const ResourceLocation& location) {
                return Detail::LoadedAsset{std::static_pointer_cast<Object>(T::LoadAsset(location.internalId)),
                                           nullptr};
            };
        } else if constexpr (std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>) {
            return LoaderFor("GameObject");
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            return DataAssetLoader(std::type_index(typeid(T)));
        } else {
            return nullptr;  // the location's type, or a guess from the document
        }
    }

    template <typename T>
    static std::function<Object*(Object*)> Adapter() {
        return [](Object* loaded) -> Object* {
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto* go = dynamic_cast<GameObject*>(loaded)) return go->GetComponent<T>();
            }
            return dynamic_cast<T*>(loaded);
        };
    }

    static AssetLoader LoaderFor(std::string_view typeName);
    static AssetLoader DataAssetLoader(std::type_index type);
    static std::shared_ptr<Detail::Operation> StartLoad(std::string_view key, std::type_index type,
                                                        std::string_view typeName, AssetLoader loader,
                                                        std::function<Object*(Object*)> adapt);

    friend void Detail::Wait(const std::shared_ptr<Detail::Operation>& op);
    friend void Detail::AddCompletion(const std::shared_ptr<Detail::Operation>& op, Detail::CompletionHandler handler);
    friend class CatalogState;
};

}  // namespace Engine::AssetCatalog
