/*
 * Ties each stored field name to a SpriteData member. Both material entries are plain strings, a
 * path and a GUID, so reading a sprite record brings in no material object.
 */
#include "framework/flow_ui/sprites/SpriteData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Sprites {

void SpriteData::DescribeFields(Engine::FieldTable<SpriteData>& f) {
    f.Field("Name", &SpriteData::Name);
    f.Field("Vertices", &SpriteData::Vertices);
    f.Field("Uvs", &SpriteData::Uvs);
    f.Field("Indices", &SpriteData::Indices);
    f.Field("Material", &SpriteData::Material);
    f.Field("MaterialAssetReferenceGuid", &SpriteData::MaterialAssetReferenceGuid);
    f.Field("SourceTextureGuid", &SpriteData::SourceTextureGuid);
    f.Field("Anchor", &SpriteData::Anchor);
}

}  // namespace Tamsel::Sprites
