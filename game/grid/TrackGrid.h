// The footprint of a grid object (a component on the object's node): a
// rectangle of cells of one grid unit, each claiming a placement flag. Cells
// run in rows from the front (+z, local) to the back and, within a row, from
// -x to +x; every caller reads flags and positions in that order.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing::Grids {
class GridObjectTouchHandler;
}

namespace Tamsel::Racing {

class TrackGrid : public Engine::Behaviour {
public:
    /// The world positions of the cells, in cell order. The list is reused:
    /// it is valid until the next call on this footprint.
    const std::vector<Engine::Vector3>& GetAllGridPositions();
    /// Footprint position minus the snapping cell's position: the centre cell,
    /// or the nearest non-optional cell when the centre is optional.
    Engine::Vector3 GetGridOffsetFromCenter();
    /// The first cell around `centerIndex` (k - 1, k + 1, k - 2, ...) whose flag
    /// is neither OPTIONAL nor OVERPASS; `centerIndex` when there is none.
    int GetNonOptionalCenter(int centerIndex) const;

    int CellCount() const { return m_GridSizeX > 0 && m_GridSizeZ > 0 ? m_GridSizeX * m_GridSizeZ : 0; }
    /// The flag of a cell; NONE for a cell the list does not reach.
    Tile::ePlacementFlag GetTilePlacementFlag(int cellIndex) const;
    const std::vector<Tile::ePlacementFlag>& TilePlacementFlags() const { return m_TilePlacementFlags; }
    bool HasOptionalCells() const;
    /// Both sizes have the same parity: turning keeps the cells on the tiles.
    bool HasSymmetricVolume() const { return (m_GridSizeX % 2) == (m_GridSizeZ % 2); }

    int GridUnit() const { return m_GridUnit; }
    int GridSizeX() const { return m_GridSizeX; }
    int GridSizeZ() const { return m_GridSizeZ; }
    float GridMinX() const { return m_GridMinX; }
    float GridMaxX() const { return m_GridMaxX; }
    float GridMinZ() const { return m_GridMinZ; }
    float GridMaxZ() const { return m_GridMaxZ; }

    /// Sets the size and the flags (code-built footprints and tests).
    void SetFootprint(int gridUnit, int sizeX, int sizeZ, std::vector<Tile::ePlacementFlag> flags);

    static void DescribeFields(Engine::FieldTable<TrackGrid>& fields);

    /// After reading: the bounds follow the sizes.
    void OnAfterDeserialize() { RefreshBounds(); }

private:
    void RefreshBounds();

    int m_GridUnit = 10;  // world units per cell
    int m_GridSizeX = 1;  // cells across
    int m_GridSizeZ = 1;  // cells deep
    std::vector<Engine::Ref<Engine::Transform>> m_AnchorsToSnap;
    Engine::Ref<Grids::GridObjectTouchHandler> m_TouchHandler;
    bool m_IsAutoAdjustingTouchColliderSize = true;
    std::vector<Tile::ePlacementFlag> m_TilePlacementFlags;  // one per cell, in cell order
    float m_HalfGridSizeX = 0.0f;
    float m_GridMinX = 0.0f;
    float m_GridMaxX = 0.0f;
    float m_HalfGridSizeZ = 0.0f;
    float m_GridMinZ = 0.0f;
    float m_GridMaxZ = 0.0f;
    std::vector<Engine::Vector3> m_TempGridPositions;  // reused by GetAllGridPositions
    int m_PreviousGridSizeX = -1;
    int m_PreviousGridSizeZ = -1;
};

}  // namespace Tamsel::Racing
