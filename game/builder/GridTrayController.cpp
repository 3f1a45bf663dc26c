/*
 * Coordinates the builder's piece tray, its tabs, the garbage tray and the per-theme tray data.
 * Opening a tray either switches at once or parks the new data until the old tray has slid out;
 * both routes end in SwitchTray. While collapse behaviour is on, selecting a grid object slides
 * the tray away, and deselecting it or stopping painting brings it back, after the garbage panel
 * has gone where a deselection finds it up. A repeating timer notes which new items have been on
 * screen, and their badges are updated at a direct tray switch. Initialize needs the parts to be
 * set, and CleanUp undoes its registrations.
 */
#include "game/builder/GridTrayController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GarbageTray.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, GridTrayController::NEW_PIECE_VOICE_OVER);

namespace {

constexpr std::string_view kTrayControllerLogTag = "GridTrayController";

// A panel still sliding in counts as shown. Null gives false, so a caller may use the panel once
// this has returned true.
bool IsShownOrShowing(const EliteUIPanel* panel) {
    return panel != nullptr && (panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN ||
                                panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWING);
}

// A snap is a slide of zero duration. All four variants are silent and ask for the completion
// callback, which the pending switch and the tray's clearing depend on.
void SetPanelShown(EliteUIPanel* panel, bool shown, bool snap) {
    if (panel == nullptr) return;
    if (shown && snap)
        panel->Show(0.0f, false, true);
    else if (shown)
        panel->Show(false, true);
    else if (snap)
        panel->Hide(0.0f, false, true);
    else
        panel->Hide(false, true);
}

}  // namespace

GridTrayController::GridTrayController() = default;
GridTrayController::~GridTrayController() = default;

// Null when there is no garbage tray or it has no panel, so callers test the result.
EliteUIPanel* GridTrayController::GarbagePanel() const {
    const GarbageTray* garbage = m_GarbageTray.get();
    return garbage != nullptr ? garbage->GarbagePanel() : nullptr;
}

// --- Set-up and tear-down ---------------------------------------------------------

void GridTrayController::SetParts(GridTray* gridTray, TrayTabPanel* trayTabPanel, GridTrayDataGenerator* generator,
                                  GarbageTray* garbageTray) {
    // Parts have to be in place before Initialize, which wires up just those it finds.
    m_GridTray = gridTray;
    m_TrayTabPanel = trayTabPanel;
    m_GridTrayDataGenerator = generator;
    m_GarbageTray = garbageTray;
}

void GridTrayController::Initialize(BuilderModeContext* builderModeContext,
                                    BenchmarkModeContext* benchmarkModeContext) {
    m_BuilderModeContext = builderModeContext;
    m_BenchmarkModeContext = benchmarkModeContext;
    // The tray's cells and tabs are touched through the interface camera, which a game scene does not hand
    // the touch manager by itself (its main camera is off).
    if (!Cameras::CameraManager::IsInstanceNull() && !Input::TouchManager::IsInstanceNull())
        if (Engine::Camera* gui = Cameras::CameraManager::Instance()->GUICamera();
            gui != nullptr && !Input::TouchManager::Instance()->HasCamera(gui)) {
            // The camera is remembered only when this call added it. CleanUp can then leave alone
            // a camera that the touch manager already had.
            Input::TouchManager::Instance()->AddCamera(gui);
            m_AddedTouchCamera = gui;
        }
    if (GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get()) {
        // The data is generated before a theme is picked from it and before the tray and tabs are
        // tied to this controller.
        generator->GenerateTrayDatas();
        generator->SetCurrentTrayData(eTrayTheme::DEFAULT);
    }
    if (GridTray* tray = m_GridTray.get()) {
        tray->Setup(this);
        if (m_BenchmarkModeContext != nullptr) tray->Initialize();
        // The completion handler scrolls to newly unlocked items, so it is not registered for
        // puzzles or without a builder context.
        if (m_BuilderModeContext != nullptr && !m_BuilderModeContext->IsPuzzle())
            tray->OnCompleteCallback.Add({this, &GridTrayController::OnGridTrayAnimationComplete});
    }
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) tabs->SetGridTrayController(this);
    if (GarbageTray* garbage = m_GarbageTray.get()) garbage->Initialize();
    m_NewItemsSeenTimer.SetIsHandlingPauseManager(true);
    // OnTimerDone restarts the timer, which makes this a repeating check. The callback captures
    // this controller, so CleanUp has to drop it.
    m_NewItemsSeenTimer.OnDone = [this] { OnTimerDone(); };
    m_NewItemsSeenTimer.Start();
    SetupNewItemsIconOnTrayTabs();
}

