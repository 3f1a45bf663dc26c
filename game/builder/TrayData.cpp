/*
 * Copies one mapping entry into the tray's own fields, the id list included, so that later changes
 * to the tray, such as CleanUp emptying its ids, leave the entry as it was.
 */
#include "game/builder/TrayData.h"

namespace Tamsel::Racing {

TrayData::TrayData(const GridTrayMappingDataAsset::GridTrayMappingEntry& entry)
    : m_TrayType(entry.m_TrayType),
      m_FormattableItemKey(entry.m_FormattableItemKey),
      m_ItemIds(entry.m_ItemIds),
      m_IsLoopable(entry.m_IsLoopable),
      m_SnapTrayItems(entry.m_SnapTrayItems),
      m_ShowTraySelector(entry.m_ShowTraySelector),
      m_ItemContainerIsDraggable(entry.m_ItemContainerIsDraggable),
      m_ItemVisualIsDraggable(entry.m_ItemVisualIsDraggable),
      m_FirstItemAtBegin(entry.m_FirstItemAtBegin),
      m_CollapseTrayOnObjectDraggedOut(entry.m_CollapseTrayOnObjectDraggedOut) {}

}  // namespace Tamsel::Racing
