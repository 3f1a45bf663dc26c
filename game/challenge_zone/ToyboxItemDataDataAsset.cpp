/*
 * Finds a gift's record by its id through a map of list indices that is filled on the first
 * look-up. The map is filled once, so later changes to the list's ids or order are not seen.
 */
#include "game/challenge_zone/ToyboxItemDataDataAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(DataAsset, ToyboxItemDataDataAsset::RESOURCE_PATH);

void ToyboxItemData::DescribeFields(Engine::FieldTable<ToyboxItemData>& f) {
    f.Field("ItemId", &ToyboxItemData::ItemId);
    f.Field("LocalizedTextKey", &ToyboxItemData::LocalizedTextKey);
    f.Field("Euler", &ToyboxItemData::Euler);
    f.Field("VOName", &ToyboxItemData::VOName);
    f.Field("VODescription", &ToyboxItemData::VODescription);
}

void ToyboxItemDataDataAsset::DescribeFields(Engine::FieldTable<ToyboxItemDataDataAsset>& f) {
    f.Field("m_ToyboxItemDatas", &ToyboxItemDataDataAsset::m_ToyboxItemDatas);
}

const ToyboxItemData* ToyboxItemDataDataAsset::GetToyboxItemData(std::string_view itemID) {
    if (!m_MapBuilt) {
        m_MapBuilt = true;
        // emplace keeps the entry already there, so of two records with one id the first would
        // win.
        for (int i = 0; i < static_cast<int>(m_ToyboxItemDatas.size()); ++i)
            m_ItemDatasMap.emplace(m_ToyboxItemDatas[i].ItemId, i);
    }
    auto found = m_ItemDatasMap.find(itemID);
    if (found == m_ItemDatasMap.end()) found = m_ItemDatasMap.emplace(std::string(itemID), -1).first;
    // The pointer leads into the list itself and holds only while the list is not resized.
    return found->second >= 0 ? &m_ToyboxItemDatas[found->second] : nullptr;
}

}  // namespace Tamsel::Racing