// The timer advances only through this call.
void GridTrayController::Update() { m_NewItemsSeenTimer.Update(); }

void GridTrayController::CleanUp() {
    m_NewItemsSeenTimer.Stop();
    m_NewItemsSeenTimer.OnDone = nullptr;
    if (Engine::Camera* gui = m_AddedTouchCamera.get(); gui != nullptr && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->RemoveCamera(gui);
    m_AddedTouchCamera = nullptr;
    if (GridTray* tray = m_GridTray.get()) {
        // Both handlers are removed, since a pending switch may still be waiting for the tray to
        // finish sliding out.
        tray->OnCompleteCallback.Remove({this, &GridTrayController::OnGridTrayAnimationComplete});
        tray->OnCompleteCallback.Remove({this, &GridTrayController::SwitchTrayOnHideComplete});
        tray->CleanUp();
    }
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) tabs->CleanUp();
    if (GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get()) generator->CleanUp();
    if (GarbageTray* garbage = m_GarbageTray.get()) {
        if (EliteUIPanel* panel = garbage->GarbagePanel())
            panel->OnCompleteCallback.Remove(
                {this, &GridTrayController::WaitForGarbageTrayAnimationBeforeUncollapsing});
        garbage->CleanUp();
    }
    // This also takes the controller off the grid object manager and the global painter event,
    // either of which could otherwise call it after clean-up.
    DisableCollapseTrayBehaviour();
    m_NextTrayData = nullptr;
    OnTraySwitch.Clear();
    OnTrayOpen.Clear();
    BeforeSwitchTray.Clear();
    OnSwitchTrayDone.Clear();
    m_BuilderModeContext = nullptr;
}

// --- Opening and switching ----------------------------------------------------------

void GridTrayController::OpenTray(eGridTrayType trayType, bool snap, bool usePreviousIndex) {
    // Nothing happens without a builder or benchmark context, or when the requested type is
    // already the shown one. Callers that need the same tray rebuilt use RefreshTray.
    if ((m_BuilderModeContext == nullptr && m_BenchmarkModeContext == nullptr) || GetTrayType() == trayType) return;
    TrayData* trayData = GetTrayData(trayType);
    if (trayData == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kTrayControllerLogTag, "The theme {0} has no tray {1}; nothing is opened.",
                                            Engine::EnumToString(m_CurrentTheme), Engine::EnumToString(trayType));
        return;
    }
    // An index of -1 means none was remembered. If DisableAllTrays stored 7, a tray opened here
    // with usePreviousIndex starts at item 7, even if it is of another type.
    if (usePreviousIndex && m_PreviousTrayItemIndex != -1) trayData->m_LastKnownPositionIndex = m_PreviousTrayItemIndex;
    OpenTray(*trayData, snap);
    // Raised as soon as the request has been taken. If the old tray must slide out first, the new
    // one is not in place yet.
    OnTrayOpen.Invoke();
}

