/*
 * Maps the older sprite record, whose material is an object inside the record, to its stored field
 * names, so that a reader can fill the struct entry by entry.
 */
#include "framework/flow_ui/sprites/LegacySpriteData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Sprites::Legacy {

void LegacySpriteData::DescribeFields(Engine::FieldTable<LegacySpriteData>& f) {
    f.Field("Name", &LegacySpriteData::Name);
    f.Field("Vertices", &LegacySpriteData::Vertices);
    f.Field("Uvs", &LegacySpriteData::Uvs);
    f.Field("Indices", &LegacySpriteData::Indices);
    f.Field("Material", &LegacySpriteData::Material);
    f.Field("SourceTextureGuid", &LegacySpriteData::SourceTextureGuid);
}

}  // namespace Tamsel::Sprites::Legacy
