/*
 * Ties a source texture's path to the sprite name derived from it and checks that path against the
 * file system. The constructor and SetTexturePath both go through NameOfPath, so a new path also
 * replaces the name.
 */
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilderTextureInfo.h"

#include <filesystem>
#include <system_error>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Sprites::AtlasBuilder {

TamselSpriteAtlasBuilderTextureInfo::TamselSpriteAtlasBuilderTextureInfo(std::string texturePath) {
    SetTexturePath(std::move(texturePath));
}

void TamselSpriteAtlasBuilderTextureInfo::SetTexturePath(std::string path) {
    // The name is taken first, because the move below leaves path without dependable contents.
    _name = NameOfPath(path);
    _texturePath = std::move(path);
}

bool TamselSpriteAtlasBuilderTextureInfo::Exists() const {
    if (_texturePath.empty()) return false;
    // With an error code passed in, a failed query gives false instead of throwing; a directory
    // gives false as well.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(_texturePath), error);
}

std::string TamselSpriteAtlasBuilderTextureInfo::NameOfPath(const std::string& path) {
    // Editor paths may use either separator.
    const std::size_t slash = path.find_last_of("/\\");
    std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = fileName.find_last_of('.');
    // A dot at the very end, as in "frame.", counts as no extension, and the dot stays in the
    // name.
    if (dot == std::string::npos || dot + 1 == fileName.size()) return fileName;  // no extension
    const std::string extension = fileName.substr(dot);
    std::string name;
    name.reserve(fileName.size());
    // Drops the extension wherever it occurs: "a.png_b.png" becomes "a_b". The match is
    // case-sensitive, and a file called just ".png" ends up with an empty name.
    for (std::size_t at = 0; at < fileName.size();) {
        if (fileName.compare(at, extension.size(), extension) == 0) {
            at += extension.size();
        } else {
            name.push_back(fileName[at++]);
        }
    }
    return name;
}

void TamselSpriteAtlasBuilderTextureInfo::DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuilderTextureInfo>& f) {
    using T = TamselSpriteAtlasBuilderTextureInfo;
    f.Field("_texturePath", &T::_texturePath);
    f.Field("_textureGuid", &T::_textureGuid);
    f.Field("_name", &T::_name);
    f.Field("_anchor", &T::_anchor);
    f.Field("_customAnchorX", &T::_customAnchorX);
    f.Field("_customAnchorY", &T::_customAnchorY);
    f.Field("_overlapVertices", &T::_overlapVertices);
    f.Field("_isEmpty", &T::_isEmpty);
}

}  // namespace Tamsel::Sprites::AtlasBuilder
