// Where an asset of the catalog lives: the keys it is known by (its key, its
// reference id and its labels), the resource it is read from and the name of
// its type.
#pragma once

#include <string>
#include <vector>

namespace Engine::AssetCatalog {

struct ResourceLocation {
    std::string primaryKey;           // the key the index gives it
    std::string guid;                 // its reference id (may be empty)
    std::string internalId;           // the resource path it is read from
    std::string typeName;             // the asset type's name (may be empty)
    std::vector<std::string> labels;  // further keys that name groups of assets
    std::string indexPath;            // the index document that listed it (empty for plain resource paths)

    friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

}  // namespace Engine::AssetCatalog
