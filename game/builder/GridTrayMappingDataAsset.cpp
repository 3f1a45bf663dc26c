#include "game/builder/GridTrayMappingDataAsset.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

GridTray::eGridTrayType GridTrayMappingDataAsset::GetTrayTypeFromItemID(std::string_view itemID) const {
    for (const TrayMapping& mapping : m_Mappings)
        if (std::find(mapping.m_ItemIDs.begin(), mapping.m_ItemIDs.end(), itemID) != mapping.m_ItemIDs.end())
            return mapping.m_TrayType;
    return GridTray::eGridTrayType::NONE;
}

void GridTrayMappingDataAsset::TrayMapping::DescribeFields(Engine::FieldTable<TrayMapping>& f) {
    f.Field("m_TrayType", &TrayMapping::m_TrayType);
    f.Field("m_ItemIDs", &TrayMapping::m_ItemIDs);
}

void GridTrayMappingDataAsset::DescribeFields(Engine::FieldTable<GridTrayMappingDataAsset>& f) {
    f.Field("m_Mappings", &GridTrayMappingDataAsset::m_Mappings);
}

}  // namespace Tamsel::Racing
