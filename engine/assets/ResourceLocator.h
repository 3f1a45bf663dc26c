// The catalog's index: every asset that the index documents under
// resources/Catalog/ list, by key, reference id and label. Each document is
//
//   { "entries": [ { "key": "SharkAnimator", "guid": "5c0e...", "path": "Animators/Shark",
//                    "type": "AnimatorController", "labels": [ "animators" ] } ] }
//
// and the documents are read in path order, so content adds assets by adding
// files. An entry may instead name an asset pack (inside the streaming-assets
// or the persistent folder) and entries of it, whose "path" is the name of an
// entry of the pack:
//
//   { "pack": "Bundles/LinuxPlayer/ui.engine3d", "folder": "StreamingAssets",
//     "entries": [ { "key": "HudIcons_1x", "path": "Materials/HudIcons_1x", "type": "Material" } ] }
// A key that no entry names but that is the path of a resource
// locates that resource (its type then comes from the caller).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/assets/ResourceLocation.h"

namespace Engine::AssetCatalog {

class ResourceLocator final : public Object {
public:
    /// The folder of the index documents.
    static constexpr std::string_view kIndexFolder = "Catalog";

    ResourceLocator();

    /// Reads every index document of the current resources folder; bad
    /// documents and entries are logged and left out.
    void Load();
    /// Appends the locations a key names (index entries first, in index
    /// order); false when it names none.
    bool Locate(std::string_view key, std::vector<ResourceLocation>& out) const;
    /// Whether the key names some location.
    bool Contains(std::string_view key) const;
    /// Every entry of the index.
    const std::vector<ResourceLocation>& locations() const { return m_Locations; }
    /// Every key, reference id and label, each once, in index order.
    std::vector<std::string> Keys() const;

private:
    /// An entry naming a pack and entries of it.
    void ReadPackGroup(const nlohmann::json& group, std::size_t index, const std::string& indexPath);
    /// One entry (of a pack when `pack` is given); a bad one is logged and left out.
    void ReadEntry(const nlohmann::json& entry, std::size_t index, const std::string& indexPath,
                   const ResourceLocation* pack);

    std::vector<ResourceLocation> m_Locations;
};

}  // namespace Engine::AssetCatalog
