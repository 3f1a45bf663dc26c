#include "game/grid/GridObjectReplacementComponent.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

void GridObjectReplacementData::UpdateParameters(const Engine::Transform* replacementObjectAnchor,
                                                 const GridHandler* gridHandler) {
    if (replacementObjectAnchor == nullptr) return;
    const Tile* tile =
        gridHandler != nullptr ? gridHandler->GetTileFromWorldPosition(replacementObjectAnchor->position()) : nullptr;
    m_TileIndexToAttach = tile != nullptr ? tile->TileIndex() : -1;
    m_ReplacementGridObjectForward = replacementObjectAnchor->forward();
}

void GridObjectReplacementData::DescribeFields(Engine::FieldTable<GridObjectReplacementData>& fields) {
    fields.Field("m_ReplacementGridObjectAsset", &GridObjectReplacementData::m_ReplacementGridObjectAsset);
    fields.Field("m_ReplacementGridObjectForward", &GridObjectReplacementData::m_ReplacementGridObjectForward);
    fields.Field("m_TileIndexToAttach", &GridObjectReplacementData::m_TileIndexToAttach);
}

void GridObjectReplacementComponent::DataGroup::DescribeFields(Engine::FieldTable<DataGroup>& fields) {
    fields.Field("m_Data", &DataGroup::m_Data);
    fields.Field("m_Anchor", &DataGroup::m_Anchor);
}

void GridObjectReplacementComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    for (DataGroup& group : m_DataGroups)
        if (const Engine::Transform* anchor = group.m_Anchor.get()) group.m_Data.UpdateParameters(anchor, handler);
}

void GridObjectReplacementComponent::RegisterToGridObjectReplacementHandler() {
    GridObjectReplacementHandler* handler = RacingServices::Get<GridObjectReplacementHandler>();
    if (handler == nullptr) return;
    const GridObject* owner = OwnerGridObject();
    for (const DataGroup& group : m_DataGroups)
        handler->RegisterDatas(group.m_Data, owner != nullptr ? owner->CurrentGameContextProperties() : nullptr);
}

void GridObjectReplacementComponent::DescribeFields(Engine::FieldTable<GridObjectReplacementComponent>& fields) {
    fields.Field("m_DataGroups", &GridObjectReplacementComponent::m_DataGroups);
}

}  // namespace Tamsel::Racing
