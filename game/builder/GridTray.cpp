#include "game/builder/GridTray.h"

#include "game/builder/TrayData.h"

namespace Tamsel::Racing {

GridTray::GridTray() = default;
GridTray::~GridTray() = default;

void GridTray::Initialize() {
    if (!m_WasInitialized) {
        m_WasInitialized = true;
        m_IsCollapsed = false;
    }
    EliteUIPanel::Initialize();
}

void GridTray::Setup(GridTrayController* controller) {
    m_GridTrayController = controller;
    // Seam: the list initialised with the controller (and its stocks preloaded); the tray scroll list brings it.
}

void GridTray::Show(float duration, bool playSFX, bool triggerCallback) {
    if (CurrentStatus() == ePanelStatus::SHOWING) return;
    EliteUIPanel::Show(duration, playSFX, triggerCallback);
    RefreshTray();
    SnapToLastKnownItemIndex();
}

void GridTray::Hide(float duration, bool playSFX, bool triggerCallback) {
    // Seam: the list's auto-scroll timer stops; the tray scroll list brings it.
    EliteUIPanel::Hide(duration, playSFX, triggerCallback);
    // Seam: the touch surface's touches cancelled and the surface deactivated; the tray scroll list brings it.
    SaveLastKnownPosition();
}

void GridTray::OnAnimationComplete(bool isHidden, bool triggerCallback) {
    // Seam: after a show the touch surface activated and the auto-scroll timer started; the tray scroll list brings it.
    if (isHidden && triggerCallback) ClearTray();
    EliteUIPanel::OnAnimationComplete(isHidden, triggerCallback);
}

void GridTray::CleanUp() {
    m_GridTrayController = nullptr;
    ClearTray();
    // Seam: the list and its controller cleaned; the tray scroll list brings it.
}

void GridTray::Collapse() {
    // Seam: the auto-scroll timer stops and the touch surface is cancelled and deactivated; the tray scroll list brings it.
    m_IsCollapsed = true;
    EliteUIPanel::Hide(m_AnimationDuration, false, false);
}

void GridTray::Uncollapse() {
    if (!m_IsCollapsed) return;
    m_IsCollapsed = false;
    EliteUIPanel::Show(m_AnimationDuration, false, true);
}

void GridTray::ClearTray() {
    // Seam: the list cleared with its containers; the tray scroll list brings it.
    m_TrayData = nullptr;
}

void GridTray::SaveLastKnownPosition() {
    if (m_TrayData != nullptr) m_TrayData->m_LastKnownPositionIndex = m_SelectedComponentIndex;
}

void GridTray::SnapToLastKnownItemIndex() {
    if (m_TrayData == nullptr) return;
    // Seam: the list snaps to the index (first item at begin off meanwhile) and tells its observers; the tray scroll list brings it.
    m_SelectedComponentIndex = m_TrayData->m_LastKnownPositionIndex;
}

void GridTray::RefreshTray() {
    // Seam: the list rebuilt for m_TrayData; the tray scroll list brings it.
}

}  // namespace Tamsel::Racing
