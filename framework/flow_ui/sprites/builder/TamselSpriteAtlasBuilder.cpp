/*
 * Gives an atlas builder at least one resolution to work with and lists the members its field
 * table covers.
 */
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilder.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Sprites::AtlasBuilder {

void TamselSpriteAtlasBuilder::Initialize() {
    // A list that already has entries is left as it is, so calling this again adds nothing.
    if (_resolutions.empty()) _resolutions.emplace_back();
}

// Being a static member, this can name the private fields too; each key spells its member exactly,
// leading underscore included.
void TamselSpriteAtlasBuilder::DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuilder>& f) {
    using B = TamselSpriteAtlasBuilder;
    f.Field("_textureInfoContainer", &B::_textureInfoContainer);
    f.Field("_textureGroupInfoContainers", &B::_textureGroupInfoContainers);
    f.Field("_finalAtlasWidth", &B::_finalAtlasWidth);
    f.Field("_finalAtlasHeight", &B::_finalAtlasHeight);
    f.Field("_finalAtlasWastage", &B::_finalAtlasWastage);
    f.Field("_resolutions", &B::_resolutions);
    f.Field("_settings", &B::_settings);
    f.Field("_atlasData", &B::_atlasData);
    f.Field("AtlasMaterials", &B::AtlasMaterials);
    f.Field("AtlasTextures", &B::AtlasTextures);
}

}  // namespace Tamsel::Sprites::AtlasBuilder
