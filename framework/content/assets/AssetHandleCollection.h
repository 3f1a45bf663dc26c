// A set of asset handles that reports collective loading: AllLoaded when
// every member has raised Loaded, AllUnloaded when the last loaded member
// has raised Unloaded. It counts from the members' events, never by polling
// them, so a handle that is already loaded when it is added counts only
// from its next Loaded. It can load, unload and dispose its members
// together. The asset sources keep one per key; the track loader keeps the
// handles of a map in one and waits for AllLoaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Event.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Assets {

class IAssetResources;

class AssetHandleCollection {
public:
    using Handles = std::vector<AssetHandlePtr>;

    Tamsel::Event<AssetHandleCollection&> AllLoaded;
    Tamsel::Event<AssetHandleCollection&> AllUnloaded;
    /// A member raised Loaded (first time since it last unloaded).
    Tamsel::Event<IAssetHandle<>&> Loaded;
    /// A loaded member raised Unloaded.
    Tamsel::Event<IAssetHandle<>&> Unloaded;

    AssetHandleCollection() = default;
    /// One handle over the base object type for every key that is not empty;
    /// a missing source is an argument-null error ("resources").
    AssetHandleCollection(const std::shared_ptr<IAssetResources>& resources, const std::vector<std::string>& keys);
    /// Every handle that is not null.
    explicit AssetHandleCollection(const Handles& handles);
    /// Stops listening to the members (they stay as they are).
    virtual ~AssetHandleCollection();
    AssetHandleCollection(const AssetHandleCollection&) = delete;
    AssetHandleCollection& operator=(const AssetHandleCollection&) = delete;

    int Count() const { return static_cast<int>(_handles.size()); }
    bool IsReadOnly() const { return false; }
    /// Every member reports IsLoaded (true when empty).
    bool IsLoaded() const;
    /// No member reports IsLoaded (true when empty).
    bool IsUnloaded() const;

    /// Adds a handle new to the set and listens to its Loaded and Unloaded.
    virtual void Add(const AssetHandlePtr& handle);
    /// Stops listening to every member and empties the set; the handles stay as they are.
    virtual void Clear();
    virtual bool Contains(const IAssetHandle<>* handle) const;
    bool Contains(const AssetHandlePtr& handle) const { return Contains(handle.get()); }
    /// Copies the members into `array` from `arrayIndex` on (growing it as needed).
    virtual void CopyTo(Handles& array, int arrayIndex) const;
    /// Stops listening to the handle and drops it; whether it was a member.
    virtual bool Remove(const AssetHandlePtr& handle);
    /// The members in the order they were added.
    Handles::const_iterator begin() const { return _handles.begin(); }
    Handles::const_iterator end() const { return _handles.end(); }
    const Handles& handles() const { return _handles; }

    /// The first member whose key equals `key`, or null.
    AssetHandlePtr GetHandle(std::string_view key) const;
    void Load();
    void Unload();
    /// Disposes every member, then empties the set.
    virtual void Dispose();

    /// How many members count as loaded.
    int LoadedCount() const { return static_cast<int>(_loadedAssets.size()); }

private:
    void OnHandleLoaded(IAssetHandle<>& handle);
    void OnHandleUnloaded(IAssetHandle<>& handle);
    void Subscribe(IAssetHandle<>& handle);
    void Unsubscribe(IAssetHandle<>& handle);

    Handles _handles;                                         // the members, in the order added
    std::unordered_set<const IAssetHandle<>*> _members;       // the same, for look-ups
    std::unordered_set<const IAssetHandle<>*> _loadedAssets;  // members whose Loaded came and no Unloaded since
};

}  // namespace Tamsel::Assets
