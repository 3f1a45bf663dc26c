// A handle to one asset loaded by key from one asset source: it loads and
// unloads the asset asynchronously, reports its state through events, keeps
// the instances it made of the asset and is disposed by the owner that asked
// for it. `IAssetHandle<>` is the untyped interface; `IAssetHandle<T>` adds
// the typed view of a handle whose asset is a T.
//
// Each event exists twice: the untyped list (on IAssetHandle<>) and the
// typed list (on IAssetHandle<T>, whose members of the same names hide the
// untyped ones). A subscriber added through one is held only in that list;
// the untyped event is always raised first.
//
//   auto handle = resources->GetHandle<Engine::GameObject>("Templates/Car");
//   handle->Loaded += {this, &CarPreview::OnCarLoaded};   // the typed event
//   handle->Load();
//   ...
//   handle->Dispose();
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/content/assets/AssetType.h"

namespace Tamsel::Assets {

class IAssetResources;

template <typename T = void>
class IAssetHandle;

template <>
class IAssetHandle<void> : public std::enable_shared_from_this<IAssetHandle<void>> {
public:
    virtual ~IAssetHandle() = default;

    /// Raised with the handle: disposal, an instance let go, loaded, unloaded (untyped lists).
    Tamsel::Event<IAssetHandle&> Disposed;
    Tamsel::Event<IAssetHandle&> InstanceRemoved;
    Tamsel::Event<IAssetHandle&> Loaded;
    Tamsel::Event<IAssetHandle&> Unloaded;

    /// The loaded asset, or null.
    virtual Engine::Object* Asset() const = 0;
    /// The source that made the handle (null once it is gone).
    virtual std::shared_ptr<IAssetResources> AssetResources() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual const std::string& Key() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// The asset type asked for.
    virtual const AssetType& Type() const = 0;

    /// A new copy of the asset kept as an instance of the handle, or null.
    virtual Engine::Object* Instantiate() = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual void Dispose() = 0;
};

template <typename T>
class IAssetHandle : public IAssetHandle<void> {
public:
    static_assert(std::is_base_of_v<Engine::Object, T>, "assets are engine objects");

    /// The typed lists of the same events, raised with the typed handle.
    Tamsel::Event<IAssetHandle&> Disposed;
    Tamsel::Event<IAssetHandle&> InstanceRemoved;
    Tamsel::Event<IAssetHandle&> Loaded;
    Tamsel::Event<IAssetHandle&> Unloaded;

    T* Asset() const override = 0;
    T* Instantiate() override = 0;
    /// Forgets the instances that were destroyed elsewhere.
    virtual void ClearNullInstances() = 0;
    /// Destroys one of the handle's instances.
    virtual void DestroyInstance(T* instance) = 0;
    /// Forgets one of the handle's instances without destroying it.
    virtual void RemoveInstance(T* instance) = 0;
};

/// A shared untyped handle.
using AssetHandlePtr = std::shared_ptr<IAssetHandle<>>;

}  // namespace Tamsel::Assets
