/*
 * Runs the builder's on-screen buttons and panels, in a base class and a free-play class that adds
 * undo, themes and saving on exit. Initialize stores the context, wires the button handlers and
 * grid callbacks and gathers the nodes that SetUIActive switches; CleanUp takes the wiring down
 * again. A race or back press is first recorded in the context, then touches and selection are
 * settled and the race is validated. The free-play handlers read that fresh result to choose
 * between saving, a popup and leaving. m_PreviousTappedButton remembers which press led to the
 * disconnected-track popup.
 */
#include "game/builder/BuilderModeUIManager.h"

#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/IBenchmarkModeContext.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"

#include <any>
#include <string>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/CarSlotsBar.h"
#include "game/builder/FTUXController.h"
#include "game/builder/PaintingControls.h"
#include "game/builder/UndoButton.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectManagerContext.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/IGridHint.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "SAVE_QUIT_POPUP");

namespace {

using SelectedButton = BuilderModeContext::eLastBuilderModeSelectedButton;

void AddFired(UI::UIButton* button, const UI::UIButtonResponse& handler) {
    if (button == nullptr) return;
    // Removing first keeps a repeated set-up from adding the same handler twice, which would run
    // it twice per press.
    button->ButtonFiredResponse.Remove(handler);
    button->ButtonFiredResponse.Add(handler);
}

void RemoveFired(UI::UIButton* button, const UI::UIButtonResponse& handler) {
    if (button != nullptr) button->ButtonFiredResponse.Remove(handler);
}

// A missing race service counts as an invalid race, so the free-play race button then leads to the
// disconnected-track popup, not to a save.
bool IsRaceValid() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    return race != nullptr && race->IsRaceValid();
}

void TriggerStageAction(const std::string& action, const ParameterDictionary& parameters, bool isPopUp) {
    // Without a stage the action is dropped, and the caller is not told.
    if (IModeStage* stage = RacingServices::Get<IModeStage>()) stage->TriggerFlowAction(action, parameters, isPopUp);
}

void StopTouchHandling() {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
}

}  // namespace

// CleanUp must run before the object goes: it, and not the destructor, removes the callbacks that
// were registered with this object's pointer.
BuilderModeUIManager::~BuilderModeUIManager() = default;

// --- Set-up

void BuilderModeUIManager::Initialize(BuilderModeContext* context, IBenchmarkModeContext* benchmarkModeContext) {
    // Stored before the shared set-up runs, because that set-up reads it to pick the tray
    // controller and to decide whether the painting controls are initialized.
    m_BenchmarkModeContext = benchmarkModeContext;
    Initialize(context);
}

GridTrayController* BuilderModeUIManager::GetGridTrayController() const {
    // The benchmark context wins when both are set. With neither the result is null, so callers
    // test it before use.
    if (m_BenchmarkModeContext != nullptr) return m_BenchmarkModeContext->GetGridTrayController();
    return m_BuilderModeContext != nullptr ? m_BuilderModeContext->GetGridTrayController() : nullptr;
}

