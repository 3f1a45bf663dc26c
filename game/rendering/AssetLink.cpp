/*
 * Derives an asset's name and its loadable resources path from the one authored path. The name is
 * worked out once, at construction, and stored; the resources path is computed anew at each call.
 */
#include "game/rendering/AssetLink.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Assets {

namespace {

constexpr std::string_view kResourcesFolder = "Resources/";
constexpr std::string_view kTemplateExtension = ".blueprint";

}  // namespace

// The name is declared first in the struct and so is initialized first, while assetPath still
// holds its text. Declaring m_AssetPath before it would take the name from a moved-from string.
AssetLink::AssetLink(std::string assetPath, std::string assetGUID)
    : m_AssetName(GetAssetName(assetPath)), m_AssetPath(std::move(assetPath)), m_AssetGUID(std::move(assetGUID)) {}

void AssetLink::DescribeFields(Engine::FieldTable<AssetLink>& fields) {
    fields.Field("m_AssetName", &AssetLink::m_AssetName);
    fields.Field("m_AssetPath", &AssetLink::m_AssetPath);
    fields.Field("m_AssetGUID", &AssetLink::m_AssetGUID);
}

std::string AssetLink::GetAssetName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The cut is at the first dot, so "UI/Tray.large.blueprint" gives "Tray", not "Tray.large".
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string AssetLink::RessourcesPath() const {
    // A path outside every resources folder is taken whole rather than cut at a wrong place.
    const std::size_t folder = m_AssetPath.rfind(kResourcesFolder);
    std::string path = folder == std::string::npos ? m_AssetPath : m_AssetPath.substr(folder + kResourcesFolder.size());
    // After an erase the search resumes at the same index, where the text that followed has moved
    // up.
    for (std::size_t at = path.find(kTemplateExtension); at != std::string::npos;
         at = path.find(kTemplateExtension, at))
        path.erase(at, kTemplateExtension.size());
    return path;
}

}  // namespace Tamsel::Racing::Assets
