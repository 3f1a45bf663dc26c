/*
 * Chooses which parts of a tile are visible from its terrain type and the terrains in its eight
 * neighbour slots. SetTerrainType does the full pass: surface, height, then walls and sand through
 * Redraw, and last the liquid tables. A neighbour's change runs Redraw alone, which hands the sand
 * on only after the walls have accepted the list. The decisions rest on the height level worked
 * out from the terrain value, with level 0 being liquid, and on whether a slot is empty. A
 * borrowed surface is kept apart from this: it changes the look but not the stored terrain type.
 */
#include "game/rendering/TerrainVisual.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing {

namespace {

constexpr int LIQUID_LEVEL = 0;

// Integer division turns blocks of NUM_TERRAINS_PER_HEIGHT consecutive enum values into levels:
// the first block is 0, the next 1, then 2. The order of the enum therefore decides the height,
// and moving a terrain within it can change its walls and sand.
int HeightOf(eTerrainType terrainType) { return static_cast<int>(terrainType) / NUM_TERRAINS_PER_HEIGHT; }

// An empty slot gives false, so !IsLiquid alone also holds off the grid. Where a real land tile is
// required, the slot has to be tested as well.
bool IsLiquid(const std::optional<eTerrainType>& terrain) { return terrain && HeightOf(*terrain) == LIQUID_LEVEL; }

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetEnabled(const Engine::Ref<Engine::MeshRenderer>& renderer, bool enabled) {
    if (Engine::MeshRenderer* r = renderer.get()) r->setEnabled(enabled);
}

}  // namespace

// --- sMeshVisual

void sMeshVisual::EnableMesh(const std::vector<std::shared_ptr<Engine::Mesh>>& meshes) {
    Engine::GameObject* object = Renderer.get();
    // A part already shown keeps its mesh, so redraws after a neighbour's change do not make it
    // jump to another random one.
    if (object != nullptr && object->activeSelf()) return;
    // An empty list has no index to pick; the part is then switched on with the mesh its filter
    // already holds.
    if (Engine::MeshFilter* filter = Filter.get(); filter != nullptr && !meshes.empty())
        filter->setSharedMesh(
            meshes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(meshes.size())))]);
    if (object != nullptr) object->SetActive(true);
}

void sMeshVisual::Disable() { SetActive(Renderer, false); }

bool sMeshVisual::IsShown() const {
    const Engine::GameObject* object = Renderer.get();
    return object != nullptr && object->activeSelf();
}

void sMeshVisual::DescribeFields(Engine::FieldTable<sMeshVisual>& f) {
    f.Field("Filter", &sMeshVisual::Filter);
    f.Field("Renderer", &sMeshVisual::Renderer);
}

// --- SandVisual

void SandVisual::UpdateInnerEdge(sInnerEdge& edge, const IndexList& indices, bool isSideEdge, int height,
                                 const NeighbourTerrainList& neighbours) {
    // The three slots run clockwise round the tile with the edge's own neighbour in the middle:
    // {1, 3, 6} for the left edge is bottom, left, top.
    const auto& first = neighbours[static_cast<std::size_t>(indices[0])];
    const auto& middle = neighbours[static_cast<std::size_t>(indices[1])];
    const auto& second = neighbours[static_cast<std::size_t>(indices[2])];
    // Only liquid tiles have inner beaches, and only towards land. An empty slot counts as land
    // for the left and right edges (isSideEdge), but leaves the top and bottom edges off.
    const bool on = height == LIQUID_LEVEL && ((!middle && isSideEdge) || (middle && !IsLiquid(middle)));
    SetActive(edge.Parent, on);
    // The four renderers keep their last state while the parent is off; they are set again
    // whenever it is switched on.
    if (!on) return;
    // Both ends must be land tiles on the grid. A liquid tile with land at 1, 3 and 6 gets a
    // rounded left edge; if 6 is liquid the edge is straight and its clockwise water shows.
    const bool rounded = first && !IsLiquid(first) && second && !IsLiquid(second);
    SetEnabled(edge.RoundedEdge, rounded);
    SetEnabled(edge.StraightEdge, !rounded);
    // second is the clockwise end and first the counterclockwise one. A rounded edge has land at
    // both, so it shows no water at either end.
    SetEnabled(edge.ClockwiseWater, (!second && isSideEdge) || IsLiquid(second));
    SetEnabled(edge.CounterClockwiseWater, (!first && isSideEdge) || IsLiquid(first));
}

