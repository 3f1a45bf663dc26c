// The base of the asset sources: it makes handles for keys of one place
// where assets live, registers every handle it made (one collection per
// key), and counts per key how many of its handles hold the asset loaded,
// so that the asset is unloaded only when the last of them lets go. When
// the last handle of the source is disposed, OnCleared lets the engine
// unload what nothing uses any more.
//
// Sources are shared objects (std::make_shared); their handles refer back
// to them weakly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Object.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/IAssetResources.h"

namespace Tamsel::Assets {

class AssetResources : public IAssetResources, public std::enable_shared_from_this<AssetResources> {
public:
    ~AssetResources() override;
    AssetResources(const AssetResources&) = delete;
    AssetResources& operator=(const AssetResources&) = delete;

    using IAssetResources::GetHandle;
    AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) override;
    AssetHandlePtr GetHandle(std::string_view key, IAssetHandleFactory& factory) override;

    /// Loaded handles of the key (0 when none).
    int ReferenceCount(std::string_view key) const;
    /// The live handles of the key (null when none).
    const AssetHandleCollection* GetHandles(std::string_view key) const;
    /// Keys with live handles.
    int KeyCount() const { return static_cast<int>(_handleCollections.size()); }

    /// False for scene objects, components and asset packs, which are never
    /// unloaded one by one; true for other assets.
    static bool IsUnloadableType(const Engine::Object* asset);

protected:
    AssetResources() = default;

    /// The kind's typed handle, made by the factory.
    virtual AssetHandlePtr CreateHandle(std::string_view key, IAssetHandleFactory& factory) = 0;
    /// The kind's untyped handle for the type (null when the kind has none).
    virtual AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) = 0;
    /// The last handle of the source was disposed.
    virtual void OnCleared();
    virtual void OnDisposed(IAssetHandle<>& handle);
    virtual void OnLoaded(IAssetHandle<>& handle);
    virtual void OnUnloaded(IAssetHandle<>& handle);
    /// Unloads one asset from memory when it is of an unloadable type.
    virtual void Unload(Engine::Object* asset);
    /// The last loaded handle of the key let go (after its asset was unloaded):
    /// a kind that shares loads per key forgets the key's load here, so the
    /// next load reads the asset again.
    virtual void OnKeyReleased(const std::string& key);

    /// Registers a handle the source made.
    void OnCreated(const AssetHandlePtr& handle);
    /// Disposes every handle of every key, forgets the counts, then OnCleared.
    void Clear();

    template <typename T>
    std::shared_ptr<T> SharedThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    void Unsubscribe(IAssetHandle<>& handle);

    // Every live handle the source made, per key.
    std::unordered_map<std::string, std::unique_ptr<AssetHandleCollection>> _handleCollections;
    // The asset the first loaded handle of a key held.
    std::unordered_map<std::string, Engine::Ref<Engine::Object>> _assetsMap;
    // Loaded handles per key.
    std::unordered_map<std::string, int> _referenceCounts;
};

}  // namespace Tamsel::Assets
