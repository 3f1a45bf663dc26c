// An asset source as its users see it: it hands out handles by key. Every
// call makes a new handle; handles of one key share only the source's
// bookkeeping of that key (and, for built-in and pack sources, the load).
//
// The typed GetHandle<T> is defined in AssetHandles.h, which includes every
// kind of handle: include that header where typed handles are asked for.
#pragma once

#include <memory>
#include <string_view>

#include "framework/content/assets/AssetType.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Assets {

namespace Builtin {
class BuiltinResources;
}
namespace Bundles {
class BundleResources;
}
namespace Catalog {
class CatalogResources;
}
namespace Debug {
class DebugResources;
}

/// Makes the typed handle of a type for each kind of source (the typed
/// GetHandle<T> passes one to the source, which picks its own kind).
class IAssetHandleFactory {
public:
    virtual ~IAssetHandleFactory() = default;
    virtual AssetHandlePtr Create(Builtin::BuiltinResources& resources, std::string_view key) = 0;
    virtual AssetHandlePtr Create(Bundles::BundleResources& resources, std::string_view key) = 0;
    virtual AssetHandlePtr Create(Catalog::CatalogResources& resources, std::string_view key) = 0;
    virtual AssetHandlePtr Create(Debug::DebugResources& resources, std::string_view key) = 0;
};

class IAssetResources {
public:
    virtual ~IAssetResources() = default;

    /// A new handle of the key whose asset is a T (null when the source has none to give).
    template <typename T>
    std::shared_ptr<IAssetHandle<T>> GetHandle(std::string_view key);
    /// A new untyped handle of the key for an asset of the given type.
    virtual AssetHandlePtr GetHandle(std::string_view key, const AssetType& type) = 0;
    /// A new handle made by the factory for this kind of source.
    virtual AssetHandlePtr GetHandle(std::string_view key, IAssetHandleFactory& factory) = 0;
};

}  // namespace Tamsel::Assets