void SandVisual::UpdateSand(eTerrainType terrainType, const NeighbourTerrainList& neighbours) {
    const int h = HeightOf(terrainType);
    const auto& at = [&](int index) -> const std::optional<eTerrainType>& {
        return neighbours[static_cast<std::size_t>(index)];
    };

    // The beaches along the grid's top and bottom border.
    const auto border = [&](sMeshVisual& beach, int side) {
        // These beaches belong to land tiles in the grid's top row (slot 6 empty) or bottom row
        // (slot 1 empty).
        if (h != LIQUID_LEVEL && !at(side))
            beach.EnableMesh(m_IslandEdgeMeshes);
        else
            beach.Disable();
    };
    border(m_IslandTopEdge, 6);
    border(m_IslandBottomEdge, 1);

    const auto borderCorner = [&](const Engine::Ref<Engine::GameObject>& corner, int side, int end) {
        // The corners belong to liquid tiles, so a tile never shows them together with the border
        // beach above. A liquid tile at the top left of the grid has slots 6 and 3 empty and shows
        // its top left corner.
        SetActive(corner, h == LIQUID_LEVEL && !at(side) && (!at(end) || !IsLiquid(at(end))));
    };
    borderCorner(m_IslandTopEdgeLeftCorner, 6, 3);
    borderCorner(m_IslandTopEdgeRightCorner, 6, 4);
    borderCorner(m_IslandBottomEdgeLeftCorner, 1, 3);
    borderCorner(m_IslandBottomEdgeRightCorner, 1, 4);

    UpdateInnerEdge(m_InnerLeftEdge, LEFT_INNER_NEIGHBOUR_INDECES, true, h, neighbours);
    UpdateInnerEdge(m_InnerRightEdge, RIGHT_INNER_NEIGHBOUR_INDECES, true, h, neighbours);
    UpdateInnerEdge(m_InnerTopEdge, TOP_INNER_NEIGHBOUR_INDECES, false, h, neighbours);
    UpdateInnerEdge(m_InnerBottomEdge, BOTTOM_INNER_NEIGHBOUR_INDECES, false, h, neighbours);

    const auto innerCorner = [&](const Engine::Ref<Engine::GameObject>& corner, const IndexList& indices) {
        const auto& diagonal = at(indices[1]);
        // Fills the corner where only the diagonal tile is land. For the top left, {3, 5, 6} needs
        // land at 5 and liquid at 3 and 6, so neither the left nor the top inner edge is there. An
        // empty slot among the three hides the corner.
        SetActive(corner, h == LIQUID_LEVEL && diagonal && !IsLiquid(diagonal) && IsLiquid(at(indices[0])) &&
                              IsLiquid(at(indices[2])));
    };
    innerCorner(m_TopLeftCorner, TOP_LEFT_INNER_CORNER_NEIGHBOUR_INDECES);
    innerCorner(m_TopRightCorner, TOP_RIGHT_INNER_CORNER_NEIGHBOUR_INDECES);
    innerCorner(m_BottomLeftCorner, BOTTOM_LEFT_INNER_CORNER_NEIGHBOUR_INDECES);
    innerCorner(m_BottomRightCorner, BOTTOM_RIGHT_INNER_CORNER_NEIGHBOUR_INDECES);
}

void SandVisual::DisableWaterEdgeGlow() {
    // UpdateSand does not go through this list, so a redraw does not switch its entries back on by
    // way of it.
    for (const auto& edge : m_WaterEdges) SetActive(edge, false);
}

void SandVisual::sInnerEdge::DescribeFields(Engine::FieldTable<sInnerEdge>& f) {
    f.Field("Parent", &sInnerEdge::Parent);
    f.Field("StraightEdge", &sInnerEdge::StraightEdge);
    f.Field("RoundedEdge", &sInnerEdge::RoundedEdge);
    f.Field("CounterClockwiseWater", &sInnerEdge::CounterClockwiseWater);
    f.Field("ClockwiseWater", &sInnerEdge::ClockwiseWater);
}

