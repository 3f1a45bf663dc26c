// The assets a template needs besides itself, listed on the template as a
// component: a handle that loads such a template loads them with it, from
// the same source, unloads them with itself and disposes them on its own
// disposal. The list is filled by content tools; each entry names the
// dependency's asset path and the type to load it as.
//
// Type names come from asset data, so they are resolved only through the
// engine's registries, keyed by the name itself: the content model's type
// registry (components, data assets) and the asset loaders' type names
// ("GameObject", "Texture2D", ...). An unknown name gives no handle and a
// logged error.
//
//   {"type": "Tamsel.Assets.AssetDependencies", "fields": {"_dependencies": [
//       {"_isHandled": true, "_path": "Templates/Assets/CrateLid", "_typeName": "GameObject"}]}}
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/assets/AssetType.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Assets {

class AssetHandleCollection;
class IAssetResources;

/// One dependency of a template.
struct AssetDependency {
    bool _isHandled = true;  // takes part in loading
    std::string _path;       // the dependency's asset path
    std::string _typeName;   // the full name of the type it is loaded as

    bool IsHandled() const { return _isHandled; }
    const std::string& Path() const { return _path; }
    const std::string& TypeName() const { return _typeName; }

    static void DescribeFields(Engine::FieldTable<AssetDependency>& f);
};

class AssetDependencies : public Engine::Behaviour {
public:
    using KeyFunction = std::function<std::string(std::string_view path)>;

    const std::vector<AssetDependency>& Dependencies() const { return _dependencies; }
    void SetDependencies(std::vector<AssetDependency> dependencies) { _dependencies = std::move(dependencies); }

    /// A new collection of one handle per handled entry whose key
    /// (`getAssetKey` of its path) and type name are not empty and whose
    /// type is known.
    std::shared_ptr<AssetHandleCollection> GetAssetHandles(const std::shared_ptr<IAssetResources>& resources,
                                                           const KeyFunction& getAssetKey) const;
    /// The source's untyped handle of the key for the named type; a missing
    /// source or key is reported ("resources is null.", "key is null."), an
    /// unknown type logged; null then.
    static AssetHandlePtr GetAssetHandle(const std::shared_ptr<IAssetResources>& resources, std::string_view key,
                                         std::string_view typeName);
    /// The type a name resolves to (remembered per name), or none.
    static std::optional<AssetType> ResolveType(std::string_view typeName);

    static void DescribeFields(Engine::FieldTable<AssetDependencies>& f);

private:
    std::vector<AssetDependency> _dependencies;
};

}  // namespace Tamsel::Assets