void BuilderModeUIManager::Initialize(BuilderModeContext* context) {
    m_BuilderModeContext = context;
    SetUpButtons();
    // The benchmark scene paints nothing: its painting controls stay idle.
    if (m_BenchmarkModeContext == nullptr) {
        if (DPadManager* dpad = m_DPadManager.get()) dpad->Initialize(context);
        if (BrushSizeManager* brush = m_BrushSizeManager.get()) brush->InitializeManager();
    }
    if (CarSlotsBar* slots = m_CarSlotsBar.get()) slots->Initialize();
    HidePaintingUIElements();
    // Cleared before filling, so that a second Initialize does not list a node twice.
    m_UIElements.clear();
    if (UI::UIButton* back = m_BackButton.get()) m_UIElements.emplace_back(back->gameObject());
    if (UI::UIButton* race = m_RaceButton.get()) {
        // Without a flow manager the race button is switched off and also kept out of
        // m_UIElements; otherwise SetUIActive(true) would bring it back.
        if (Flow::FlowManager::IsInstanceNull())
            race->gameObject()->SetActive(false);
        else
            m_UIElements.emplace_back(race->gameObject());
    }
    if (Engine::Transform* indicator = m_DrawingIndicator.get()) {
        // One scale is chosen by device kind and applied to x and y; z stays at 1.
        const float scale = DeviceInfo::IsTablet() ? INDICATOR_IPAD_SCALE : INDICATOR_IPHONE_SCALE;
        indicator->setLocalScale(Engine::Vector3(scale, scale, 1.0f));
    }
    GridTrayController* trays = GetGridTrayController();
    if (TrayTabPanel* tabs = trays != nullptr ? trays->GetTrayTabPanel() : nullptr)
        if (Sprites::TamselSprite* corner = m_RaceCornerSprite.get()) tabs->AddTrayColorRampSprite(corner);
    if (auto* race = RacingServices::Get<RaceConfigurationManager>())
        race->OnRaceConfigurationUpdated().Add({this, &BuilderModeUIManager::OnRaceConfigurationUpdated});
}

void BuilderModeUIManager::SetUpButtons() {
    // The skip button starts inactive and, unlike the buttons below, gets no handler in this
    // method.
    if (UI::UIButton* skip = m_SkipButton.get()) skip->gameObject()->SetActive(false);
    AddFired(m_RaceButton.get(), {this, &BuilderModeUIManager::OnRaceButtonTrigger});
    AddFired(m_RotateButton.get(), {this, &BuilderModeUIManager::OnRotateButtonFired});
    AddFired(m_BackButton.get(), {this, &BuilderModeUIManager::OnBackButtonFired});
    AddFired(m_DeleteGridObjectButton.get(), {this, &BuilderModeUIManager::OnDeleteGridObjectButtonFired});
    AddFired(m_DeselectGridObjectButton.get(), {this, &BuilderModeUIManager::OnDeselectGridObjectButtonFired});
    // The device back button reaches the back handler through the game scene's
    // back-button chain (TriggerBackButton), once per press and never past a popup.
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        // These three registrations drive the rotate panel: it shows when a touch ends on the
        // selected piece, and hides when a piece moves or is deselected.
        manager->OnGridObjectTouchEndedCallback().Add({this, &BuilderModeUIManager::OnGridObjectTouchEnded});
        manager->OnGridObjectTouchMovedCallback().Add({this, &BuilderModeUIManager::OnGridObjectMoved});
        manager->RegisterToDeselectedBehaviour(this);
    }
    // CleanUp unsubscribes only while this flag is set, so a CleanUp before Initialize, or a
    // second one in a row, leaves the buttons and services alone.
    m_IsWired = true;
}

// The list must mirror SetUpButtons. Each handler is built anew from the same object and method,
// which is how Remove can match it; a button added there needs its line here too.
void BuilderModeUIManager::ClearButtons() {
    RemoveFired(m_RaceButton.get(), {this, &BuilderModeUIManager::OnRaceButtonTrigger});
    RemoveFired(m_RotateButton.get(), {this, &BuilderModeUIManager::OnRotateButtonFired});
    RemoveFired(m_BackButton.get(), {this, &BuilderModeUIManager::OnBackButtonFired});
    RemoveFired(m_DeleteGridObjectButton.get(), {this, &BuilderModeUIManager::OnDeleteGridObjectButtonFired});
    RemoveFired(m_DeselectGridObjectButton.get(), {this, &BuilderModeUIManager::OnDeselectGridObjectButtonFired});
}