void SandVisual::DescribeFields(Engine::FieldTable<SandVisual>& f) {
    f.Field("m_IslandTopEdge", &SandVisual::m_IslandTopEdge);
    f.Field("m_IslandTopEdgeLeftCorner", &SandVisual::m_IslandTopEdgeLeftCorner);
    f.Field("m_IslandTopEdgeRightCorner", &SandVisual::m_IslandTopEdgeRightCorner);
    f.Field("m_IslandBottomEdge", &SandVisual::m_IslandBottomEdge);
    f.Field("m_IslandBottomEdgeLeftCorner", &SandVisual::m_IslandBottomEdgeLeftCorner);
    f.Field("m_IslandBottomEdgeRightCorner", &SandVisual::m_IslandBottomEdgeRightCorner);
    f.Field("m_InnerTopEdge", &SandVisual::m_InnerTopEdge);
    f.Field("m_InnerBottomEdge", &SandVisual::m_InnerBottomEdge);
    f.Field("m_InnerLeftEdge", &SandVisual::m_InnerLeftEdge);
    f.Field("m_InnerRightEdge", &SandVisual::m_InnerRightEdge);
    f.Field("m_TopLeftCorner", &SandVisual::m_TopLeftCorner);
    f.Field("m_TopRightCorner", &SandVisual::m_TopRightCorner);
    f.Field("m_BottomLeftCorner", &SandVisual::m_BottomLeftCorner);
    f.Field("m_BottomRightCorner", &SandVisual::m_BottomRightCorner);
    f.Field("m_IslandEdgeMeshes", &SandVisual::m_IslandEdgeMeshes);
    f.Field("m_WaterEdges", &SandVisual::m_WaterEdges);
}

// --- TerrainVisual

std::size_t TerrainVisual::LiquidTableSize(int gridDepth) {
    // A negative depth counts as 0. Depth 5 needs 5 * 20 = 100 entries and is raised to 160; depth
    // 10 gives 200.
    return static_cast<std::size_t>(std::max(NUM_TILES_IN_SHADER, NUM_COLUMNS_IN_SHADER * std::max(0, gridDepth)));
}

int TerrainVisual::LiquidEntry(int tileIndex, int gridWidth, std::size_t tableSize) {
    // Keeps a zero width out of the division and an empty table from giving the clamp an upper
    // bound of -1.
    if (gridWidth < 1 || tableSize == 0) return 0;
    // Tile indices count from 1. With a grid width of 10, tile 13 gives k = 12, so column 2 and
    // row 1, and entry 2 + 1 * 20 = 22.
    const int k = tileIndex - 1;
    // Indices outside the table land on its ends: tile 0 works out as -1 and gets entry 0, while
    // one past the end shares the last entry.
    return std::clamp(k % gridWidth + (k / gridWidth) * NUM_COLUMNS_IN_SHADER, 0, static_cast<int>(tableSize) - 1);
}

// With duplicate types the first entry wins. The pointer leads into m_TerrainMeshes, so it must
// not be kept across a change to that vector.
const TerrainVisual::sTerrainMesh* TerrainVisual::FindTerrainMesh(eTerrainType terrainType) const {
    const auto found = std::find_if(m_TerrainMeshes.begin(), m_TerrainMeshes.end(),
                                    [&](const sTerrainMesh& entry) { return entry.TerrainType == terrainType; });
    return found == m_TerrainMeshes.end() ? nullptr : &*found;
}

void TerrainVisual::SetTerrainType(eTerrainType terrainType, const NeighbourTerrains& neighbours, int tileIndex,
                                   int gridWidth, int /*gridDepth*/, std::span<float> offsetsU,
                                   std::span<float> offsetsV) {
    // Drops a saved surface first, so that a later ShowOwnSurface cannot put back the look of the
    // terrain before this one.
    m_OwnSurface.reset();
    RefreshSurfaceMesh(terrainType);
    RefreshHeight(terrainType);
    Redraw(terrainType, neighbours);
    RefreshLiquidMaterial(terrainType, tileIndex, gridWidth, offsetsU, offsetsV);
}

// Pass the tile's current type: Redraw stores it, but the surface, height and liquid entry are not
// brought up to date here.
void TerrainVisual::OnNeighbourTerrainUpdated(eTerrainType terrainType, const NeighbourTerrains& neighbours) {
    Redraw(terrainType, neighbours);
}

