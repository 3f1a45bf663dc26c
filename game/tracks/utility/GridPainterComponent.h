// A piece that paints the ground as the player drags it in the builder:
// picking it up, moving it and dropping it work the builder's terrain painter
// as a finger on the grid would.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

/// A grid object that paints terrain while it is dragged in the builder: its
/// selection, moves and deselection reach the builder's terrain painter as
/// the object's current touch beginning, moving and ending. The terrain is
/// the painter's own choice; the authored one is kept as data.
class GridPainterComponent : public GridObjectComponent {
public:
    void OnObjectSelected() override;
    void OnObjectMoved() override;
    void OnObjectDeselected() override;

    Tile::eTerrainType m_TerrainType{};

    static void DescribeFields(Engine::FieldTable<GridPainterComponent>& fields);
};

}  // namespace Tamsel::Racing