void BuilderModeUIManager::CleanUp() {
    if (m_IsWired) {
        ClearButtons();
        // The services are looked up again instead of being kept from Initialize, so one that has
        // gone by now is simply skipped.
        if (auto* manager = RacingServices::Get<GridObjectManager>()) {
            manager->OnGridObjectTouchEndedCallback().Remove({this, &BuilderModeUIManager::OnGridObjectTouchEnded});
            manager->OnGridObjectTouchMovedCallback().Remove({this, &BuilderModeUIManager::OnGridObjectMoved});
            manager->UnregisterToDeselectedBehaviour(this);
        }
        if (auto* race = RacingServices::Get<RaceConfigurationManager>())
            race->OnRaceConfigurationUpdated().Remove({this, &BuilderModeUIManager::OnRaceConfigurationUpdated});
        m_IsWired = false;
    }
    // Dropped only after the unsubscribing. From here GetGridTrayController returns null, and the
    // methods that test the context do nothing with it.
    m_BuilderModeContext = nullptr;
    m_BenchmarkModeContext = nullptr;
    if (DPadManager* dpad = m_DPadManager.get()) dpad->CleanUp();
    m_UIElements.clear();
    if (BrushSizeManager* brush = m_BrushSizeManager.get()) brush->CleanUp();
    if (CarSlotsBar* slots = m_CarSlotsBar.get()) slots->CleanUp();
    // Listeners to the default-UI change are dropped as well, so they must subscribe again after
    // the next Initialize.
    m_OnDefaultUIChange.Clear();
    m_PreviousTappedButton = ePreviousTappedButton::NONE;
}

void BuilderModeUIManager::UpdateManager(float /*deltaTime*/) {
    // Only the D-pad has work to do on each update, and it does not need the elapsed time.
    if (DPadManager* dpad = m_DPadManager.get()) dpad->UpdateManager();
}

// --- The default interface

void BuilderModeUIManager::SetPanelShown(EliteUIPanel* panel, bool show, bool snap) {
    // Panels are optional in a scene, so a missing one is ignored. The snap forms pass an explicit
    // 0.0f, while the others leave that value to the panel itself.
    if (panel == nullptr) return;
    if (show) {
        if (snap)
            panel->Show(0.0f, false, true);
        else
            panel->Show(false, true);
    } else {
        if (snap)
            panel->Hide(0.0f, false, true);
        else
            panel->Hide(false, true);
    }
}

void BuilderModeUIManager::ShowDefaultUI(bool snap, int defaultTrayType) {
    ShowGameFlowButtons(snap);
    // The trays are opened only when the grid tray is not already SHOWN, so calling this again
    // does not throw the player back to the default tray. The number is cast unchecked and must be
    // a valid eGridTrayType value.
    if (GridTrayController* tray = GetGridTrayController())
        if (tray->GetGridTray() != nullptr && tray->GetGridTray()->CurrentStatus() != EliteUIPanel::ePanelStatus::SHOWN)
            tray->ShowDefaultTrays(snap, static_cast<GridTray::eGridTrayType>(defaultTrayType));
    HidePaintingUIElements();
    // Set before the event goes out, so a listener that asks for the state sees the new one. The
    // event is sent even if the interface was already shown.
    m_IsDefaultUIShown = true;
    m_OnDefaultUIChange.Invoke(true);
}

// The rotate panel is not hidden here, since it follows the selected piece and not the default
// interface; OnGridObjectDeselected hides it.
void BuilderModeUIManager::HideDefaultUI(bool snap) {
    HideGameFlowButtons(snap);
    if (GridTrayController* tray = GetGridTrayController()) tray->DisableAllTrays(snap);
    HidePaintingUIElements();
    m_IsDefaultUIShown = false;
    m_OnDefaultUIChange.Invoke(false);
}

void BuilderModeUIManager::ShowGameFlowButtons(bool snap) {
    SetPanelShown(m_BackButtonPanel.get(), true, snap);
    SetPanelShown(m_RaceButtonPanel.get(), true, snap);
}

void BuilderModeUIManager::HideGameFlowButtons(bool snap) {
    SetPanelShown(m_BackButtonPanel.get(), false, snap);
    SetPanelShown(m_RaceButtonPanel.get(), false, snap);
}

void BuilderModeUIManager::SetUIActive(bool enabled) {
    // Switches whole nodes on or off, apart from the show and hide of their panels. An entry whose
    // node is gone gives null and is skipped.
    for (const Engine::Ref<Engine::GameObject>& node : m_UIElements)
        if (Engine::GameObject* object = node.get()) object->SetActive(enabled);
}