void GridTrayController::OpenTray(TrayData& trayData, bool snap, bool /*trayTabSwitch*/) {
    auto* manager = RacingServices::Get<GridObjectManager>();
    GridTray* tray = m_GridTray.get();
    if (manager == nullptr || tray == nullptr) return;
    // The scroll index is saved while the tray still holds the old data.
    tray->SaveLastKnownPosition();
    // The type is captured now because the tray forgets its data at the end of the slide-out, when
    // GetTrayType would answer NONE. SwitchTray reports this value to OnTraySwitch.
    m_PreviousTrayType = GetTrayType();
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) {
        tabs->SetSelectedTab(trayData.TrayType());
        tabs->UpdateTabIconVisualsToTheme(m_CurrentTheme);
    }
    // Fingers and the selected object are released before the tray's status is read and the list
    // changes under them.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    manager->ForceDeselectGridObject();
    const EliteUIPanel::ePanelStatus status = tray->CurrentStatus();
    // An earlier request may still be waiting for the slide-out. Dropping its handler means that
    // only the latest request can complete.
    tray->OnCompleteCallback.Remove({this, &GridTrayController::SwitchTrayOnHideComplete});
    // Stocked items follow the list from the moment the list takes them.
    const GridScrollItemController* list = tray->ScrollItemController();
    const bool hasPreloadedItems = list != nullptr && list->HasPreloadedTrayItems();
    // The old tray's item ids are copied, not referenced, because its data may be replaced or
    // cleared during the switch.
    if (const TrayData* shown = tray->GetTrayData())
        m_PreviousTrayItemIds.emplace(shown->ItemIds().begin(), shown->ItemIds().end());
    else
        m_PreviousTrayItemIds.reset();
    // The switch is immediate when the tray is off screen or leaving, when a snap is wanted, or
    // when items are preloaded. Otherwise, say for a SHOWN tray with no snap and nothing
    // preloaded, the old tray slides out first and SwitchTrayOnHideComplete carries on.
    if (status == EliteUIPanel::ePanelStatus::HIDDEN || status == EliteUIPanel::ePanelStatus::HIDING || snap ||
        hasPreloadedItems) {
        // Both steps read the list's current items, so they run before SwitchTray replaces them.
        // The first notes new items now on screen, the second updates the badges of the noted
        // ones.
        TryAddToNewItemSeenList();
        SetVisibleNewItemsToSeen();
        BeforeSwitchTray.Invoke();
        if (GridScrollItemController* shownList = tray->ScrollItemController()) shownList->StopAutoScrollTimer();
        // A tray that is already SHOWN gets its new contents in place, without a slide.
        SwitchTray(trayData, snap || status == EliteUIPanel::ePanelStatus::SHOWN);
        OnSwitchTrayDone.Invoke();
        // The shown type and the list's items must be the new tray's by now, since the search goes
        // by both.
        TryScrollToRecentUnlockItem();
        return;
    }
    // The pending data and the handler are set before the hide starts, so they are ready whenever
    // it completes.
    m_NextTrayData = &trayData;
    tray->OnCompleteCallback.Add({this, &GridTrayController::SwitchTrayOnHideComplete});
    HideTray(false);
}

// Runs for one completion only, in either direction. If the tray finished showing instead of
// hiding, the wait ends without a switch.
void GridTrayController::SwitchTrayOnHideComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    if (GridTray* tray = m_GridTray.get())
        tray->OnCompleteCallback.Remove({this, &GridTrayController::SwitchTrayOnHideComplete});
    if (!isHidden || m_NextTrayData == nullptr) return;
    TrayData& next = *m_NextTrayData;
    // The pending pointer is cleared before the switch, so code called from SwitchTray sees no
    // tray waiting.
    m_NextTrayData = nullptr;
    SwitchTray(next, false);
}

// Needs a grid tray, which it does not test for: OpenTray has checked it, and the other caller is
// run by the tray's own callback.
void GridTrayController::SwitchTray(TrayData& trayData, bool snap) {
    // The list lets go of the previous tray's items as it fills with the new one's.
    m_GridTray->SetTrayData(&trayData);
    // The data has to be set by now, because GridTray::Show fills its list from it.
    ShowTray(trayData, snap);
    OnTraySwitch.Invoke(m_PreviousTrayType, trayData.TrayType());
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) tabs->RefreshTrayVisual(trayData.TrayType());
}

void GridTrayController::ShowTray(TrayData& trayData, bool snap) {
    SetPanelShown(m_GridTray.get(), true, snap);
    SetPanelShown(m_TrayTabPanel.get(), true, snap);
    // Collapsing is a setting of each tray, so it is switched on or off again with every show.
    if (trayData.CollapseTrayOnObjectDraggedOut())
        EnableCollapseTrayBehaviour();
    else
        DisableCollapseTrayBehaviour();
}

void GridTrayController::HideTray(bool snap) {
    // The type is read before the hide, which ends by clearing the tray's data; afterwards
    // listeners would be told NONE.
    const eGridTrayType type = GetTrayType();
    SetPanelShown(m_GridTray.get(), false, snap);
    OnTrayClose.Invoke(type, snap);
}

