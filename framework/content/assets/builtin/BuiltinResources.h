// The asset source over the engine's built-in resources folder, below a
// root path (empty: the whole folder). Its handles load by key, the key
// being the resource path below the root; every handle of one key shares
// one load request, and the key's request is forgotten when its last loaded
// handle lets go, so the next load reads the asset again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Resources.h"
#include "framework/content/assets/AssetResources.h"

namespace Tamsel::Assets::Builtin {

template <typename T>
class BuiltinAssetHandle;

class BuiltinResources : public AssetResources {
public:
    using LoadOperationCache = std::unordered_map<std::string, std::shared_ptr<Engine::ResourceRequest>>;

    /// The root path is stored as given.
    explicit BuiltinResources(std::string path) : _path(std::move(path)) {}

    /// The load requests shared per key.
    LoadOperationCache& LoadOperations() { return _loadOperations; }
    /// The root path below the resources folder.
    const std::string& Path() const { return _path; }

    /// A new handle of the key for a T (defined in BuiltinAssetHandle.h).
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> CreateHandle(std::string_view key);

    /// The engine loader to read a resource with for a type: the type's own,
    /// or for the base object type the one the resource's file calls for.
    static std::string LoaderNameFor(std::string_view resourcePath, const AssetType& type);

protected:
    AssetHandlePtr CreateHandle(std::string_view key, IAssetHandleFactory& factory) override {
        return factory.Create(*this, key);
    }
    AssetHandlePtr CreateHandle(std::string_view key, const AssetType& type) override;
    void OnKeyReleased(const std::string& key) override { _loadOperations.erase(key); }

private:
    LoadOperationCache _loadOperations;  // key -> the engine's load request
    std::string _path;                   // the root path
};

}  // namespace Tamsel::Assets::Builtin