void BuilderModeUIManager::ShowPaintingUIElements() {
    if (DPadManager* dpad = m_DPadManager.get()) dpad->Show();
    if (BrushSizeManager* brush = m_BrushSizeManager.get()) brush->gameObject()->SetActive(true);
}

void BuilderModeUIManager::HidePaintingUIElements() {
    if (DPadManager* dpad = m_DPadManager.get()) dpad->Hide();
    if (BrushSizeManager* brush = m_BrushSizeManager.get()) brush->gameObject()->SetActive(false);
}

void BuilderModeUIManager::PlayRaceButtonCallToActionSequence() {
    if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) {
        // The repeat flag is set before the hint starts. Both call-to-action methods share this
        // effects object, so each must set the flag for itself.
        effects->SetRepeating(true);
        effects->StartIdleHint();
    }
}

void BuilderModeUIManager::PlayRaceButtonCallToActionSequenceOnce() {
    if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) {
        // Clears the flag that the repeating form may have left on, which would otherwise keep
        // this single hint going.
        effects->SetRepeating(false);
        effects->StartIdleHint();
    }
}

// --- The selected piece's buttons

bool BuilderModeUIManager::OnGridObjectDeselected(GridObject* /*gridObject*/,
                                                  IGridObjectTouchBehaviour* /*interceptingTouchBehaviour*/) {
    // Which piece was deselected does not matter, as the panel serves the one current selection.
    SetPanelShown(m_RotatePanel.get(), false, false);
    return false;
}

void BuilderModeUIManager::OnGridObjectTouchEnded(GridObject* gridObject) {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    // A touch can end on a piece that is not the selected one. Showing the panel then would offer
    // a rotation that acts on a different piece, since OnRotateButtonFired turns the manager's
    // selection.
    if (gridObject != nullptr && manager != nullptr && manager->SelectedGridObject() == gridObject)
        SetPanelShown(m_RotatePanel.get(), true, false);
}

void BuilderModeUIManager::OnGridObjectMoved(GridObject* /*gridObject*/) {
    // Hidden during the move; the end of the touch shows it again if the piece is still selected.
    SetPanelShown(m_RotatePanel.get(), false, false);
}

void BuilderModeUIManager::OnRotateButtonFired() {
    auto* manager = RacingServices::Get<GridObjectManager>();
    GridObject* selected = manager != nullptr ? manager->SelectedGridObject() : nullptr;
    if (selected == nullptr) return;
    // The deletion hint's shake is stopped before the piece turns, and the event follows the turn,
    // so its listeners see the new rotation.
    if (GridObjectManagerContext* context = manager->Context())
        if (IGridObjectDeletionHintHandler* hint = context->GetGridObjectDeletionHintHandler()) hint->StopShakeTween();
    Grids::GridObjectPlacement::Rotate(selected);
    GridObjectRotatedGameEvent::Dispatch(selected);
}

void BuilderModeUIManager::OnDeleteGridObjectButtonFired() {
    auto* manager = RacingServices::Get<GridObjectManager>();
    GridObject* selected = manager != nullptr ? manager->SelectedGridObject() : nullptr;
    if (selected == nullptr) return;
    // Sent before the piece is registered for destruction, so listeners are told while it is not
    // yet marked.
    GridObjectManualDeletionEvent::Dispatch(selected, GridObjectManualDeletionEvent::eManualDeletionType::UI);
    manager->RegisterGridObjectToBeDestroyed(selected);
    if (auto* hint = RacingServices::Get<IGridHint>()) hint->StopHint();
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::PIECE_DELETE);
}

void BuilderModeUIManager::OnDeselectGridObjectButtonFired() {
    auto* manager = RacingServices::Get<GridObjectManager>();
    if (manager != nullptr && manager->SelectedGridObject() != nullptr) manager->ForceDeselectGridObject();
}

