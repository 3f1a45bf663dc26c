/*
 * Turns a footprint's cell counts, unit and flags into world positions, an offset to its snapping
 * cell and local bounds. Positions and flags share one index, so the row and column loops must
 * keep the order in which the flags are listed. The offset uses both: it takes the middle cell,
 * then moves to a non-optional one if needed. The bounds are derived from the sizes, so they are
 * recomputed after a change of size.
 */
#include "game/grid/TrackGrid.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObjectTouchHandler.h"

namespace Tamsel::Racing {

const std::vector<Engine::Vector3>& TrackGrid::GetAllGridPositions() {
    m_TempGridPositions.clear();
    if (CellCount() == 0) return m_TempGridPositions;
    const auto unit = static_cast<float>(m_GridUnit);
    // Centre of the front row, half a cell in from the edge; b does the same for x. With unit 10,
    // 3 cells across and 2 deep, a is 5 and b is 10: x runs -10, 0, 10 and z runs 5, -5.
    const float a = unit * static_cast<float>(m_GridSizeZ) / 2.0f - unit / 2.0f;
    const float b = unit * static_cast<float>(m_GridSizeX) / 2.0f - unit / 2.0f;
    const Engine::Transform* footprint = transform();
    for (int row = 0; row < m_GridSizeZ; ++row) {
        const float z = a - unit * static_cast<float>(row);
        for (int column = 0; column < m_GridSizeX; ++column) {
            const float x = -b + unit * static_cast<float>(column);
            m_TempGridPositions.push_back(footprint->TransformPoint({x, 0.0f, z}));
        }
    }
    return m_TempGridPositions;
}

Engine::Vector3 TrackGrid::GetGridOffsetFromCenter() {
    const std::vector<Engine::Vector3>& cells = GetAllGridPositions();
    if (cells.empty()) return Engine::Vector3::zero;
    // An even count gives the later of the two middle indexes: 2 by 2 cells give index 2, the back
    // row's -x cell.
    int center = static_cast<int>(cells.size()) / 2;
    if (Tile::IsOptionalTile(GetTilePlacementFlag(center))) center = GetNonOptionalCenter(center);
    return transform()->position() - cells[static_cast<std::size_t>(center)];
}

int TrackGrid::GetNonOptionalCenter(int centerIndex) const {
    const int count = CellCount();
    // Distance is counted in cell order, not in space, and the lower index wins a tie.
    for (int step = 1;; ++step) {
        const int lower = centerIndex - step;
        const int upper = centerIndex + step;
        if (lower < 0 && upper >= count) return centerIndex;
        if (lower >= 0 && !Tile::IsOptionalTile(GetTilePlacementFlag(lower))) return lower;
        if (upper < count && !Tile::IsOptionalTile(GetTilePlacementFlag(upper))) return upper;
    }
}

Tile::ePlacementFlag TrackGrid::GetTilePlacementFlag(int cellIndex) const {
    // A flag list shorter than the cell count is tolerated: the cells beyond it count as
    // non-optional.
    if (cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= m_TilePlacementFlags.size())
        return Tile::ePlacementFlag::NONE;
    return m_TilePlacementFlags[static_cast<std::size_t>(cellIndex)];
}

bool TrackGrid::HasOptionalCells() const {
    for (int k = 0; k < CellCount(); ++k)
        if (Tile::IsOptionalTile(GetTilePlacementFlag(k))) return true;
    return false;
}

void TrackGrid::SetFootprint(int gridUnit, int sizeX, int sizeZ, std::vector<Tile::ePlacementFlag> flags) {
    m_GridUnit = gridUnit;
    m_GridSizeX = sizeX;
    m_GridSizeZ = sizeZ;
    m_TilePlacementFlags = std::move(flags);
    RefreshBounds();
}

void TrackGrid::RefreshBounds() {
    const auto unit = static_cast<float>(m_GridUnit);
    m_HalfGridSizeX = static_cast<float>(m_GridSizeX) / 2.0f * unit;
    m_HalfGridSizeZ = static_cast<float>(m_GridSizeZ) / 2.0f * unit;
    m_GridMinX = -m_HalfGridSizeX;
    m_GridMaxX = m_HalfGridSizeX;
    m_GridMinZ = -m_HalfGridSizeZ;
    m_GridMaxZ = m_HalfGridSizeZ;
    m_PreviousGridSizeX = m_GridSizeX;
    m_PreviousGridSizeZ = m_GridSizeZ;
}

void TrackGrid::DescribeFields(Engine::FieldTable<TrackGrid>& fields) {
    fields.Field("m_GridUnit", &TrackGrid::m_GridUnit);
    fields.Field("m_GridSizeX", &TrackGrid::m_GridSizeX);
    fields.Field("m_GridSizeZ", &TrackGrid::m_GridSizeZ);
    fields.Field("m_AnchorsToSnap", &TrackGrid::m_AnchorsToSnap);
    fields.Field("m_TouchHandler", &TrackGrid::m_TouchHandler);
    fields.Field("m_IsAutoAdjustingTouchColliderSize", &TrackGrid::m_IsAutoAdjustingTouchColliderSize);
    fields.Field("m_TilePlacementFlags", &TrackGrid::m_TilePlacementFlags);
}

}  // namespace Tamsel::Racing
