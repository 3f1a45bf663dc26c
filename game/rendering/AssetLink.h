// A serialized reference to an asset by its path: the asset's name, its
// path as authored ("Assets/Art/Resources/UI/Tray.blueprint") and its id.
// The resources path is what built-in resource loading takes ("UI/Tray").
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Assets {}

namespace Tamsel::Racing::Assets {

// The game's asset names and the framework's handles are one family (as in AssetLoader.h),
// whichever of the two headers a file sees first.
using namespace ::Tamsel::Assets;

struct AssetLink {
    AssetLink() = default;
    /// Keeps both and names the link after the path's file.
    AssetLink(std::string assetPath, std::string assetGUID);

    /// The text after the path's last "/" (the whole path without one), cut before its first ".".
    static std::string GetAssetName(std::string_view path);

    const std::string& AssetName() const { return m_AssetName; }
    const std::string& AssetPath() const { return m_AssetPath; }
    const std::string& AssetGUID() const { return m_AssetGUID; }
    /// The path from just after its last "Resources/" on (the whole path without one), every ".blueprint" removed.
    std::string RessourcesPath() const;
    /// The asset path.
    const std::string& ToString() const { return m_AssetPath; }

    // Authoring hooks: the game keeps the stored path.
    void SetAsset(const void* /*asset*/) {}
    void RefreshPath() {}

    static void DescribeFields(Engine::FieldTable<AssetLink>& fields);

    std::string m_AssetName;
    std::string m_AssetPath;
    std::string m_AssetGUID;
};

}  // namespace Tamsel::Racing::Assets
