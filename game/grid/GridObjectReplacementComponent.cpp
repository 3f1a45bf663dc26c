/*
 * Keeps replacement records in step with where their piece stands and passes them on when the
 * piece goes. Placing the piece runs OnObjectPlacedOnGrid, which turns each anchor's position into
 * a tile index and a direction. RegisterToGridObjectReplacementHandler later hands those stored
 * values over, so the anchors are not read again at that point.
 */
#include "game/grid/GridObjectReplacementComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

void GridObjectReplacementData::UpdateParameters(const Engine::Transform* replacementObjectAnchor,
                                                 const GridHandler* gridHandler) {
    // A record without an anchor keeps the tile and direction it already has, even when there is
    // no grid.
    if (replacementObjectAnchor == nullptr) return;
    const Tile* tile =
        gridHandler != nullptr ? gridHandler->GetTileFromWorldPosition(replacementObjectAnchor->position()) : nullptr;
    // A miss overwrites the earlier tile with -1, and the replacement handler skips negative
    // indexes, so nothing is created for that record until a later placement finds a tile.
    m_TileIndexToAttach = tile != nullptr ? tile->TileIndex() : -1;
    m_ReplacementGridObjectForward = replacementObjectAnchor->forward();
}

void GridObjectReplacementData::DescribeFields(Engine::FieldTable<GridObjectReplacementData>& fields) {
    fields.Field("m_ReplacementGridObjectAsset", &GridObjectReplacementData::m_ReplacementGridObjectAsset);
    fields.Field("m_ReplacementGridObjectForward", &GridObjectReplacementData::m_ReplacementGridObjectForward);
    fields.Field("m_TileIndexToAttach", &GridObjectReplacementData::m_TileIndexToAttach);
}

void GridObjectReplacementComponent::ReplacementDataGroup::DescribeFields(
    Engine::FieldTable<ReplacementDataGroup>& fields) {
    fields.Field("m_GridObjectReplacementData", &ReplacementDataGroup::m_GridObjectReplacementData);
    fields.Field("m_ReplacementAnchor", &ReplacementDataGroup::m_ReplacementAnchor);
}

void GridObjectReplacementComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    for (ReplacementDataGroup& group : m_GridObjectReplacementDataGroups)
        group.m_GridObjectReplacementData.UpdateParameters(group.m_ReplacementAnchor.get(), handler);
}

void GridObjectReplacementComponent::RegisterToGridObjectReplacementHandler() {
    GridObjectReplacementHandler* handler = RacingServices::Get<GridObjectReplacementHandler>();
    if (handler == nullptr) return;
    const GridObject* owner = OwnerGridObject();
    // Without an owner the properties are null, and RegisterDatas then keeps the ones it already
    // holds.
    for (const ReplacementDataGroup& group : m_GridObjectReplacementDataGroups)
        handler->RegisterDatas(group.m_GridObjectReplacementData,
                               owner != nullptr ? owner->CurrentGameContextProperties() : nullptr);
}

void GridObjectReplacementComponent::DescribeFields(Engine::FieldTable<GridObjectReplacementComponent>& fields) {
    fields.Field("m_GridObjectReplacementDataGroups",
                 &GridObjectReplacementComponent::m_GridObjectReplacementDataGroups);
}

}  // namespace Tamsel::Racing