void TerrainVisual::OnNeighbourTerrainUpdated(eTerrainType terrainType,
                                              std::span<const std::optional<eTerrainType>> neighbours) {
    Redraw(terrainType, neighbours);
}

void TerrainVisual::Redraw(eTerrainType terrainType, std::span<const std::optional<eTerrainType>> neighbours) {
    m_TerrainType = terrainType;
    ++m_Rebuilds;
    // With a wrong number of neighbours the type and the count above have already changed, while
    // the walls, the sand and the stored neighbours stay as they were.
    if (!RefreshSides(terrainType, neighbours)) return;
    // The check in RefreshSides must come before this copy, since m_Neighbours has room for
    // exactly eight entries.
    std::copy(neighbours.begin(), neighbours.end(), m_Neighbours.begin());
    if (SandVisual* sand = m_SandVisual.get()) sand->UpdateSand(terrainType, m_Neighbours);
}

void TerrainVisual::RefreshSurfaceMesh(eTerrainType terrainType) {
    const sTerrainMesh* entry = FindTerrainMesh(terrainType);
    // A terrain without an entry leaves the mesh, material and bubbles untouched.
    if (entry == nullptr) return;
    if (Engine::MeshFilter* filter = m_SurfaceMesh.get(); filter != nullptr && !entry->Meshes.empty())
        filter->setSharedMesh(
            entry->Meshes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(entry->Meshes.size())))]);
    if (Engine::MeshRenderer* renderer = m_SurfaceRenderer.get())
        renderer->setSharedMaterial(entry->MaterialOverride ? entry->MaterialOverride : m_SurfaceMaterial);
    ShowBubblesOf(entry);
}

void TerrainVisual::ShowBubblesOf(const sTerrainMesh* entry) {
    if (entry != nullptr && entry->PlayParticles)
        PlayBubbleParticles(entry->ParticleColour1, entry->ParticleColour2);
    else
        StopBubbleParticles();
}

void TerrainVisual::ShowSurfaceOf(eTerrainType surfaceType) {
    const sTerrainMesh* entry = FindTerrainMesh(surfaceType);
    if (entry == nullptr) return;
    Engine::MeshFilter* filter = m_SurfaceMesh.get();
    Engine::MeshRenderer* renderer = m_SurfaceRenderer.get();
    // Saved on the first borrowing only; a second call in a row would otherwise store the borrowed
    // look as the tile's own.
    if (!m_OwnSurface)
        m_OwnSurface = sShownSurface{filter != nullptr ? filter->sharedMesh() : nullptr,
                                     renderer != nullptr ? renderer->sharedMaterial() : nullptr};
    // Takes the first mesh and not a random one, so a borrowed terrain looks the same each time.
    if (filter != nullptr && !entry->Meshes.empty()) filter->setSharedMesh(entry->Meshes.front());
    if (renderer != nullptr)
        renderer->setSharedMaterial(entry->MaterialOverride ? entry->MaterialOverride : m_SurfaceMaterial);
    ShowBubblesOf(entry);
}

void TerrainVisual::ShowOwnSurface() {
    if (!m_OwnSurface) return;
    if (Engine::MeshFilter* filter = m_SurfaceMesh.get()) filter->setSharedMesh(m_OwnSurface->Mesh);
    if (Engine::MeshRenderer* renderer = m_SurfaceRenderer.get()) renderer->setSharedMaterial(m_OwnSurface->Material);
    m_OwnSurface.reset();
    // The bubbles are not part of the saved surface. They follow from m_TerrainType, which
    // ShowSurfaceOf leaves alone, and a type without an entry stops them.
    ShowBubblesOf(FindTerrainMesh(m_TerrainType));
}

// With the default heights, levels 0, 1 and 2 give -0.5, -0.35 and 0; a level beyond those gives
// 0.
float TerrainVisual::GetTerrainHeight(eTerrainType terrainType) const {
    switch (HeightOf(terrainType)) {
        case 0:
            return m_LiquidLevelLocalY;
        case 1:
            return m_CraterLevelLocalY;
        case 2:
            return m_GroundLevelLocalY;
        default:
            return 0.0f;
    }
}

