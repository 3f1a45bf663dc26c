/*
 * Guards the reuse figure on reading and declares the build results stored with a resolution.
 */
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolution.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Sprites::AtlasBuilder {

// SetReuse accepts a NaN and the member keeps it; callers of this getter see 0.
float AtlasBuilderResolution::Reuse() const { return std::isnan(_reuse) ? 0.0f : _reuse; }

void AtlasBuilderResolution::DescribeFields(Engine::FieldTable<AtlasBuilderResolution>& f) {
    // Adds the base class's settings, which are not listed here.
    f.Inherit<AssetResolution>();
    f.Field("_atlases", &AtlasBuilderResolution::_atlases);
    f.Field("_reuse", &AtlasBuilderResolution::_reuse);
    f.Field("_textures", &AtlasBuilderResolution::_textures);
    f.Field("_textureGroups", &AtlasBuilderResolution::_textureGroups);
}

}  // namespace Tamsel::Sprites::AtlasBuilder
