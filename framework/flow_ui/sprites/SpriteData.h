// One sprite of an atlas in one resolution: its finished geometry (vertex
// positions around its anchor point, texture coordinates into the atlas
// texture, triangle list) and where its material is found. The atlas
// builder writes these; the running game only reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/sprites/TamselSpriteAnchor.h"

namespace Tamsel::Sprites {

struct SpriteData {
    std::string Name;                            // sprite name
    std::vector<Engine::Vector3> Vertices;       // local positions, anchor point included
    std::vector<Engine::Vector2> Uvs;            // one texture coordinate per vertex
    std::vector<int> Indices{0, 3, 1, 2, 3, 0};  // triangle list (a quad by default)
    std::string Material;                        // built-in resource path of the material
    std::string MaterialAssetReferenceGuid;      // the material in the asset catalog
    std::string SourceTextureGuid;               // the texture the sprite was cut from
    AtlasBuilder::TamselSpriteAnchor Anchor = AtlasBuilder::TamselSpriteAnchor::TopLeft;

    static void DescribeFields(Engine::FieldTable<SpriteData>& f);
};

}  // namespace Tamsel::Sprites