void GridTrayController::ShowDefaultTrays(bool snap, eGridTrayType defaultTrayType) {
    // The tabs are shown here because OpenTray returns early, without touching them, when the
    // default type is already open.
    SetPanelShown(m_TrayTabPanel.get(), true, snap);
    OpenTray(defaultTrayType, snap, false);
}

void GridTrayController::DisableAllTrays(bool snap) {
    GridTray* tray = m_GridTray.get();
    if (tray == nullptr) return;
    // Saving first brings the tray data's index up to date, since it is copied into
    // m_PreviousTrayItemIndex below.
    tray->SaveLastKnownPosition();
    const TrayData* shown = tray->GetTrayData();
    m_PreviousTrayType = shown != nullptr ? shown->TrayType() : eGridTrayType::NONE;
    m_PreviousTrayItemIndex = shown != nullptr ? shown->LastKnownPositionIndex() : -1;
    SetPanelShown(tray, false, snap);
    SetPanelShown(m_TrayTabPanel.get(), false, snap);
    // With the data gone GetTrayType answers NONE, so OpenTray will accept the same type again.
    // The listeners below get the type stored earlier.
    tray->SetTrayData(nullptr);
    DisableCollapseTrayBehaviour();
    OnTrayClose.Invoke(m_PreviousTrayType, snap);
}

void GridTrayController::RefreshTray() {
    BeforeTrayRefreshed.Invoke();
    if (GridTray* tray = m_GridTray.get()) tray->RefreshTray();
    OnTrayRefreshed.Invoke();
}

GridTray::eGridTrayType GridTrayController::GetTrayType() const {
    const GridTray* tray = m_GridTray.get();
    return tray != nullptr && tray->GetTrayData() != nullptr ? tray->GetTrayData()->TrayType() : eGridTrayType::NONE;
}

// Looks in the current theme, so the result for one type changes after SwitchTheme. Null means no
// generator or no such tray.
TrayData* GridTrayController::GetTrayData(eGridTrayType trayType) const {
    GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get();
    return generator != nullptr ? generator->GetTrayData(m_CurrentTheme, trayType) : nullptr;
}

std::shared_ptr<TrayData> GridTrayController::GetAllTrayData(eGridTrayType trayType) const {
    GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get();
    return generator != nullptr ? generator->GetAllTrayData(trayType) : nullptr;
}

void GridTrayController::SetTrayData(TrayData* trayData) {
    if (GridTray* tray = m_GridTray.get()) tray->SetTrayData(trayData);
}

void GridTrayController::SetLastItemIndex(eGridTrayType trayType, int index) {
    TrayData* trayData = GetTrayData(trayType);
    if (trayData == nullptr) return;
    // A negative index counts from the end: with 10 items, -1 becomes 9, the last one.
    if (index < 0) index += static_cast<int>(trayData->ItemIds().size());
    trayData->m_LastKnownPositionIndex = index;
}

// --- Themes ---------------------------------------------------------------------------

void GridTrayController::SwitchTheme(eTrayTheme theme, bool useCallback) {
    if (theme == m_CurrentTheme) return;
    // The theme changes before the tray is hidden, because OnThemeChangedTrayHidden looks up its
    // data through GetTrayData and must get the new theme's.
    m_CurrentTheme = theme;
    if (GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get()) generator->SetCurrentTrayData(theme);
    if (useCallback) OnTrayClose.Add({this, &GridTrayController::OnThemeChangedTrayHidden});
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) tabs->UpdateTabIconVisualsToTheme(theme);
    // HideTray raises OnTrayClose itself, so the handler added above runs within this call and
    // shows the tray again. Without useCallback the tray stays hidden.
    HideTray(true);
}

void GridTrayController::OnThemeChangedTrayHidden(eGridTrayType trayType, bool /*snap*/) {
    // The handler removes itself, so later ordinary closes do not reopen the tray.
    OnTrayClose.Remove({this, &GridTrayController::OnThemeChangedTrayHidden});
    SetTrayData(GetTrayData(trayType));
    if (TrayTabPanel* tabs = m_TrayTabPanel.get()) tabs->SetSelectedTab(trayType);
    // The list is filled from the data set above, that is, the type that was open. The basic tray
    // passed here supplies only the collapse setting, and if the theme has none, nothing is shown.
    if (TrayData* basic = GetTrayData(eGridTrayType::BASIC_GRID_OBJECTS)) ShowTray(*basic, true);
}

