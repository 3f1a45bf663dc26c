// The endless runner's terrain-blend shader for the software rasteriser
// ("Rallux/Endless Terrain Blend"): ground before the switch point
// _NextTerrainPosition (along the road's way, _TerrainForward) shows
// _PrimaryTerrain, ground past it _SecondaryTerrain, with a short soft band
// between; each side is raised by its height offset.
#pragma once

#include <string_view>

namespace Tamsel::Racing {

class EndlessTerrainBlendShader {
public:
    static constexpr std::string_view SHADER_NAME = "Rallux/Endless Terrain Blend";
    static constexpr float BLEND_WIDTH = 2.0f;  // world units of the soft band between the biomes

    /// Registers the shader once (again after the registry was reset).
    static void Register();
    /// How much of the secondary terrain a point shows: 0 on the primary side, 1 on the far side.
    static float SecondaryWeight(float signedDistanceAlongForward);
};

}  // namespace Tamsel::Racing
