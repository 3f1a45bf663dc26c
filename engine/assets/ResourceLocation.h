// Where an asset of the catalog lives: the keys it is known by (its key, its
// reference id and its labels), the resource it is read from (a built-in
// resource, or an entry of an asset pack) and the name of its type.
#pragma once

#include <string>
#include <vector>

namespace Engine::AssetCatalog {

struct ResourceLocation {
    std::string primaryKey;           // the key the index gives it
    std::string guid;                 // its reference id (may be empty)
    std::string internalId;           // the resource path it is read from (in a pack: the entry's name)
    std::string typeName;             // the asset type's name (may be empty)
    std::vector<std::string> labels;  // further keys that name groups of assets
    std::string indexPath;            // the index document that listed it (empty for plain resource paths)
    std::string pack;                 // the pack file holding it, inside packFolder (empty: a built-in resource)
    std::string packFolder;           // "StreamingAssets" or "PersistentData" (for a pack)

    friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

}  // namespace Engine::AssetCatalog