// Returns the themes in enum order, each at most once, whose mapping lists at least one of the
// objects. Without a generator the result is empty.
std::vector<ThemeTray::eTrayTheme> GridTrayController::GetThemesUsed(
    const std::vector<GridObject*>& gridObjects) const {
    std::vector<eTrayTheme> used;
    const GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get();
    if (generator == nullptr) return used;
    for (eTrayTheme theme : Engine::EnumValues<eTrayTheme>()) {
        // Themes whose value lies below DINO are never reported, even if their items are in use.
        if (static_cast<int>(theme) < static_cast<int>(eTrayTheme::DINO)) continue;
        const auto asset = generator->GetThemeAsset(theme);
        if (asset == nullptr) continue;
        const bool listed = std::any_of(gridObjects.begin(), gridObjects.end(), [&](const GridObject* gridObject) {
            if (gridObject == nullptr) return false;
            // Objects are matched to tray items by exact game object name, so a renamed object no
            // longer counts towards its theme.
            const std::string& name = gridObject->gameObject()->name();
            return std::any_of(
                asset->GridTrayMappingEntries().begin(), asset->GridTrayMappingEntries().end(), [&](const auto& entry) {
                    return std::find(entry.m_ItemIds.begin(), entry.m_ItemIds.end(), name) != entry.m_ItemIds.end();
                });
        });
        if (listed) used.push_back(theme);
    }
    return used;
}

// --- Collapsing --------------------------------------------------------------------------

void GridTrayController::EnableCollapseTrayBehaviour() {
    m_CollapseBehaviourEnabled = true;
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectSelectedCallback().Add({this, &GridTrayController::OnGridObjectSelected});
        // Unregistering first keeps repeated calls, one for each tray shown, from piling up
        // registrations. The painter event below is handled the same way.
        manager->UnregisterToDeselectedBehaviour(this);
        manager->RegisterToDeselectedBehaviour(this);
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<GridPainterEvent>(
        {this, &GridTrayController::OnPaintingStateChanged});
    Utilities::GameEventDispatcher::AddEventHandler<GridPainterEvent>(
        {this, &GridTrayController::OnPaintingStateChanged});
}

void GridTrayController::DisableCollapseTrayBehaviour() {
    m_CollapseBehaviourEnabled = false;
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectSelectedCallback().Remove({this, &GridTrayController::OnGridObjectSelected});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<GridPainterEvent>(
        {this, &GridTrayController::OnPaintingStateChanged});
}

void GridTrayController::OnGridObjectSelected(GridObject* gridObject) {
    // Another object taken while a cell is held: the cell lets its finger go.
    const GridScrollItemController* list = m_GridTray.get() != nullptr ? m_GridTray->ScrollItemController() : nullptr;
    const GridTrayItemManager* items = list != nullptr ? list->GetGridTrayItemManager() : nullptr;
    // An object dragged out of the tray belongs to the held cell, so that cell keeps its finger.
    // Only an object picked up some other way cancels it.
    if (gridObject != nullptr && gridObject->DragStyle() != GridObject::eDragStyle::FROM_TRAY && items != nullptr &&
        list->IsContainerCurrentlyHeld())
        if (UI::Scrollers::ItemContainer* held = items->CurrentlyHeldContainer(); held && held->TouchableComponent)
            held->TouchableComponent->GetTouchHandler().CancelAllTouches();
    // A wait left from the last deselection is dropped; otherwise the garbage panel's hide would
    // bring the tray back while this object is held.
    if (EliteUIPanel* garbage = GarbagePanel())
        garbage->OnCompleteCallback.Remove({this, &GridTrayController::WaitForGarbageTrayAnimationBeforeUncollapsing});
    CollapseTray();
}

bool GridTrayController::OnGridObjectDeselected(GridObject* /*gridObject*/,
                                                IGridObjectTouchBehaviour* /*intercepting*/) {
    // Nothing is done at this stage; the tray returns in OnPostProcessGridObjectDeselected.
    return false;
}

