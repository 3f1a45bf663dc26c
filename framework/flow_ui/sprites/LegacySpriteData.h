// The older form of a sprite record, which held its material itself rather
// than a path to it. Kept so that old atlas files still read; nothing at run
// time uses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace Tamsel::Sprites::Legacy {

struct LegacySpriteData {
    std::string Name;
    std::vector<Engine::Vector3> Vertices;
    std::vector<Engine::Vector2> Uvs;
    std::vector<int> Indices{0, 3, 1, 2, 3, 0};
    std::shared_ptr<Engine::Material> Material;  // the material itself
    std::string SourceTextureGuid;

    static void DescribeFields(Engine::FieldTable<LegacySpriteData>& f);
};

}  // namespace Tamsel::Sprites::Legacy
