/*
 * Follows the tray list's scroll and touch events and reshapes the terrain cells as they move. The
 * per-frame update during a scroll and several scroll callbacks lead to ResizeTerrainObjects,
 * which sets each cell from its current distance to the centre, so repeated calls do not add up.
 * Touch callbacks record the held cell and raise or lower the list's held flag. The scroll and
 * touch callbacks run the ItemManager version first, then their own work.
 */
#include "game/builder/GridTrayItemManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemVisual.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

// The falloff is linear: at distance 75, with maxLift 55 and maxScale 1.25, the lift is 27.5 and
// the scale 1 + 0.5 * 0.25 = 1.125. At distance 0 both reach their maximum. The distance must not
// be negative, or both would pass it.
std::pair<float, float> GridTrayItemManager::TerrainLiftAndScale(float distance, float maxLift, float maxScale) {
    // A maxLift of zero would divide by zero in the scale below, so it gets the resting pair as
    // well.
    if (distance > RESIZE_START_DISTANCE || maxLift <= 0.0f) return {0.0f, 1.0f};
    const float lift = maxLift * (1.0f - distance / RESIZE_START_DISTANCE);
    return {lift, 1.0f + (lift / maxLift) * (maxScale - 1.0f)};
}

void GridTrayItemManager::Awake() {
    // Any device type other than IPHONE takes the iPad limits, which are also the fields' values
    // before Awake.
    const bool phone = DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPHONE;
    m_TerrainResizeMaxHeight = phone ? IPHONE_TERRAIN_RESIZE_MAX_HEIGHT : IPAD_TERRAIN_RESIZE_MAX_HEIGHT;
    m_TerrainResizeMaxScale = phone ? IPHONE_TERRAIN_RESIZE_MAX_SCALE : IPAD_TERRAIN_RESIZE_MAX_SCALE;
}

void GridTrayItemManager::SetControllers(GridTrayController* trayController, GridScrollItemController* list) {
    m_GridTrayController = trayController;
    m_GridScrollItemController = list;
}

void GridTrayItemManager::Update() {
    const GridScrollItemController* list = m_GridScrollItemController.get();
    // Cells move during a scroll, so their distances are read again each frame; a resting list
    // costs only these checks.
    if (list != nullptr && (list->IsScrolling() || list->IsScrollingMomentum())) ResizeTerrainObjects(false);
}

void GridTrayItemManager::OnDestroy() {
    // Lowers the list's held flag, which could otherwise stay raised when this object goes while a
    // cell is held.
    ForgetHeldContainer();
    ItemManager::OnDestroy();
}

// Does nothing without a list, a centre point or a shown terrain tray, so callers need not check
// the tray type.
void GridTrayItemManager::ResizeTerrainObjects(bool reset) {
    GridScrollItemController* list = m_GridScrollItemController.get();
    if (list == nullptr || list->CenterPoint() == nullptr) return;
    const TrayData* tray = list->ShownTrayData();
    if (tray == nullptr || tray->TrayType() != GridTray::eGridTrayType::TERRAINS) return;
    const float centre = list->CenterPoint()->position().x;
    // The height limit follows the tray's scale, the enlargement limit does not: 45 at a tray
    // scale of 2 allows a lift of 90.
    const float maxLift = m_TerrainResizeMaxHeight * tray->Scale();
    for (int i = 0; i < list->ItemContainerCount(); ++i) {
        UI::Scrollers::ItemContainer* cell = list->GetItemContainer(i);
        if (cell == nullptr) continue;
        Engine::Transform* node = cell->transform();
        Engine::Vector3 local = node->localPosition();
        // The resting height is taken once, from the first cell met while the field is still NaN,
        // and must be read before that cell is lifted. Later cells and passes return to this same
        // value.
        if (std::isnan(m_DefaultTerrainContainerHeight)) m_DefaultTerrainContainerHeight = local.y;
        // The cell alone carries the enlargement; its children go back to scale one so that the
        // two do not multiply.
        for (int c = 0; c < node->childCount(); ++c) node->GetChild(c)->setLocalScale(Engine::Vector3::one);
        const float distance = std::abs(node->position().x - centre);
        const auto [lift, scale] =
            reset ? std::pair{0.0f, 1.0f} : TerrainLiftAndScale(distance, maxLift, m_TerrainResizeMaxScale);
        const bool near = !reset && distance <= RESIZE_START_DISTANCE;
        // The lift replaces the resting height and is not added to it: a full lift of 55 puts
        // local y at 55 whatever the resting height.
        local.y = near ? lift : m_DefaultTerrainContainerHeight;
        node->setLocalPosition(local);
        node->setLocalScale(near ? Engine::Vector3(scale, scale, 1.0f) : Engine::Vector3::one);
    }
}