void TerrainVisual::RefreshHeight(eTerrainType terrainType) {
    Engine::Transform* t = transform();
    if (t == nullptr) return;
    // Only y is replaced, so the visual keeps its x and z.
    Engine::Vector3 local = t->localPosition();
    local.y = GetTerrainHeight(terrainType);
    t->setLocalPosition(local);
}

bool TerrainVisual::RefreshSides(eTerrainType terrainType, std::span<const std::optional<eTerrainType>> neighbours) {
    // Slots up to 7 are read below without a further check, so another length has to end here,
    // before a wall is switched.
    if (neighbours.size() != 8) {
        Engine::Debug::LogWarningFormat("Incorrect number of neighbour tiles {0}. Don't know what to do.",
                                        neighbours.size());
        return false;
    }
    const int h = HeightOf(terrainType);
    const auto at = [&](int index) -> const std::optional<eTerrainType>& {
        return neighbours[static_cast<std::size_t>(index)];
    };
    // False for an empty slot: the grid's outside does not count as lower.
    const auto lower = [&](int index) { return at(index) && HeightOf(*at(index)) < h; };

    const auto side = [&](sMeshVisual& wall, int index, bool isLeftOrRight) {
        const auto& n = at(index);
        // A wall shows only towards a lower neighbour: level 2 beside level 1 has one, beside
        // level 2 none. Off the grid, left and right stay hidden here and are left to the island
        // walls, while top and bottom show unless the tile is liquid.
        const bool hidden = n ? HeightOf(*n) >= h : (isLeftOrRight || h == LIQUID_LEVEL);
        if (hidden)
            wall.Disable();
        else
            wall.EnableMesh(m_SideMeshes);
    };
    side(m_TopSide, 6, false);
    side(m_RightSide, 4, true);
    side(m_BottomSide, 1, false);
    side(m_LeftSide, 3, true);

    const auto corner = [&](const Engine::Ref<Engine::GameObject>& wall, int diagonal, int sideIndex, int vertical) {
        // With a tile on the diagonal, it and both neighbours beside it must be lower. With none,
        // the left or right neighbour alone decides: in the top row a lower tile at 3 shows the
        // top left corner although 5 and 6 are empty, but in the left column 3 is empty too and
        // the corner stays hidden.
        const bool shown = h != LIQUID_LEVEL &&
                           (at(diagonal) ? lower(diagonal) && lower(sideIndex) && lower(vertical) : lower(sideIndex));
        SetActive(wall, shown);
    };
    corner(m_TopLeftCorner, 5, 3, 6);
    corner(m_TopRightCorner, 7, 4, 6);
    corner(m_BottomRightCorner, 2, 4, 1);
    corner(m_BottomLeftCorner, 0, 3, 1);

    const auto island = [&](sMeshVisual& wall, int index) {
        // Only levels 0 and 1 get a wall at the grid's left and right border.
        if (!at(index) && h <= 1)
            wall.EnableMesh(m_SideMeshes);
        else
            wall.Disable();
    };
    island(m_IslandLeftSide, 3);
    island(m_IslandRightSide, 4);
    return true;
}

void TerrainVisual::RefreshLiquidMaterial(eTerrainType terrainType, int tileIndex, int gridWidth,
                                          std::span<float> offsetsU, std::span<float> offsetsV) {
    const sTerrainMesh* entry = FindTerrainMesh(terrainType);
    // Terrains without a material of their own write nothing, so the tile's entry keeps its former
    // value.
    if (entry == nullptr || !entry->MaterialOverride) return;
    // The shorter table sets the limit, so that one slot fits both.
    const auto slot =
        static_cast<std::size_t>(LiquidEntry(tileIndex, gridWidth, std::min(offsetsU.size(), offsetsV.size())));
    // For an empty table LiquidEntry still returns 0, which this test turns away.
    if (slot < offsetsU.size() && slot < offsetsV.size()) {
        offsetsU[slot] = entry->MaterialOffset.x;
        offsetsV[slot] = entry->MaterialOffset.y;
    }
    // The arrays are handed over whole, so callers should pass the same tables for all tiles that
    // share the material; otherwise the offsets of the other tiles are missing from them.
    entry->MaterialOverride->SetFloatArray(LIQUID_OFFSET_U_KEY, std::vector<float>(offsetsU.begin(), offsetsU.end()));
    entry->MaterialOverride->SetFloatArray(LIQUID_OFFSET_V_KEY, std::vector<float>(offsetsV.begin(), offsetsV.end()));
}