void GridTrayController::OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) { TryUncollapseTray(); }

void GridTrayController::TryUncollapseTray() {
    EliteUIPanel* garbage = GarbagePanel();
    // While the garbage panel is up or coming up, the tray waits for it to hide. With no panel the
    // tray returns at once.
    if (IsShownOrShowing(garbage)) {
        garbage->OnCompleteCallback.Add({this, &GridTrayController::WaitForGarbageTrayAnimationBeforeUncollapsing});
        return;
    }
    UncollapseTray();
}

void GridTrayController::WaitForGarbageTrayAnimationBeforeUncollapsing(bool isHidden, EliteUIPanel* panel) {
    // The end of the panel's own slide-in also arrives here. It is ignored and the handler stays
    // until the panel has hidden.
    if (!isHidden) return;
    if (panel != nullptr)
        panel->OnCompleteCallback.Remove({this, &GridTrayController::WaitForGarbageTrayAnimationBeforeUncollapsing});
    UncollapseTray();
}

void GridTrayController::OnPaintingStateChanged(GridPainterEvent& gameEvent) {
    // Other painting states leave the tray as it is.
    if (gameEvent.PaintingState() == GridPainterEvent::ePaintingState::PAINTING_STOPPED) UncollapseTray();
}

void GridTrayController::CollapseTray() {
    if (GridTray* tray = m_GridTray.get()) tray->Collapse();
    // On tablets the tabs leave and return together with the tray; on other devices they stay.
    if (DeviceInfo::IsTablet()) SetPanelShown(m_TrayTabPanel.get(), false, false);
}

void GridTrayController::UncollapseTray() {
    GridTray* tray = m_GridTray.get();
    // With no data there is nothing to bring back, as after DisableAllTrays.
    if (tray == nullptr || tray->GetTrayData() == nullptr) return;
    tray->Uncollapse();
    if (GridScrollItemController* list = tray->ScrollItemController()) {
        // The drag flags are reset even if the tray was not collapsed, in which case Uncollapse
        // itself does nothing.
        list->SetIsGridObjectDragged(false);
        list->SetIsTrayItemDragged(false);
    }
    if (DeviceInfo::IsTablet()) SetPanelShown(m_TrayTabPanel.get(), true, false);
}

void GridTrayController::ForceUncollapseTray() {
    EnableCollapseTrayBehaviour();
    // GridTray::Uncollapse returns early unless the tray is marked collapsed, so it is collapsed
    // first to make the slide-in certain.
    CollapseTray();
    UncollapseTray();
}

void GridTrayController::OnGridTrayAnimationComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    // Only a finished show matters here, since scrolling to a new item needs the list in view.
    if (isHidden) return;
    TryScrollToRecentUnlockItem();
    if (GridTray* tray = m_GridTray.get())
        if (GridScrollItemController* list = tray->ScrollItemController()) list->ResetScrollItemContainerOffset();
}

// --- New items ----------------------------------------------------------------------------

void GridTrayController::SetupNewItemsIconOnTrayTabs() {
    if (m_BuilderModeContext == nullptr) return;
    TrayTabPanel* tabs = m_TrayTabPanel.get();
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    const GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get();
    const GridTrayMappingDataAsset* mapping = generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
    if (tabs == nullptr || toybox == nullptr || mapping == nullptr) return;
    for (const std::string& itemId : toybox->RecentNewItems()) {
        TrayTab* tab = tabs->GetTrayTab(mapping->GetTrayTypeFromItemID(itemId));
        if (tab == nullptr) continue;
        // Counts add to what the tab already holds: two new items of one tray type raise its count
        // by 2. Running this again for the same items would count them twice.
        tab->SetNewItemCount(tab->NewItemCount() + 1);
        tab->EnableNewItemIcon(true);
    }
}

void GridTrayController::OnTimerDone() {
    // The check also runs between tray switches, so items that were scrolled past are noted
    // although they are off screen when the tray changes.
    TryAddToNewItemSeenList();
    m_NewItemsSeenTimer.Restart();
}