void GridTrayItemManager::ForceUpdateTerrainObjectSize() {
    // Items are recentred on whatever tray is shown; the terrain check applies only to the
    // resizing that follows.
    if (const GridScrollItemController* list = m_GridScrollItemController.get())
        for (const auto& item : list->TrayItems())
            if (TrayItem* trayItem = item.get()) trayItem->transform()->setLocalPosition(Engine::Vector3::zero);
    ResizeTerrainObjects(false);
}

void GridTrayItemManager::ForgetHeldContainer() {
    m_CurrentlyHeldContainer = nullptr;
    if (GridScrollItemController* list = m_GridScrollItemController.get()) list->SetIsContainerCurrentlyHeld(false);
}

void GridTrayItemManager::OnItemTouchBegin(UI::Scrollers::ItemContainer* container) {
    ItemManager::OnItemTouchBegin(container);
    // Only a draggable cell is remembered, though the list's held flag goes up for any container.
    if (dynamic_cast<UI::Scrollers::Draggable::DraggableItemContainer*>(container) != nullptr)
        m_CurrentlyHeldContainer = container;
    if (GridScrollItemController* list = m_GridScrollItemController.get()) list->SetIsContainerCurrentlyHeld(true);
    if (container != nullptr) m_TouchBeginPosition = container->ScreenPoint;
}

// Cancel, drop and tap each end by forgetting the held cell; m_TouchBeginPosition keeps its last
// value.
void GridTrayItemManager::OnItemTouchCancel(UI::Scrollers::ItemContainer* container) {
    ItemManager::OnItemTouchCancel(container);
    ForgetHeldContainer();
}

void GridTrayItemManager::OnItemTouchDrop(UI::Scrollers::ItemContainer* container) {
    ItemManager::OnItemTouchDrop(container);
    ForgetHeldContainer();
}

void GridTrayItemManager::OnItemTouchTap(UI::Scrollers::ItemContainer* container) {
    ItemManager::OnItemTouchTap(container);
    ForgetHeldContainer();
}

void GridTrayItemManager::OnScrollTouchMove(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) {
    ItemManager::OnScrollTouchMove(scrollTouchCtrl);
    ResizeTerrainObjects(false);
}

void GridTrayItemManager::OnScrollSelectItem(UI::Scrollers::ScrollDataItem* selected) {
    ItemManager::OnScrollSelectItem(selected);
    ResizeTerrainObjects(false);
}

void GridTrayItemManager::OnScrollFinished() {
    ItemManager::OnScrollFinished();
    ResizeTerrainObjects(false);
}

void GridTrayItemManager::OnItemSnap(UI::Scrollers::ScrollDataItem* selected) {
    ItemManager::OnItemSnap(selected);
    ResizeTerrainObjects(false);
    // The cast gives null for a null entry or one of another type, and then no picture is
    // selected.
    const auto* entry = dynamic_cast<const GridScrollDataItem*>(selected);
    const TrayItem* item = entry != nullptr ? entry->GetTrayItem() : nullptr;
    if (TrayItemVisual* picture = item != nullptr ? item->TrayItemVisual() : nullptr) picture->OnItemSelected();
}

void GridTrayItemManager::OnScrollStarted(UI::Scrollers::ScrollDataItem* selected) {
    ItemManager::OnScrollStarted(selected);
    const GridScrollItemController* list = m_GridScrollItemController.get();
    if (list == nullptr) return;
    // Deselects across the whole list, so the item selected last need not be known. An item
    // lacking its picture or its container visual is skipped entirely.
    for (const auto& item : list->TrayItems()) {
        const TrayItem* trayItem = item.get();
        TrayItemVisual* picture = trayItem != nullptr ? trayItem->TrayItemVisual() : nullptr;
        GridTrayItemContainerVisual* container = trayItem != nullptr ? trayItem->ContainerVisual() : nullptr;
        if (picture == nullptr || container == nullptr) continue;
        picture->OnItemDeselected();
        container->OnItemDeselected();
    }
}

void GridTrayItemManager::DescribeFields(Engine::FieldTable<GridTrayItemManager>& f) {
    f.Field("m_GridScrollItemController", &GridTrayItemManager::m_GridScrollItemController);
}

}  // namespace Tamsel::Racing
