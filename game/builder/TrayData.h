// One tray as the builder shows it: its type, its item ids in mapping order,
// how its list behaves, the items' scale and the scroll index to show again
// when it reopens. Made from a theme's mapping entry or by a mode.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/builder/GridTrayMappingDataAsset.h"

namespace Tamsel::Racing {

class TrayData {
public:
    TrayData() = default;
    /// The entry's type, key, flags and item ids; the other fields keep their defaults.
    explicit TrayData(const GridTrayMappingDataAsset::GridTrayMappingEntry& entry);

    GridTray::eGridTrayType m_TrayType = GridTray::eGridTrayType::NONE;
    std::string m_FormattableItemKey;
    std::vector<std::string> m_ItemIds;
    bool m_IsLoopable = false;
    bool m_SnapTrayItems = false;
    bool m_ShowTraySelector = false;
    bool m_ItemContainerIsDraggable = false;
    bool m_ItemVisualIsDraggable = false;
    bool m_FirstItemAtBegin = true;
    bool m_IgnoreItemAvailability = false;  // list every item, whatever its unlock state and exclusion
    bool m_CollapseTrayOnObjectDraggedOut = true;
    float m_Scale = 1.0f;                                                      // scale of this tray's items
    float m_CustomAlignmentPadding = std::numeric_limits<float>::quiet_NaN();  // NaN: the list's default
    int m_LastKnownPositionIndex = -1;                                         // -1: none

    GridTray::eGridTrayType TrayType() const { return m_TrayType; }
    const std::string& FormattableItemKey() const { return m_FormattableItemKey; }
    const std::vector<std::string>& ItemIds() const { return m_ItemIds; }
    bool IsLoopable() const { return m_IsLoopable; }
    bool SnapTrayItems() const { return m_SnapTrayItems; }
    bool ShowTraySelector() const { return m_ShowTraySelector; }
    bool ItemContainerIsDraggable() const { return m_ItemContainerIsDraggable; }
    bool ItemVisualIsDraggable() const { return m_ItemVisualIsDraggable; }
    bool FirstItemAtBegin() const { return m_FirstItemAtBegin; }
    bool IgnoreItemAvailability() const { return m_IgnoreItemAvailability; }
    bool CollapseTrayOnObjectDraggedOut() const { return m_CollapseTrayOnObjectDraggedOut; }
    float Scale() const { return m_Scale; }
    float CustomAlignmentPadding() const { return m_CustomAlignmentPadding; }
    int LastKnownPositionIndex() const { return m_LastKnownPositionIndex; }
    void SetLastKnownPositionIndex(int index) { m_LastKnownPositionIndex = index; }

    /// Empties the item-id list.
    void CleanUp() { m_ItemIds.clear(); }
};

}  // namespace Tamsel::Racing
