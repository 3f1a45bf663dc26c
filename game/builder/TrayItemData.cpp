/*
 * Builds tray item records and finds them by id. SetTrayItemDatas replaces the asset's list and
 * marks its id mapping as unbuilt; the next GetTrayItemData builds the mapping from the list and
 * then looks the id up in it. The records live in the vector, and the mapping holds only their
 * indexes.
 */
#include "game/builder/TrayItemData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

// ItemId is declared first and so is initialised first: it copies the argument before
// GridObjectItemId moves from it.
TrayItemData::TrayItemData(std::string itemId) : ItemId(itemId), GridObjectItemId(std::move(itemId)) {}

TrayItemData::TrayItemData(const TrayItemData& other, std::string itemId) : TrayItemData(other) {
    ItemId = itemId;
    GridObjectItemId = std::move(itemId);
    // The copied placement values stay, but they were made for the other id, so they no longer
    // count as computed.
    IsInitialized = false;
}

void TrayItemData::DescribeFields(Engine::FieldTable<TrayItemData>& f) {
    f.Field("ItemId", &TrayItemData::ItemId);
    f.Field("GridObjectItemId", &TrayItemData::GridObjectItemId);
    f.Field("GridObjectRotation", &TrayItemData::GridObjectRotation);
    f.Field("m_IsExcluded", &TrayItemData::m_IsExcluded);
    f.Field("m_TrayCollider", &TrayItemData::m_TrayCollider);
    f.Field("TrayOffset", &TrayItemData::TrayOffset);
    f.Field("Scale", &TrayItemData::Scale);
    f.Field("Euler", &TrayItemData::Euler);
    f.Field("LocalPosition", &TrayItemData::LocalPosition);
    f.Field("TrackColorType", &TrayItemData::TrackColorType);
    f.Field("GridObjectTileSize", &TrayItemData::GridObjectTileSize);
    f.Field("IsInitialized", &TrayItemData::IsInitialized);
}

TrayItemDataDataAsset::TrayItemDataDataAsset() = default;
TrayItemDataDataAsset::~TrayItemDataDataAsset() = default;

void TrayItemDataDataAsset::SetTrayItemDatas(std::vector<TrayItemData> datas) {
    m_TrayItemDatas = std::move(datas);
    m_TrayItemDataMapping.clear();
    m_MappingBuilt = false;
}

TrayItemData* TrayItemDataDataAsset::GetTrayItemData(std::string_view itemId, bool /*emptyTemplate*/) {
    if (!m_MappingBuilt) {
        m_MappingBuilt = true;
        // With the ids a, b, a at 0, 1, 2 the last emplace fails and is logged, and a keeps index
        // 0. The flag is already set, so a duplicate is logged once per list, not on each lookup.
        for (std::size_t i = 0; i < m_TrayItemDatas.size(); ++i)
            if (!m_TrayItemDataMapping.emplace(m_TrayItemDatas[i].ItemId, i).second)
                Debugging::Detamsel::LogErrorFormat("Tray Item Datas",
                                                    "[Tray Item Datas] The ID {0} is listed twice; the first is kept.",
                                                    m_TrayItemDatas[i].ItemId);
    }
    auto it = m_TrayItemDataMapping.find(itemId);
    if (it == m_TrayItemDataMapping.end()) {
        Debugging::Detamsel::LogErrorFormat("Tray Item Datas", "[Tray Item Datas] Cannot find data with ID: {0}!",
                                            itemId);
        return nullptr;
    }
    // Points into the vector, so it holds only until SetTrayItemDatas replaces the list.
    return &m_TrayItemDatas[it->second];
}

void TrayItemDataDataAsset::DescribeFields(Engine::FieldTable<TrayItemDataDataAsset>& f) {
    f.Field("m_TrayItemDatas", &TrayItemDataDataAsset::m_TrayItemDatas);
}

}  // namespace Tamsel::Racing