bool GridTrayController::IsInNewItemsSeenList(std::string_view itemId) const {
    return std::find(m_NewItemsSeenList.begin(), m_NewItemsSeenList.end(), itemId) != m_NewItemsSeenList.end();
}

void GridTrayController::TryAddToNewItemSeenList() {
    auto* toybox = RacingServices::Get<ToyboxManager>();
    const GridScrollItemController* list = m_GridTray.get() != nullptr ? m_GridTray->ScrollItemController() : nullptr;
    if (toybox == nullptr || list == nullptr) return;
    for (const auto& item : list->TrayItems()) {
        const TrayItem* trayItem = item.get();
        // Items that are not new, or that were noted earlier, are skipped, so each is reported to
        // the toybox once per filling of the list.
        if (trayItem == nullptr || !toybox->IsRecentNewItem(trayItem->ItemId()) ||
            IsInNewItemsSeenList(trayItem->ItemId()))
            continue;
        const Engine::Vector3 at = trayItem->transform()->position();
        // An item outside the screen is not noted; a later timer round tries it again.
        if (!toybox->IsVisibleOnScreen(at)) continue;
        m_NewItemsSeenList.push_back(trayItem->ItemId());
        toybox->SetRecentNewItemToSeen(trayItem->ItemId(), at);
    }
}

// Noting an item and updating its badge are separate steps, so a badge stays while its tray is
// being viewed. OpenTray calls this before the old items are replaced.
void GridTrayController::SetVisibleNewItemsToSeen() {
    if (const GridScrollItemController* list =
            m_GridTray.get() != nullptr ? m_GridTray->ScrollItemController() : nullptr)
        for (const auto& item : list->TrayItems())
            if (const TrayItem* trayItem = item.get(); trayItem != nullptr && IsInNewItemsSeenList(trayItem->ItemId()))
                if (GridTrayItemContainerVisual* visual = trayItem->ContainerVisual()) visual->SetNewItemToSeen();
    // Emptied even when there is no list, so the next tray starts with nothing noted.
    m_NewItemsSeenList.clear();
}

void GridTrayController::TryScrollToRecentUnlockItem() {
    if (m_BuilderModeContext == nullptr || m_BuilderModeContext->IsPuzzle()) return;
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    const GridTrayDataGenerator* generator = m_GridTrayDataGenerator.get();
    const GridTrayMappingDataAsset* mapping = generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
    GridScrollItemController* list = m_GridTray.get() != nullptr ? m_GridTray->ScrollItemController() : nullptr;
    if (toybox == nullptr || mapping == nullptr || list == nullptr) return;
    const eGridTrayType shown = GetTrayType();
    const auto& recent = toybox->RecentNewItems();
    // The search runs from the back and takes the last entry of the shown type. With a decoration,
    // a car and another decoration listed in that order, a CARS tray picks the second entry.
    const auto newest = std::find_if(recent.rbegin(), recent.rend(), [mapping, shown](const std::string& id) {
        return mapping->GetTrayTypeFromItemID(id) == shown;
    });
    // An item that is recent but not in the list gives null, and then neither the scroll, the hint
    // nor the voice-over happens.
    TrayItem* item = newest != recent.rend() ? list->GetTrayItem(*newest) : nullptr;
    if (item == nullptr) return;
    list->ScrollTo(list->ScrollVelocity(), *newest, true, false);
    if (GridTrayItemContainerVisual* visual = item->ContainerVisual()) visual->TriggerPulsingHint();
    VOController::PlayVoiceOver(NEW_PIECE_VOICE_OVER, {}, NEW_PIECE_VOICE_OVER_REPEAT);
}

// --- Fields --------------------------------------------------------------------------------

void GridTrayController::DescribeFields(Engine::FieldTable<GridTrayController>& f) {
    // Only the four part references are described; the contexts, the theme and the pending tray
    // are set while running.
    f.Field("m_GridTray", &GridTrayController::m_GridTray);
    f.Field("m_TrayTabPanel", &GridTrayController::m_TrayTabPanel);
    f.Field("m_GridTrayDataGenerator", &GridTrayController::m_GridTrayDataGenerator);
    f.Field("m_GarbageTray", &GridTrayController::m_GarbageTray);
}

}  // namespace Tamsel::Racing