// --- The flow buttons

void BuilderModeUIManager::RecordSelectedButton(bool race) {
    // The choice is kept in the context, where it outlasts this press and can be read by later
    // states.
    if (m_BuilderModeContext != nullptr)
        m_BuilderModeContext->SetLastBuilderModeSelectedButton(race ? SelectedButton::RACE_BUTTON
                                                                    : SelectedButton::BACK_BUTTON);
}

// The order matters. Touches are cancelled so that none still holds a piece, the selection is
// dropped and its pieces are snapped to their end positions, and only then is the race validated,
// on a grid that has settled. Validating earlier could judge a piece that is still on its way.
void BuilderModeUIManager::ProcessFlowButton() {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->ForceDeselectGridObject();
        manager->SnapDeselectingObjects();
    }
    if (auto* race = RacingServices::Get<RaceConfigurationManager>()) race->ValidateRaceConfiguration();
}

void BuilderModeUIManager::OnRaceButtonTrigger() {
    RecordSelectedButton(true);
    ProcessFlowButton();
    if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) effects->StopIdleHint();
}

void BuilderModeUIManager::OnBackButtonFired() {
    RecordSelectedButton(false);
    ProcessFlowButton();
}

void BuilderModeUIManager::DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f) {
    // The texts are the keys under which the fields are described, so renaming a member does not
    // call for a new key, and changing a key breaks data that uses the old one.
    f.Field("m_RaceButton", &BuilderModeUIManager::m_RaceButton);
    f.Field("m_RotateButton", &BuilderModeUIManager::m_RotateButton);
    f.Field("m_BackButton", &BuilderModeUIManager::m_BackButton);
    f.Field("m_DeleteGridObjectButton", &BuilderModeUIManager::m_DeleteGridObjectButton);
    f.Field("m_DeselectGridObjectButton", &BuilderModeUIManager::m_DeselectGridObjectButton);
    f.Field("m_SkipButton", &BuilderModeUIManager::m_SkipButton);
    f.Field("m_DPadManager", &BuilderModeUIManager::m_DPadManager);
    f.Field("m_BrushSizeManager", &BuilderModeUIManager::m_BrushSizeManager);
    f.Field("m_CarSlotsBar", &BuilderModeUIManager::m_CarSlotsBar);
    f.Field("m_RaceButtonEffects", &BuilderModeUIManager::m_RaceButtonEffects);
    f.Field("m_RaceButtonPanel", &BuilderModeUIManager::m_RaceButtonPanel);
    f.Field("m_RotatePanel", &BuilderModeUIManager::m_RotatePanel);
    f.Field("m_BackButtonPanel", &BuilderModeUIManager::m_BackButtonPanel);
    f.Field("m_SkipButtonPanel", &BuilderModeUIManager::m_SkipButtonPanel);
    f.Field("m_DrawingIndicator", &BuilderModeUIManager::m_DrawingIndicator);
    f.Field("m_RaceCornerSprite", &BuilderModeUIManager::m_RaceCornerSprite);
}

// --- FreePlayBuilderModeUIManager

void FreePlayBuilderModeUIManager::Initialize(BuilderModeContext* context) {
    // The base must run first: it sets the context and clears m_UIElements, which would lose an
    // undo node added earlier.
    BuilderModeUIManager::Initialize(context);
    if (UndoButton* undo = m_UndoButton.get()) {
        undo->Initialize();
        m_UIElements.emplace_back(undo->gameObject());
    }
    AddFired(m_ExitCameraModeButton.get(), {this, &FreePlayBuilderModeUIManager::OnExitCameraModeButtonFired});
}

void FreePlayBuilderModeUIManager::CleanUp() {
    BuilderModeUIManager::CleanUp();
    if (UndoButton* undo = m_UndoButton.get()) undo->CleanUp();
    if (ThemeTray* themes = m_ThemeTray.get()) themes->CleanUp();
    // Not guarded by m_IsWired, which covers the base's handlers; like AddFired, it may ask to
    // remove a handler that is not there.
    RemoveFired(m_ExitCameraModeButton.get(), {this, &FreePlayBuilderModeUIManager::OnExitCameraModeButtonFired});
}

