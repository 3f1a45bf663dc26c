// The visual of one grid tile's terrain (a scene component on the tile).
// Stand-in: the surfaces, sides, corners, sand and liquid meshes of the terrain.
// It holds what the grid calls: the terrain it shows, the shared liquid
// offsets it writes its entry into, the water-edge glow switch and the
// world height of its surface.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "game/framework/enums/TerrainType.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

/// The edges and neighbour slots of a tile: "bottom" is -z (the previous row),
/// "top" +z (the next row), "left" -x, "right" +x.
#define RACING_TILE_NEIGHBOURS(X) \
    X(BOTTOM_LEFT, 0) X(BOTTOM, 1) X(BOTTOM_RIGHT, 2) X(LEFT, 3) X(RIGHT, 4) X(TOP_LEFT, 5) X(TOP, 6) X(TOP_RIGHT, 7)
ENGINE_ENUM(eNeighbour, int, RACING_TILE_NEIGHBOURS)

class TerrainVisual : public Engine::Behaviour {
public:
    /// The liquid offset a tile starts with (U, V).
    static constexpr Engine::Vector2 DEFAULT_UV_OFFSET{0.0f, 0.5f};
    /// The liquid shader's table: 8 rows of 20 tiles.
    static constexpr int LIQUID_UV_ENTRIES = 160;
    static constexpr int LIQUID_UV_ROW = 20;

    /// The terrains of the eight neighbours in eNeighbour order (none off the grid).
    using NeighbourTerrains = std::array<std::optional<eTerrainType>, 8>;

    /// Shows the terrain: writes the tile's liquid offset into its entry of both
    /// shared arrays and hands the arrays to the liquid material.
    void SetTerrainType(eTerrainType terrainType, const NeighbourTerrains& neighbours, int tileIndex, int gridWidth,
                        int gridDepth, std::span<float> offsetsU, std::span<float> offsetsV);
    /// A neighbour changed: the shared sides are rebuilt for the current terrain.
    void OnNeighbourTerrainUpdated(eTerrainType terrainType, const NeighbourTerrains& neighbours);
    void DisableWaterEdgeGlow() { m_WaterEdgeGlow = false; }

    /// The entry of the liquid arrays that a tile writes: its column plus its row
    /// times the shader's row length, clamped into the table.
    static int LiquidEntry(int tileIndex, int gridWidth);

    /// The world y of the visual's surface.
    float TerrainHeight() const;
    eTerrainType TerrainType() const { return m_TerrainType; }
    const NeighbourTerrains& Neighbours() const { return m_Neighbours; }
    bool WaterEdgeGlow() const { return m_WaterEdgeGlow; }
    int Rebuilds() const { return m_Rebuilds; }

    static void DescribeFields(Engine::FieldTable<TerrainVisual>& fields);

private:
    std::shared_ptr<Engine::Material> m_LiquidMaterial;  // receives the shared offset arrays
    eTerrainType m_TerrainType = eTerrainType::ASPHALT;
    NeighbourTerrains m_Neighbours{};
    bool m_WaterEdgeGlow = true;
    int m_Rebuilds = 0;  // how often the look was rebuilt
};

}  // namespace Tamsel::Racing
