/*
 * Builds a rectangular field of tiles by copying a reference tile, and answers index, neighbour
 * and extent queries on it. InitializeTileSize belongs before GenerateGrid, because the reference
 * tile's size sets the spacing of the copies. GenerateGrid makes the tiles first, then refills the
 * two liquid offset arrays and hands them to the tiles. Queries read m_Tiles row by row, so its
 * order must match the tile numbering.
 */
#include "game/grid/Grid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Shader.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TrackAndTerrainShaders.h"

namespace Tamsel::Racing {

namespace {

void LogMissingReferenceTile() {
    Debugging::Detamsel::LogError(GameConstants::GRID_DETAMSEL_TAG, Grid::MISSING_REFERENCE_TILE_ERROR);
}

/// Water meshes stay on everywhere but in a race, where the device tier decides.
bool GridEnablesWaterMeshes() {
    // Without a scene context the grid counts as not racing, so the water meshes stay on and the
    // tier is not asked.
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const bool racing = scene != nullptr && scene->IsRacingMode();
    return !racing || TierManager::GetEnableHighEndTransparentRenderers();
}

}  // namespace

void Grid::GridAttributes::DescribeFields(Engine::FieldTable<GridAttributes>& fields) {
    fields.Field("m_GridID", &GridAttributes::m_GridID);
    fields.Field("m_GridWidth", &GridAttributes::m_GridWidth);
    fields.Field("m_GridDepth", &GridAttributes::m_GridDepth);
    fields.Field("m_GridHeight", &GridAttributes::m_GridHeight);
}

void Grid::TileAttributes::DescribeFields(Engine::FieldTable<TileAttributes>& fields) {
    fields.Field("m_ReferenceTile", &TileAttributes::m_ReferenceTile);
    fields.Field("m_TileContainer", &TileAttributes::m_TileContainer);
}

Engine::Vector3 Grid::TilePosition() const { return transform()->position(); }

Engine::Vector3 Grid::ReferenceTileSize() const {
    const Tile* reference = m_TileAttribute.m_ReferenceTile.get();
    return reference != nullptr ? reference->Size() : Engine::Vector3::one;
}

void Grid::InitializeTileSize(float tileSizeMultiplier) {
    Tile* reference = m_TileAttribute.m_ReferenceTile.get();
    if (reference == nullptr) {
        LogMissingReferenceTile();
        return;
    }
    reference->InitializeReferenceTile(tileSizeMultiplier);
}

void Grid::GenerateGrid() {
    // The tiles must exist before the steps below: the first one's position goes to the shader,
    // and each one is given the offset arrays.
    GenerateTileGrid(false);
    // One liquid slot per tile of a shader row's length: a default grid of
    // 15 rows needs 300 slots, more than the shader's own 160.
    const std::size_t tableSize = TerrainVisual::LiquidTableSize(m_Attributes.m_GridDepth);
    // Both arrays get their final length before the tiles receive them.
    m_LiquidTerrainUVOffsetU.assign(tableSize, 0.0f);
    m_LiquidTerrainUVOffsetV.assign(tableSize, 0.0f);
    // This only warns, and generation goes on. In a grid of 22 columns, columns 20 and 21 of one
    // row share the slots of columns 0 and 1 of the next.
    if (m_Attributes.m_GridWidth > TerrainVisual::NUM_COLUMNS_IN_SHADER)
        TRDetamsel::LogWarning(GameConstants::GRID_DETAMSEL_TAG,
                               std::string("Grid of ")
                                   .append(std::to_string(m_Attributes.m_GridWidth))
                                   .append(" columns is wider than the liquid shader's rows; columns from 20 on share "
                                           "the slots of the next row"));
    const std::size_t entries = std::min(m_LiquidTerrainUVOffsetU.size(), m_LiquidTerrainUVOffsetV.size());
    for (std::size_t i = 0; i < entries; ++i) {
        m_LiquidTerrainUVOffsetU[i] = TerrainVisual::DEFAULT_UV_OFFSET.x;
        m_LiquidTerrainUVOffsetV[i] = TerrainVisual::DEFAULT_UV_OFFSET.y;
    }
    // The liquid material finds each tile's slot from the first tile's centre and the tile size.
    if (const Tile* first = m_Tiles.empty() ? nullptr : m_Tiles.front().get()) {
        const Engine::Vector3 origin = first->transform()->position();
        const Engine::Vector3 size = ReferenceTileSize();
        // The first two components are the first tile's world x and z, the last two the tile's
        // width and depth; height plays no part in finding a slot.
        Engine::Shader::SetGlobalVector(TerrainAndTrackShaders::LIQUID_SLOT_GRID_KEY,
                                        Engine::Vector4(origin.x, origin.z, size.x, size.z));
    }
    // Asked once before the loop, so that the whole grid gets the same answer.
    const bool enableWaterMeshes = GridEnablesWaterMeshes();
    for (const auto& tile : m_Tiles)
        if (Tile* t = tile.get()) t->Initialize(m_LiquidTerrainUVOffsetU, m_LiquidTerrainUVOffsetV, enableWaterMeshes);
}

void Grid::ClearGrid() {
    ClearTileGrid(false);
    // The reference tile is cleaned up but not destroyed, so a later GenerateGrid can copy it
    // again.
    if (Tile* reference = m_TileAttribute.m_ReferenceTile.get()) reference->CleanUp();
}

void Grid::GenerateTileGrid(bool unloadUnusedAssets) {
    // Clearing comes before the check of the reference tile, so a missing reference leaves an
    // empty grid and not the previous tiles.
    ClearTileGrid(unloadUnusedAssets);
    Tile* reference = m_TileAttribute.m_ReferenceTile.get();
    if (reference == nullptr) {
        LogMissingReferenceTile();
        return;
    }
    // A negative size counts as zero. That gives no tiles, and keeps the unsigned product in the
    // reserve call from becoming huge.
    const int width = std::max(0, m_Attributes.m_GridWidth);
    const int depth = std::max(0, m_Attributes.m_GridDepth);
    const Engine::Vector3 tileSize = reference->Size();
    Engine::Transform* container = m_TileAttribute.m_TileContainer.get();
    // With no container set, the tiles hang under the grid's own node.
    if (container == nullptr) container = transform();
    m_Tiles.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
    for (int row = 0; row < depth; ++row) {
        for (int column = 0; column < width; ++column) {
            Engine::GameObject* copy = Engine::Instantiate(reference->gameObject());
            Tile* tile = copy != nullptr ? copy->GetComponent<Tile>() : nullptr;
            if (tile == nullptr) continue;
            // The reference is switched off at the end of a generation, so copies made by a later
            // one may start out inactive.
            copy->SetActive(true);
            // The world position is set before the parent, and the flag keeps it, so the
            // container's own offset does not shift the tile. With tiles of 2 x 2, column 3 of row
            // 1 stands at (6, 0, 2).
            copy->transform()->setPosition(
                {tileSize.x * static_cast<float>(column), 0.0f, tileSize.z * static_cast<float>(row)});
            copy->transform()->SetParent(container, true);
            // In a grid 5 wide, the tile at row 2, column 3 gets 2 x 5 + 3 + 1 = 14.
            tile->SetTileIndex(row * width + column + 1);
            tile->SetGrid(this);
            copy->setName("Tile_" + std::to_string(tile->TileIndex()));
            m_Tiles.emplace_back(tile);
        }
    }
    // The template serves only for copying, so it is hidden once the copies are made.
    reference->gameObject()->SetActive(false);

    // As the placement rules expect it: the tile counts are subtracted from
    // world coordinates, and half a tile is added on x only.
    const Engine::Vector3 g = TilePosition();
    const auto w = static_cast<float>(width);
    const auto d = static_cast<float>(depth);
    m_GridMiddlePoint = {std::fabs(tileSize.x * w / 2.0f + g.x - w + tileSize.x / 2.0f), std::fabs(g.y),
                         std::fabs(tileSize.z * d / 2.0f + g.z - d)};
}

void Grid::ClearTileGrid(bool unloadUnusedAssets) {
    // Tiles go in reverse order of creation, each cleaned up while its object still exists;
    // references that are already null are skipped.
    for (auto it = m_Tiles.rbegin(); it != m_Tiles.rend(); ++it) {
        Tile* tile = it->get();
        if (tile == nullptr) continue;
        tile->CleanUp();
        if (Engine::Application::isPlaying())
            Engine::Object::Destroy(tile->gameObject());
        else
            Engine::Object::DestroyImmediate(tile->gameObject());
    }
    m_Tiles.clear();
    // Assets are released with their last user, so there is nothing more to unload.
    static_cast<void>(unloadUnusedAssets);
}

Tile* Grid::GetTileFromIndex(int index) const {
    // The lower bound is tested first, so a negative index never reaches the cast to an unsigned
    // type.
    if (index >= 1 && static_cast<std::size_t>(index) <= m_Tiles.size())
        return m_Tiles[static_cast<std::size_t>(index - 1)].get();
    TRDetamsel::LogError(GameConstants::GRID_DETAMSEL_TAG, "Looking for wrong index: " + std::to_string(index));
    return nullptr;
}

std::array<Tile*, 8> Grid::GetNeighbours(int index) const {
    std::array<Tile*, 8> neighbours{};
    const int width = m_Attributes.m_GridWidth;
    const int depth = m_Attributes.m_GridDepth;
    if (width < 1 || index < 1) return neighbours;
    // Undoes the tile numbering: in a grid 5 wide, index 14 gives row 13 / 5 = 2 and column 13 % 5
    // = 3. The check above rules out a division by zero.
    const int row = (index - 1) / width;
    const int column = (index - 1) % width;
    std::size_t slot = 0;
    // Goes from the row of lower z upwards, left to right, leaving out the centre. For index 14 of
    // a grid 5 wide and at least 4 deep, the slots hold tiles 8, 9, 10, 13, 15, 18, 19 and 20.
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            const int c = column + dc;
            const int r = row + dr;
            // For a negative row or column this number wraps around; the range tests that follow
            // keep it from being used, and the last of them covers a tile list shorter than width
            // x depth.
            const std::size_t k =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c);
            if (c >= 0 && c < width && r >= 0 && r < depth && k < m_Tiles.size()) neighbours[slot] = m_Tiles[k].get();
            // The slot advances even when the neighbour is off the grid, so each direction keeps
            // its fixed place in the array.
            ++slot;
        }
    }
    return neighbours;
}