void FreePlayBuilderModeUIManager::InitializeThemeTray() {
    ThemeTray* themes = m_ThemeTray.get();
    // Needs the context, so it must be called after Initialize; before that, or after CleanUp, it
    // does nothing.
    if (themes == nullptr || m_BuilderModeContext == nullptr) return;
    // The tray gets its context before Init gives it the current theme.
    themes->SetContext(m_BuilderModeContext);
    themes->Init(m_BuilderModeContext->CurrentTheme());
}

void FreePlayBuilderModeUIManager::ShowGameFlowButtons(bool snap) {
    BuilderModeUIManager::ShowGameFlowButtons(snap);
    SetPanelShown(m_UndoPanel.get(), true, snap);
    SetPanelShown(m_ThemeTrayPanel.get(), true, snap);
}

void FreePlayBuilderModeUIManager::HideGameFlowButtons(bool snap) {
    BuilderModeUIManager::HideGameFlowButtons(snap);
    SetPanelShown(m_UndoPanel.get(), false, snap);
    SetPanelShown(m_ThemeTrayPanel.get(), false, snap);
}

void FreePlayBuilderModeUIManager::UpdateRaceButtonVisual() {
    const bool valid = IsRaceValid();
    // Acts only when the result differs from the last one seen, so repeated calls do not restart
    // the panel's show or hide. The new result is remembered even when there is no panel.
    if (valid == m_WasRaceButtonEnabled) return;
    m_WasRaceButtonEnabled = valid;
    if (EliteUIPanel* panel = m_RaceUnconnectedPanel.get()) {
        if (valid)
            panel->Show(false, true);
        else
            panel->Hide(false, true);
    }
}

void FreePlayBuilderModeUIManager::OnRaceButtonTrigger() {
    // The base call validates the race, so the IsRaceValid test below must come after it to read a
    // current answer.
    BuilderModeUIManager::OnRaceButtonTrigger();
    HideGameFlowButtons(true);
    if (!IsRaceValid()) {
        // Set before the popup is triggered, because the popup's parameters are built from this
        // value.
        m_PreviousTappedButton = ePreviousTappedButton::RACE;
        TriggerDisconnectedStartLinePopup();
        return;
    }
    // Touch handling goes off before the state changes, so that no further press arrives while the
    // save begins.
    StopTouchHandling();
    if (m_BuilderModeContext != nullptr) m_BuilderModeContext->SetState(eBuilderModeStateID::SAVE_MAP);
}

void FreePlayBuilderModeUIManager::OnBackButtonFired() {
    // From the basic-tracks onboarding step on, the onboarding keeps the player in the builder.
    if (const auto* ftux = RacingServices::Get<FTUXController>();
        ftux != nullptr && !ftux->IsFtuxCompleted() &&
        static_cast<int>(ftux->CurrentFtuxStep()) > static_cast<int>(Ftux::eFtuxStepsType::STADIUM_TIME))
        return;
    // Comes after the onboarding check, so a refused press is not recorded and leaves touches and
    // selection as they were.
    BuilderModeUIManager::OnBackButtonFired();
    const auto* manager = RacingServices::Get<GridObjectManager>();
    // Three cases leave without saving: no grid manager, an empty map, or saving on exit switched
    // off. They return before the hide at the end, so the flow buttons are not hidden on this
    // path.
    if (manager == nullptr || manager->IsEmptyMap() || m_DisableBackButtonSaveMap) {
        if (m_BuilderModeContext != nullptr)
            TriggerStageAction(m_BuilderModeContext->BackButtonFlowAction(), {}, false);
        return;
    }
    if (IsRaceValid()) {
        StopTouchHandling();
        ProcessBackButtonClosingAction();
    } else {
        // Recorded for two readers: the popup's parameters, and ProcessBackButtonClosingAction,
        // which then asks about saving even if the track has a name.
        m_PreviousTappedButton = ePreviousTappedButton::BACK;
        TriggerDisconnectedStartLinePopup();
    }
    HideGameFlowButtons(true);
}