void TerrainVisual::DisableWaterEdgeGlow() {
    // Recorded even when the tile has no sand visual.
    m_WaterEdgeGlow = false;
    if (SandVisual* sand = m_SandVisual.get()) sand->DisableWaterEdgeGlow();
}

void TerrainVisual::PlayBubbleParticles(Engine::Color color1, Engine::Color color2) {
    Engine::ParticleSystem* bubbles = m_LiquidBubbles.get();
    if (bubbles == nullptr) return;
    // Set before Play, so that the first bubbles already use the new colours.
    bubbles->main().startColor = Engine::MinMaxGradient(color1, color2);
    bubbles->Play();
}

void TerrainVisual::StopBubbleParticles() {
    if (Engine::ParticleSystem* bubbles = m_LiquidBubbles.get()) bubbles->Stop();
}

float TerrainVisual::TerrainHeight() const { return transform()->position().y; }

Engine::Transform* TerrainVisual::SidesParent() const {
    // Null when the top wall has no object, so callers must check the result.
    const Engine::GameObject* top = m_TopSide.Renderer.get();
    return top != nullptr ? top->transform()->parent() : nullptr;
}

void TerrainVisual::sTerrainMesh::DescribeFields(Engine::FieldTable<sTerrainMesh>& f) {
    f.Field("TerrainType", &sTerrainMesh::TerrainType);
    f.Field("Meshes", &sTerrainMesh::Meshes);
    f.Field("MaterialOverride", &sTerrainMesh::MaterialOverride);
    f.Field("MaterialOffset", &sTerrainMesh::MaterialOffset);
    f.Field("PlayParticles", &sTerrainMesh::PlayParticles);
    f.Field("ParticleColour1", &sTerrainMesh::ParticleColour1);
    f.Field("ParticleColour2", &sTerrainMesh::ParticleColour2);
}

// The stored terrain type, neighbours, borrowed-surface state, glow flag and redraw count are not
// listed; they are run-time state that the methods above maintain.
void TerrainVisual::DescribeFields(Engine::FieldTable<TerrainVisual>& f) {
    f.Field("m_TopSide", &TerrainVisual::m_TopSide);
    f.Field("m_BottomSide", &TerrainVisual::m_BottomSide);
    f.Field("m_LeftSide", &TerrainVisual::m_LeftSide);
    f.Field("m_RightSide", &TerrainVisual::m_RightSide);
    f.Field("m_IslandLeftSide", &TerrainVisual::m_IslandLeftSide);
    f.Field("m_IslandRightSide", &TerrainVisual::m_IslandRightSide);
    f.Field("m_SideMeshes", &TerrainVisual::m_SideMeshes);
    f.Field("m_TopLeftCorner", &TerrainVisual::m_TopLeftCorner);
    f.Field("m_TopRightCorner", &TerrainVisual::m_TopRightCorner);
    f.Field("m_BottomRightCorner", &TerrainVisual::m_BottomRightCorner);
    f.Field("m_BottomLeftCorner", &TerrainVisual::m_BottomLeftCorner);
    f.Field("m_GroundLevelLocalY", &TerrainVisual::m_GroundLevelLocalY);
    f.Field("m_CraterLevelLocalY", &TerrainVisual::m_CraterLevelLocalY);
    f.Field("m_LiquidLevelLocalY", &TerrainVisual::m_LiquidLevelLocalY);
    f.Field("m_SurfaceMesh", &TerrainVisual::m_SurfaceMesh);
    f.Field("m_SurfaceRenderer", &TerrainVisual::m_SurfaceRenderer);
    f.Field("m_SurfaceMaterial", &TerrainVisual::m_SurfaceMaterial);
    f.Field("m_TerrainMeshes", &TerrainVisual::m_TerrainMeshes);
    f.Field("m_LiquidBubbles", &TerrainVisual::m_LiquidBubbles);
    f.Field("m_SandVisual", &TerrainVisual::m_SandVisual);
}

}  // namespace Tamsel::Racing
