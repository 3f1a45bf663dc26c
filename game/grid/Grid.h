// The scene's track grid (a component service): it owns the tiles, makes
// them from a reference tile and the grid size, answers index look-ups and
// neighbour queries, and keeps the two liquid-offset arrays that every tile
// shares. Tile index = row x width + column + 1 (column along +x, row along
// +z); the tile of column c and row r stands at world (tile width x c, 0,
// tile depth x r) whatever the grid's own position. The grid handler
// generates it at its initialization and clears it at its clean-up.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

class Grid : public SerializedRacingService {
public:
    /// The grid's size and the id of the track it shows.
    struct GridAttributes {
        std::string m_GridID;  // the stage id of the track on the grid
        int m_GridWidth = 0;   // tile columns, along +x
        int m_GridDepth = 0;   // tile rows, along +z
        int m_GridHeight = 0;  // world height of the grid's touch box

        const std::string& ID() const { return m_GridID; }
        void SetID(std::string id) { m_GridID = std::move(id); }

        static void DescribeFields(Engine::FieldTable<GridAttributes>& fields);
    };

    /// The template tile (its scale is the tile size) and the tiles' parent.
    struct TileAttributes {
        Engine::Ref<Tile> m_ReferenceTile;
        Engine::Ref<Engine::Transform> m_TileContainer;

        static void DescribeFields(Engine::FieldTable<TileAttributes>& fields);
    };

    static constexpr std::string_view MISSING_REFERENCE_TILE_ERROR =
        "Grid Error : you need a reference Tile with a TileRenderer to generate the grid";

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::Grid;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::Grid; }

    GridAttributes& Attributes() { return m_Attributes; }
    const GridAttributes& Attributes() const { return m_Attributes; }
    TileAttributes& GetTileAttributes() { return m_TileAttribute; }
    const std::vector<Engine::Ref<Tile>>& Tiles() const { return m_Tiles; }
    Engine::Vector3 GridMiddlePoint() const { return m_GridMiddlePoint; }
    /// The grid node's world position: the origin of saved object positions.
    Engine::Vector3 TilePosition() const;
    /// The reference tile's size (default one unit).
    Engine::Vector3 ReferenceTileSize() const;

    /// Sizes the reference tile (the grid-size service calls it before generation).
    void InitializeTileSize(float tileSizeMultiplier);
    virtual void GenerateGrid();
    virtual void ClearGrid();
    virtual void GenerateTileGrid(bool unloadUnusedAssets);
    void ClearTileGrid(bool unloadUnusedAssets);

    /// The tile of that index, or null (logged) outside 1 ... tile count.
    Tile* GetTileFromIndex(int index) const;
    /// Eight entries in eNeighbour order, null off the grid.
    std::array<Tile*, 8> GetNeighbours(int index) const;
    /// The tiles within `radius` columns and rows, clipped to the grid, from the
    /// top row down and left to right within a row; empty for a negative radius.
    std::vector<Tile*> GetProximityTiles(int index, int radius) const;
    /// The midpoint between the first and the last tile.
    Engine::Vector3 GetGridCenter() const;
    /// The grid's world extent: tile size x (width, height, depth).
    Engine::Vector3 GetGridSize() const;
    /// Whether the 0-based column and row are a corner of the grid.
    bool IsTileCorner(int x, int z) const;

    /// The shared liquid offsets (160 entries each).
    const std::vector<float>& LiquidTerrainUVOffsetU() const { return m_LiquidTerrainUVOffsetU; }
    const std::vector<float>& LiquidTerrainUVOffsetV() const { return m_LiquidTerrainUVOffsetV; }

    static void DescribeFields(Engine::FieldTable<Grid>& fields);

private:
    GridAttributes m_Attributes;
    TileAttributes m_TileAttribute;
    std::vector<Engine::Ref<Tile>> m_Tiles;  // element k is the tile of index k + 1
    std::vector<float> m_LiquidTerrainUVOffsetU = std::vector<float>(TerrainVisual::LIQUID_UV_ENTRIES, 0.0f);
    std::vector<float> m_LiquidTerrainUVOffsetV = std::vector<float>(TerrainVisual::LIQUID_UV_ENTRIES, 0.0f);
    Engine::Vector3 m_GridMiddlePoint;
};

}  // namespace Tamsel::Racing