void FreePlayBuilderModeUIManager::ProcessBackButtonClosingAction() {
    if (m_BuilderModeContext == nullptr) return;
    const Grids::StageData* data = BuilderModeSaveMapState::CurrentStageData();
    // With NONE recorded, a track named "MY TRACK" is saved and left at once, while "NEW TRACK"
    // opens the save-and-quit popup. With BACK recorded, "MY TRACK" gets the popup too.
    if (BuilderModeSaveMapState::IsUnnamed(data) || m_PreviousTappedButton == ePreviousTappedButton::BACK) {
        TriggerStageAction(std::string(GENERIC_MESSAGE_POPUP_ACTION),
                           {{"GENERIC_MESSAGE_LOCALIZED_KEY", std::string(SAVE_AND_QUIT_KEY)},
                            {"POPUP_ID_KEY", std::string(BUILDER_MODE_EXIT_POPUP_ID)}},
                           true);
    } else {
        // The record cannot be null here, since IsUnnamed is true for a track without one. The
        // name is copied, so it does not depend on the record while the save runs.
        const std::string name = data->StageName;
        m_BuilderModeContext->SaveCurrentGrid(true, name, !IsRaceValid());
        // Leaving comes after the save call, which needs the grid and the context still in place.
        TriggerStageAction(m_BuilderModeContext->BackButtonFlowAction(), {}, false);
    }
    // Used up by either branch, so that an old BACK does not bring the popup to a later press on a
    // named track.
    m_PreviousTappedButton = ePreviousTappedButton::NONE;
}

void FreePlayBuilderModeUIManager::TriggerDisconnectedStartLinePopup() {
    ParameterDictionary parameters{{"BuilderModeContext", m_BuilderModeContext},
                                   {"PreviousTappedButton", m_PreviousTappedButton}};
    const Grids::StageData* data = BuilderModeSaveMapState::CurrentStageData();
    // The key is added only for a back press on a named track. After a race press, or for an
    // unnamed track, it is absent and not false, so a reader must test for its presence.
    if (m_PreviousTappedButton == ePreviousTappedButton::BACK && !BuilderModeSaveMapState::IsUnnamed(data))
        parameters.emplace("Track_Has_Name", true);
    TriggerStageAction(std::string(DISCONNECTED_TRACK_POPUP_ACTION), parameters, true);
}

void FreePlayBuilderModeUIManager::OnExitCameraModeButtonFired() {
    // Returns to whichever state came before the current one, so camera mode can be entered from
    // different states without a fixed way back.
    if (m_BuilderModeContext != nullptr) m_BuilderModeContext->TrySetState(m_BuilderModeContext->PreviousStateID());
}

void FreePlayBuilderModeUIManager::DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f) {
    f.Field("m_UndoPanel", &FreePlayBuilderModeUIManager::m_UndoPanel);
    f.Field("m_UndoButton", &FreePlayBuilderModeUIManager::m_UndoButton);
    f.Field("m_RaceUnconnectedPanel", &FreePlayBuilderModeUIManager::m_RaceUnconnectedPanel);
    f.Field("m_ExitCameraModePanel", &FreePlayBuilderModeUIManager::m_ExitCameraModePanel);
    f.Field("m_ExitCameraModeButton", &FreePlayBuilderModeUIManager::m_ExitCameraModeButton);
    f.Field("m_ThemeTrayPanel", &FreePlayBuilderModeUIManager::m_ThemeTrayPanel);
    f.Field("m_ThemeTray", &FreePlayBuilderModeUIManager::m_ThemeTray);
    // When this is set, the back button leaves without saving or asking, even if the track holds
    // pieces.
    f.Field("m_DisableBackButtonSaveMap", &FreePlayBuilderModeUIManager::m_DisableBackButtonSaveMap);
}

}  // namespace Tamsel::Racing
