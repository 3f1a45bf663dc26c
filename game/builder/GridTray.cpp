/*
 * Drives the panel that slides the piece list in and out, and carries the scroll index between the
 * list and the current TrayData. A show slides the panel, fills the list from the tray data and
 * then snaps to the stored index; a hide writes that index back. Collapsing uses the same slide
 * but asks for no callback, which is what keeps the data from being cleared when the animation
 * ends. The list and its touch surface are optional, and their uses are null-checked.
 */
#include "game/builder/GridTray.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/TrayData.h"

namespace Tamsel::Racing {

GridTray::GridTray() = default;
GridTray::~GridTray() = default;

void GridTray::Initialize() {
    // Later calls still reach the base class but leave the collapsed state as it is.
    if (!m_WasInitialized) {
        m_WasInitialized = true;
        m_IsCollapsed = false;
    }
    EliteUIPanel::Initialize();
}

void GridTray::Setup(GridTrayController* controller) {
    m_GridTrayController = controller;
    if (GridScrollItemController* list = m_ScrollItemController.get()) list->Init(controller);
}

void GridTray::SetList(GridScrollItemController* list, UI::Scrollers::ScrollTouchController* surface) {
    m_ScrollItemController = list;
    m_ScrollTouchController = surface;
}

int GridTray::SelectedComponentIndex() const {
    GridScrollItemController* list = m_ScrollItemController.get();
    return list != nullptr ? list->GetSelectedComponentIndex() : m_SelectedComponentIndex;
}

void GridTray::CancelScrollTouches() {
    if (UI::Scrollers::ScrollTouchController* surface = m_ScrollTouchController.get()) surface->CancelTouches();
}

void GridTray::SetSurfaceActive(bool active) {
    UI::Scrollers::ScrollTouchController* surface = m_ScrollTouchController.get();
    if (surface == nullptr) return;
    // Touches are cancelled while the surface's object is still active, so no finger stays
    // attached to a disabled list.
    if (!active) surface->CancelTouches();
    surface->gameObject()->SetActive(active);
}

void GridTray::Show(float duration, bool playSFX, bool triggerCallback) {
    // A tray that is already SHOWN passes this test, so showing it again refills the list from
    // newly set data.
    if (CurrentStatus() == ePanelStatus::SHOWING) return;
    EliteUIPanel::Show(duration, playSFX, triggerCallback);
    RefreshTray();
    // Snapping has to follow the refill, because the index refers to the new items.
    SnapToLastKnownItemIndex();
}

void GridTray::Hide(float duration, bool playSFX, bool triggerCallback) {
    if (GridScrollItemController* list = m_ScrollItemController.get()) list->StopAutoScrollTimer();
    EliteUIPanel::Hide(duration, playSFX, triggerCallback);
    SetSurfaceActive(false);
    SaveLastKnownPosition();
}

void GridTray::OnAnimationComplete(bool isHidden, bool triggerCallback) {
    if (!isHidden) {
        SetSurfaceActive(true);
        // The auto-scroll timer starts only after a show that asked for the callback. Uncollapse
        // asks for it, so the timer that Collapse stopped runs again.
        if (GridScrollItemController* list = m_ScrollItemController.get(); list != nullptr && triggerCallback)
            list->StartAutoScrollTimer();
    }
    if (isHidden && triggerCallback) ClearTray();
    EliteUIPanel::OnAnimationComplete(isHidden, triggerCallback);
}

void GridTray::CleanUp() {
    m_GridTrayController = nullptr;
    ClearTray();
    if (GridScrollItemController* list = m_ScrollItemController.get()) list->CleanUp();
}

void GridTray::Collapse() {
    if (GridScrollItemController* list = m_ScrollItemController.get()) list->StopAutoScrollTimer();
    SetSurfaceActive(false);
    m_IsCollapsed = true;
    // The last argument is false so that OnAnimationComplete does not call ClearTray. With true,
    // Uncollapse would slide in an empty list.
    EliteUIPanel::Hide(m_AnimationDuration, false, false);
}

void GridTray::Uncollapse() {
    if (!m_IsCollapsed) return;
    m_IsCollapsed = false;
    EliteUIPanel::Show(m_AnimationDuration, false, true);
}

void GridTray::ClearTray() {
    if (GridScrollItemController* list = m_ScrollItemController.get()) list->ClearData(true);
    m_TrayData = nullptr;
}

void GridTray::SaveLastKnownPosition() {
    if (m_TrayData != nullptr) m_TrayData->m_LastKnownPositionIndex = SelectedComponentIndex();
}

void GridTray::SnapToLastKnownItemIndex() {
    if (m_TrayData == nullptr) return;
    // The stored index is taken over even when there is no list or it cannot scroll, so
    // SelectedComponentIndex has a fallback.
    m_SelectedComponentIndex = m_TrayData->m_LastKnownPositionIndex;
    GridScrollItemController* list = m_ScrollItemController.get();
    if (list == nullptr || !list->IsScrollable()) return;
    // The flag is lowered just for the snap and then set from the tray data again, after observers
    // were told of the snapped item.
    list->FirstItemAtBegin = false;
    list->SetToggleAutoScrollerOnSnap(true);
    list->SnapToItem(m_TrayData->m_LastKnownPositionIndex);
    list->NotifyObservers(UI::Scrollers::ScrollItemNotifyState::ItemSnapped);
    list->FirstItemAtBegin = m_TrayData->FirstItemAtBegin();
}

void GridTray::RefreshTray() {
    if (GridScrollItemController* list = m_ScrollItemController.get(); list != nullptr && m_TrayData != nullptr)
        list->PopulateScrollData(*m_TrayData);
}

void GridTray::DescribeFields(Engine::FieldTable<GridTray>& f) {
    // These are the same two references that SetList fills for a tray built in code.
    f.Field("m_ScrollItemController", &GridTray::m_ScrollItemController);
    f.Field("m_ScrollTouchController", &GridTray::m_ScrollTouchController);
}

}  // namespace Tamsel::Racing
