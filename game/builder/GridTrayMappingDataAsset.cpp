/*
 * Answers two look-ups over the theme's tray entries: which tray lists an item id, and which entry
 * describes a tray type. The first scans the entries on each call; the second uses a map built on
 * the first request. That map holds pointers into the entry vector, so the two must change
 * together, as SetGridTrayMappingEntries makes them do.
 */
#include "game/builder/GridTrayMappingDataAsset.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

GridTrayMappingDataAsset::GridTrayMappingDataAsset() = default;
GridTrayMappingDataAsset::~GridTrayMappingDataAsset() = default;

void GridTrayMappingDataAsset::SetGridTrayMappingEntries(std::vector<GridTrayMappingEntry> entries) {
    // Replacing the vector's contents leaves the map's pointers dangling, so the map is emptied
    // and marked unbuilt. Entry pointers handed out earlier must not be used after this.
    m_GridTrayMappingEntries = std::move(entries);
    m_GridTrayMapping.clear();
    m_MappingBuilt = false;
}

// An id listed under two trays belongs to the earlier entry, so the order of the entries matters.
GridTray::eGridTrayType GridTrayMappingDataAsset::GetTrayTypeFromItemID(std::string_view itemID) const {
    for (const GridTrayMappingEntry& entry : m_GridTrayMappingEntries)
        if (std::find(entry.m_ItemIds.begin(), entry.m_ItemIds.end(), itemID) != entry.m_ItemIds.end())
            return entry.m_TrayType;
    return GridTray::eGridTrayType::NONE;
}

const GridTrayMappingDataAsset::GridTrayMappingEntry* GridTrayMappingDataAsset::GetTrayMappingEntry(
    GridTray::eGridTrayType trayType) const {
    if (!m_MappingBuilt) {
        // Set even when there are no entries, so an empty mapping is not rebuilt on each call and
        // a duplicate is logged once per build.
        m_MappingBuilt = true;
        for (const GridTrayMappingEntry& entry : m_GridTrayMappingEntries) {
            // emplace leaves an existing key untouched and reports false in second, which is how
            // the first entry wins.
            if (!m_GridTrayMapping.emplace(entry.m_TrayType, &entry).second)
                Debugging::Detamsel::LogErrorFormat("GridTrayMappingDataAsset",
                                                    "The tray {0} is listed twice in {1}; the first entry is kept.",
                                                    Engine::EnumToString(entry.m_TrayType), name());
        }
    }
    auto it = m_GridTrayMapping.find(trayType);
    return it != m_GridTrayMapping.end() ? it->second : nullptr;
}

void GridTrayMappingDataAsset::GridTrayMappingEntry::DescribeFields(Engine::FieldTable<GridTrayMappingEntry>& f) {
    f.Field("m_TrayType", &GridTrayMappingEntry::m_TrayType);
    f.Field("m_FormattableItemKey", &GridTrayMappingEntry::m_FormattableItemKey);
    f.Field("m_IsLoopable", &GridTrayMappingEntry::m_IsLoopable);
    f.Field("m_SnapTrayItems", &GridTrayMappingEntry::m_SnapTrayItems);
    f.Field("m_ShowTraySelector", &GridTrayMappingEntry::m_ShowTraySelector);
    f.Field("m_ItemContainerIsDraggable", &GridTrayMappingEntry::m_ItemContainerIsDraggable);
    f.Field("m_ItemVisualIsDraggable", &GridTrayMappingEntry::m_ItemVisualIsDraggable);
    f.Field("m_FirstItemAtBegin", &GridTrayMappingEntry::m_FirstItemAtBegin);
    f.Field("m_CollapseTrayOnObjectDraggedOut", &GridTrayMappingEntry::m_CollapseTrayOnObjectDraggedOut);
    f.Field("m_ItemIds", &GridTrayMappingEntry::m_ItemIds);
}

// The map and its flag are left out because they are derived from the entries.
void GridTrayMappingDataAsset::DescribeFields(Engine::FieldTable<GridTrayMappingDataAsset>& f) {
    f.Field("m_GridTrayMappingEntries", &GridTrayMappingDataAsset::m_GridTrayMappingEntries);
}

}  // namespace Tamsel::Racing
