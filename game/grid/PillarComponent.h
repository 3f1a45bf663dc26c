// The support pillars of an elevated piece: shown only where the piece stands
// over liquid terrain. Each pillar belongs to the footprint cell nearest to
// it (the cell's position in the footprint's cell order), so painting the
// tile under one cell shows or hides exactly that cell's pillars.
#pragma once

#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/TerrainType.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {
class Tile;
class TilePaintedEvent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class PillarComponent : public GridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnGridObjectVisualInitialized(AssetVisual* gridObjectVisual) override;
    void OnObjectPlacedOnGrid() override;
    void OnObjectSelected() override;
    void OnRaceModeInitialized() override;
    void OnBuilderModeInitialized() override;

    /// Files every pillar under the footprint cell nearest to it; nothing without a visual.
    void PopulateTerrainToPillarMap(AssetVisual* visual);
    /// The index of the position nearest to `position` (the first on a tie, 0 for none).
    static int GetClosestPositionIndex(Engine::Vector3 position, const std::vector<Engine::Vector3>& positions);
    /// Each cell's pillars are visible when the piece is not selected and the
    /// tile under the cell holds a liquid terrain.
    void RefreshPillarVisibility();
    /// Activates or deactivates the pillars of a cell; nothing for a cell without pillars.
    void SetPillarGroupVisibility(int groupIndex, bool isVisible);
    void AttachCallbacks();
    void DetachCallbacks();
    void OnTilePainted(TilePaintedEvent& tilePaintedEvent);
    /// Liquids are the terrains of height level 0.
    static bool IsLiquidTerrain(eTerrainType terrainType);

    std::vector<Engine::Ref<Engine::Renderer>>& Pillars() { return m_Pillars; }
    /// The pillars filed under a footprint cell (empty for a cell without any).
    std::vector<Engine::Renderer*> PillarGroup(int cellIndex) const;

    static void DescribeFields(Engine::FieldTable<PillarComponent>& fields);

private:
    /// The tile under each footprint cell, null where a cell stands off the grid.
    std::vector<Tile*> TilesUnderCells() const;

    std::vector<Engine::Ref<Engine::Renderer>> m_Pillars;
    std::map<int, std::vector<Engine::Ref<Engine::Renderer>>> m_TileIndexToPillars;  // footprint cell -> its pillars
};

}  // namespace Tamsel::Racing::Grids
