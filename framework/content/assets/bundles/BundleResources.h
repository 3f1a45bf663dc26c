// The asset source over one asset pack file. The pack is opened on the
// first load a handle asks for (or adopted when the engine has it open
// already) and closed when the last handle of the source is disposed or
// Unload is called; what is loaded from it goes through the asset
// processors (shaders found again by name, sprites linked to the pack).
// Handles that ask while the pack is closed wait for AssetPackLoaded; a pack
// that cannot be opened is logged, naming the file, and its waiting handles
// are disposed (AssetPackLoaded is raised with null).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/assets/AssetPack.h"
#include "framework/content/assets/AssetResources.h"
#include "framework/content/assets/bundles/IAssetProcessor.h"

namespace Tamsel::Assets::Bundles {

template <typename T>
class BundleAssetHandle;

class BundleResources : public AssetResources {
public:
    using LoadOperationCache = std::unordered_map<std::string, std::shared_ptr<Engine::AssetPackRequest>>;

    /// The pack file's path; an empty one is an argument error ("path is empty/null.").
    explicit BundleResources(std::string path);
    ~BundleResources() override;

    /// The pack is open (with it), or could not be opened (with null).
    Tamsel::Event<Engine::AssetPack*> AssetPackLoaded;

    /// The open pack, or null.
    Engine::AssetPack* AssetPack() const { return _assetPack.get(); }
    /// The open request while the pack is opening or open.
    const std::shared_ptr<Engine::AssetPackCreateRequest>& CreateOperation() const { return _createOperation; }
    /// An open request exists and is not done.
    bool IsLoading() const { return _createOperation && !_createOperation->isDone(); }
    /// The asset loads shared per key.
    LoadOperationCache& LoadOperations() { return _loadOperations; }
    /// Whether the objects loaded from the pack are destroyed when it is closed.
    bool DestroyAssetsOnUnload() const { return _destroyAssetsOnUnload; }
    void SetDestroyAssetsOnUnload(bool value) { _destroyAssetsOnUnload = value; }
    const std::string& Path() const { return _path; }

    /// Opens the pack (nothing when it is open).
    void Load();
    /// Closes the pack when it is open.
    void Unload();

    /// A new handle of the key for a T (defined in BundleAssetHandle.h).
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> CreateHandle(std::string_view key);

protected:
    using AssetResources::Unload;

    AssetHandlePtr CreateHandle(std::string_view key, IAssetHandleFactory& factory) override {
        return factory.Create(*this, key);
    }
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
    void OnCleared() override;
    void OnLoaded(IAssetHandle<>& handle) override;
    void OnKeyReleased(const std::string& key) override { _loadOperations.erase(key); }
    /// Asks for the pack file to be opened (one request per path for all sources).
    virtual void CreateAssetPack(const std::string& path);

private:
    void OnCreateCompleted(Engine::AsyncOperation& operation);
    Tamsel::Delegate<void(Engine::AsyncOperation&)> CreateCompletedDelegate();

    std::vector<std::unique_ptr<IAssetProcessor>> _assetProcessors;    // run on every loaded asset
    LoadOperationCache _loadOperations;                                // key -> the pack's load request
    std::string _path;                                                 // the pack file
    Engine::Ref<Engine::AssetPack> _assetPack;                         // the open pack
    std::shared_ptr<Engine::AssetPackCreateRequest> _createOperation;  // the open request
    bool _destroyAssetsOnUnload = false;
};

}  // namespace Tamsel::Assets::Bundles