std::vector<Tile*> Grid::GetProximityTiles(int index, int radius) const {
    std::vector<Tile*> tiles;
    const int width = m_Attributes.m_GridWidth;
    const int depth = m_Attributes.m_GridDepth;
    if (radius < 0 || width < 1 || index < 1) return tiles;
    const int row = (index - 1) / width;
    const int column = (index - 1) % width;
    // Unlike GetNeighbours, this includes the centre tile. Radius 1 around index 14 of a 5 x 4
    // grid gives 18, 19, 20, then 13, 14, 15, then 8, 9, 10.
    for (int r = std::min(depth - 1, row + radius); r >= std::max(0, row - radius); --r) {
        for (int c = std::max(0, column - radius); c <= std::min(width - 1, column + radius); ++c) {
            const std::size_t k =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c);
            if (k < m_Tiles.size())
                if (Tile* tile = m_Tiles[k].get()) tiles.push_back(tile);
        }
    }
    return tiles;
}

Engine::Vector3 Grid::GetGridCenter() const {
    const Tile* first = m_Tiles.empty() ? nullptr : m_Tiles.front().get();
    const Tile* last = m_Tiles.empty() ? nullptr : m_Tiles.back().get();
    // With no tiles to measure between, the grid node's own position stands in.
    if (first == nullptr || last == nullptr) return TilePosition();
    // Tile positions are tile centres, so 4 columns of width 2 run from 0 to 6 and the middle is
    // 3.
    return (first->transform()->position() + last->transform()->position()) * 0.5f;
}

Engine::Vector3 Grid::GetGridSize() const {
    const Engine::Vector3 size = ReferenceTileSize();
    return {size.x * static_cast<float>(m_Attributes.m_GridWidth),
            size.y * static_cast<float>(m_Attributes.m_GridHeight),
            size.z * static_cast<float>(m_Attributes.m_GridDepth)};
}

bool Grid::IsTileCorner(int x, int z) const {
    // On a 5 x 4 grid the corners are (0, 0), (4, 0), (0, 3) and (4, 3). In a grid one column
    // wide, column 0 counts as both edges.
    return (x == 0 || x == m_Attributes.m_GridWidth - 1) && (z == 0 || z == m_Attributes.m_GridDepth - 1);
}

void Grid::DescribeFields(Engine::FieldTable<Grid>& fields) {
    // Only the settings are listed; the tiles, liquid offsets and middle point are made anew by
    // GenerateGrid.
    fields.Field("m_Attributes", &Grid::m_Attributes);
    fields.Field("m_TileAttribute", &Grid::m_TileAttribute);
}

}  // namespace Tamsel::Racing
