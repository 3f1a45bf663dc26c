/*
 * Gives a resolution's settings their text form, sort order and field table, with the text shared
 * with AtlasDataResolution.
 */
#include "framework/flow_ui/sprites/AssetResolution.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/AtlasDataResolution.h"

namespace Tamsel::Sprites {

std::string AssetResolution::ToString() const { return AtlasDataResolution::ResolutionText(_scale); }

int AssetResolution::CompareTo(const AssetResolution& other) const {
    // The sign is reversed against the numbers: scale 2 compared with scale 1 gives -1 and sorts
    // first.
    if (_scale > other._scale) return -1;
    if (_scale < other._scale) return 1;
    return 0;
}

void AssetResolution::DescribeFields(Engine::FieldTable<AssetResolution>& f) {
    f.Field("_scale", &AssetResolution::_scale);
    f.Field("_maxAtlasSize", &AssetResolution::_maxAtlasSize);
    f.Field("_dicingSize", &AssetResolution::_dicingSize);
    f.Field("_isEnabled", &AssetResolution::_isEnabled);
}

}  // namespace Tamsel::Sprites
