// The builder tray's mapping of one theme: per tray (basic pieces, special
// pieces, decorations, terrains, cars) the item ids it lists and how its
// list behaves. The builder's sounds, counters and menus also ask it which
// tray an item id belongs to.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/GridTray.h"

namespace Tamsel::Racing {

class GridTrayMappingDataAsset : public Engine::DataAsset {
public:
    /// The default theme's mapping, which the builder's sounds read.
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Builder/GridTrayMappingDataAsset";

    /// One tray of the theme.
    struct GridTrayMappingEntry {
        GridTray::eGridTrayType m_TrayType = GridTray::eGridTrayType::NONE;
        std::string m_FormattableItemKey;  // "{0}" is the item id; empty means "{0}Visual"
        bool m_IsLoopable = false;
        bool m_SnapTrayItems = false;
        bool m_ShowTraySelector = false;
        bool m_ItemContainerIsDraggable = true;
        bool m_ItemVisualIsDraggable = true;
        bool m_FirstItemAtBegin = true;
        bool m_CollapseTrayOnObjectDraggedOut = true;
        std::vector<std::string> m_ItemIds;

        static void DescribeFields(Engine::FieldTable<GridTrayMappingEntry>& f);
    };

    GridTrayMappingDataAsset();
    ~GridTrayMappingDataAsset() override;

    const std::vector<GridTrayMappingEntry>& GridTrayMappingEntries() const { return m_GridTrayMappingEntries; }
    /// Replaces the entries (and forgets the look-up built from the old ones).
    void SetGridTrayMappingEntries(std::vector<GridTrayMappingEntry> entries);

    /// The tray of the first entry whose list holds the id; NONE when none does.
    GridTray::eGridTrayType GetTrayTypeFromItemID(std::string_view itemID) const;
    /// The entry of a tray type, or null. A type listed twice is logged and
    /// the first entry kept.
    const GridTrayMappingEntry* GetTrayMappingEntry(GridTray::eGridTrayType trayType) const;

    static void DescribeFields(Engine::FieldTable<GridTrayMappingDataAsset>& f);

private:
    std::vector<GridTrayMappingEntry> m_GridTrayMappingEntries;
    mutable std::map<GridTray::eGridTrayType, const GridTrayMappingEntry*> m_GridTrayMapping;  // built on first use
    mutable bool m_MappingBuilt = false;
};

}  // namespace Tamsel::Racing
