#include "game/grid/PillarComponent.h"

#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Renderer.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing::Grids {

using Utilities::GameEventDispatcher;

void PillarComponent::DescribeFields(Engine::FieldTable<PillarComponent>& fields) {
    fields.Field("m_Pillars", &PillarComponent::m_Pillars);
}

void PillarComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    AttachCallbacks();
}

void PillarComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    m_TileIndexToPillars.clear();
    DetachCallbacks();
}

void PillarComponent::AttachCallbacks() {
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &PillarComponent::OnTilePainted});
    GameEventDispatcher::AddEventHandler<TilePaintedEvent>({this, &PillarComponent::OnTilePainted});
}

void PillarComponent::DetachCallbacks() {
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &PillarComponent::OnTilePainted});
}

void PillarComponent::OnGridObjectVisualInitialized(AssetVisual* gridObjectVisual) {
    GridObjectComponent::OnGridObjectVisualInitialized(gridObjectVisual);
    PopulateTerrainToPillarMap(gridObjectVisual);
}

void PillarComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    RefreshPillarVisibility();
}

void PillarComponent::OnObjectSelected() {
    GridObjectComponent::OnObjectSelected();
    RefreshPillarVisibility();
}

void PillarComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    RefreshPillarVisibility();
}

void PillarComponent::OnBuilderModeInitialized() {
    GridObjectComponent::OnBuilderModeInitialized();
    RefreshPillarVisibility();
}

void PillarComponent::PopulateTerrainToPillarMap(AssetVisual* visual) {
    if (visual == nullptr || m_GridObject.get() == nullptr) return;
    TrackGrid* footprint = m_GridObject->GetTrackGrid();
    static const std::vector<Engine::Vector3> s_NoPillarCells;
    const std::vector<Engine::Vector3>& cells =
        footprint != nullptr ? footprint->GetAllGridPositions() : s_NoPillarCells;
    for (const Engine::Ref<Engine::Renderer>& pillar : m_Pillars) {
        if (pillar.get() == nullptr) continue;
        const int group = GetClosestPositionIndex(pillar->transform()->position(), cells);
        m_TileIndexToPillars[group].push_back(pillar);
    }
}

int PillarComponent::GetClosestPositionIndex(Engine::Vector3 position, const std::vector<Engine::Vector3>& positions) {
    int closest = 0;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float distance = (positions[i] - position).sqrMagnitude();
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

std::vector<Tile*> PillarComponent::TilesUnderCells() const {
    std::vector<Tile*> tiles;
    TrackGrid* footprint = m_GridObject.get() != nullptr ? m_GridObject->GetTrackGrid() : nullptr;
    GridHandler* handler = RacingServices::Get<GridHandler>();
    if (footprint == nullptr) return tiles;
    for (const Engine::Vector3& cell : footprint->GetAllGridPositions())
        tiles.push_back(handler != nullptr ? handler->GetTileFromWorldPosition(cell) : nullptr);
    return tiles;
}

void PillarComponent::RefreshPillarVisibility() {
    if (m_GridObject.get() == nullptr) return;
    const bool selected = m_GridObject->IsSelected();
    const std::vector<Tile*> tiles = TilesUnderCells();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const bool visible = !selected && tiles[k] != nullptr && IsLiquidTerrain(tiles[k]->TerrainType());
        SetPillarGroupVisibility(static_cast<int>(k), visible);
    }
}

void PillarComponent::SetPillarGroupVisibility(int groupIndex, bool isVisible) {
    auto group = m_TileIndexToPillars.find(groupIndex);
    if (group == m_TileIndexToPillars.end()) return;
    for (const Engine::Ref<Engine::Renderer>& pillar : group->second)
        if (pillar.get() != nullptr) pillar->gameObject()->SetActive(isVisible);
}

void PillarComponent::OnTilePainted(TilePaintedEvent& tilePaintedEvent) {
    if (m_GridObject.get() == nullptr) return;
    Tile* painted = nullptr;
    for (const Engine::Ref<Tile>& tile : m_GridObject->AssociatedTiles()) {
        if (tile.get() != nullptr && tile->TileIndex() == tilePaintedEvent.TileIndex()) {
            painted = tile.get();
            break;
        }
    }
    if (painted == nullptr) return;
    const bool visible = IsLiquidTerrain(tilePaintedEvent.CurrentTerrainType());
    const std::vector<Tile*> tiles = TilesUnderCells();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (tiles[k] != painted) continue;
        SetPillarGroupVisibility(static_cast<int>(k), visible);
        return;
    }
}

bool PillarComponent::IsLiquidTerrain(eTerrainType terrainType) { return Tile::GetTerrainHeight(terrainType) == 0; }

std::vector<Engine::Renderer*> PillarComponent::PillarGroup(int cellIndex) const {
    std::vector<Engine::Renderer*> pillars;
    auto group = m_TileIndexToPillars.find(cellIndex);
    if (group != m_TileIndexToPillars.end())
        for (const Engine::Ref<Engine::Renderer>& pillar : group->second) pillars.push_back(pillar.get());
    return pillars;
}

}  // namespace Tamsel::Racing::Grids
