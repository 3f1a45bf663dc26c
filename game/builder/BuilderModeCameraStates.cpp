/*
 * Runs three builder states: a car tab, an orbit around one car and a flight round the whole
 * track. Each StartState changes panels, touch handling and subscriptions, and an end routine
 * reached from both EndState and CancelState puts them back; m_IsRunning lets that restoring
 * happen once per start. The two cameras take their common part from BuilderModeCameraState and
 * add their own anchors: the car camera follows its vehicle on each update, while the track camera
 * measures the track once at the start and builds its path from that. Services, panels and UI
 * managers are looked up at use and tested for null, so a missing one merely skips its step.
 */
#include "game/builder/BuilderModeCameraStates.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/SmoothPath.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/CameraModes.h"
#include "game/builder/CarCameraGhostingHandler.h"
#include "game/builder/CarSlotsBar.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/rendering/AssetVisual.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

using Utilities::GameEventDispatcher;

/// A panel shown or hidden at once: no slide, no sound, its callback fired.
void SetShownAtOnce(EliteUIPanel* panel, bool show) {
    // Callers pass the raw pointer of a reference that may be unset; the check here spares them a
    // test of their own.
    if (panel == nullptr) return;
    if (show)
        panel->Show(0.0f, false, true);
    else
        panel->Hide(0.0f, false, true);
}

// The cast yields null for any other kind of UI manager, so the undo and exit-camera panels,
// reached only through this type, are left out in modes without the free-play interface.
FreePlayBuilderModeUIManager* FreePlayUI(const BuilderModeContext* context) {
    return context != nullptr ? dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager())
                              : nullptr;
}

// Switches the billboard's own game object, so the grid object itself stays active. A null object,
// or one without a billboard, is left alone, which lets callers pass whatever the manager returns.
void SetBillboardActive(GridObject* gridObject, bool active) {
    if (gridObject == nullptr) return;
    if (auto* billboard = gridObject->GetGridObjectComponent<Grids::Component::BillboardVisualComponent>())
        billboard->gameObject()->SetActive(active);
}

void SetStartAndFinishBillboardsActive(bool active) {
    if (const auto* manager = RacingServices::Get<GridObjectManager>()) {
        SetBillboardActive(manager->GetStartPiece(), active);
        SetBillboardActive(manager->GetFinishLine(), active);
    }
}

// Null as soon as one link from context to controller to tray is missing, so callers need a single
// check.
GridTray* TrayPanel(const BuilderModeContext* context) {
    const GridTrayController* tray = context != nullptr ? context->GetGridTrayController() : nullptr;
    return tray != nullptr ? tray->GetGridTray() : nullptr;
}

void SetCarSlotsShown(const BuilderModeContext* context, bool shown) {
    const BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr;
    if (CarSlotsBar* slots = ui != nullptr ? ui->m_CarSlotsBar.get() : nullptr) slots->gameObject()->SetActive(shown);
}

// A missing controller counts as not completed, so the camera-mode panel stays hidden rather than
// appearing too early.
bool IsOnboardingCompleted() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    return ftux != nullptr && ftux->IsFtuxCompleted();
}

}  // namespace

// --- The camera states' base

void BuilderModeCameraState::Initialize(MachineContext* context) {
    BuilderModeState::Initialize(context);
    if (CameraModeTouchHandler* handler = m_CameraModeTouchhandler.get()) {
        // The owner goes in before the handler initialises, so that its camera-mode context can
        // already reach the builder context during that step.
        if (CameraModeContext* modes = handler->Context()) modes->SetOwnerContext(context);
        handler->Initialize();
    }
}

// Whatever is switched here has its counterpart in ProcessEndState; a change added to one side
// needs its reverse on the other, or the builder comes back with a panel or service in the wrong
// state.
void BuilderModeCameraState::StartState() {
    BuilderModeState::StartState();
    // Set before any of the changes below, so an end that follows from them finds the flag up and
    // undoes what was done.
    m_IsRunning = true;
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (FreePlayBuilderModeUIManager* freePlay = FreePlayUI(context)) {
        SetShownAtOnce(freePlay->m_UndoPanel.get(), false);
        SetShownAtOnce(freePlay->m_ExitCameraModePanel.get(), true);
    }
    if (GridTray* tray = TrayPanel(context)) tray->Collapse();
    if (BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr) {
        SetShownAtOnce(ui->m_BackButtonPanel.get(), false);
        SetShownAtOnce(ui->m_RaceButtonPanel.get(), false);
        // Removing before adding keeps a single registration even if the state is started again
        // without an end in between.
        ui->OnDefaultUIChangeCallback().Remove({this, &BuilderModeCameraState::OnDefaultUIChanged});
        ui->OnDefaultUIChangeCallback().Add({this, &BuilderModeCameraState::OnDefaultUIChanged});
    }
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->SetPriority(ACTIVE_PRIORITY);
    // The stage's own touch manager goes off as the camera handler goes on, so a drag moves the
    // camera and doesn't edit the track as well.
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(false);
    if (CameraModeTouchHandler* handler = m_CameraModeTouchhandler.get()) handler->SetEnabled(true);
    SetStartAndFinishBillboardsActive(false);
    if (context != nullptr) context->SetDisconnectedBillboardsActive(false);
    if (auto* hint = RacingServices::Get<GridHint>()) hint->SetDisableAutomaticHints(true);
}

// Called when the UI manager reports its default interface shown or hidden while the camera runs.
// On true, the undo and back panels are hidden again, so that they stay as StartState left them.
void BuilderModeCameraState::OnDefaultUIChanged(bool shown) {
    BuilderModeContext* context = CurrentBuilderModeContext();
    FreePlayBuilderModeUIManager* freePlay = FreePlayUI(context);
    if (shown) {
        if (freePlay != nullptr) SetShownAtOnce(freePlay->m_UndoPanel.get(), false);
        if (BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr)
            SetShownAtOnce(ui->m_BackButtonPanel.get(), false);
    } else if (freePlay != nullptr) {
        // With the default interface gone, the exit panel goes too, leaving the view free of it.
        SetShownAtOnce(freePlay->m_ExitCameraModePanel.get(), false);
    }
}

void BuilderModeCameraState::UpdateState(float deltaTime) {
    BuilderModeState::UpdateState(deltaTime);
    if (CameraModeTouchHandler* handler = m_CameraModeTouchhandler.get()) handler->UpdateHandler(deltaTime);
}

// This class overrides neither EndState nor CancelState; the derived states call this from theirs,
// and a new camera state has to do the same. The flag makes a second call return at once, so
// panels and touches that a later state has arranged are not disturbed.
void BuilderModeCameraState::ProcessEndState() {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (FreePlayBuilderModeUIManager* freePlay = FreePlayUI(context)) {
        SetShownAtOnce(freePlay->m_UndoPanel.get(), true);
        SetShownAtOnce(freePlay->m_ExitCameraModePanel.get(), false);
    }
    if (GridTray* tray = TrayPanel(context)) tray->Uncollapse();
    if (BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr) {
        SetShownAtOnce(ui->m_BackButtonPanel.get(), true);
        SetShownAtOnce(ui->m_RaceButtonPanel.get(), true);
        ui->OnDefaultUIChangeCallback().Remove({this, &BuilderModeCameraState::OnDefaultUIChanged});
    }
    // Back from 15 to 10, which gives up the lead over the builder camera that StartState took.
    if (Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get()) camera->SetPriority(ENDED_PRIORITY);
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(true);
    if (CameraModeTouchHandler* handler = m_CameraModeTouchhandler.get()) handler->SetEnabled(false);
    SetStartAndFinishBillboardsActive(true);
    if (context != nullptr) context->SetDisconnectedBillboardsActive(true);
    if (auto* hint = RacingServices::Get<GridHint>()) {
        // Automatic hints are allowed again before the restart, so the restarted behaviours don't
        // meet the block set in StartState.
        hint->SetDisableAutomaticHints(false);
        hint->RestartHintBehaviours();
    }
}

void BuilderModeCameraState::CleanUp() {
    BuilderModeState::CleanUp();
    if (CameraModeTouchHandler* handler = m_CameraModeTouchhandler.get()) handler->CleanUp();
}

void BuilderModeCameraState::DescribeFields(Engine::FieldTable<BuilderModeCameraState>& fields) {
    // The key is a literal of its own: renaming the member doesn't change it, and content that
    // names the field has to match this spelling, including the lower-case h in "Touchhandler".
    fields.Field("m_VirtualCamera", &BuilderModeCameraState::m_VirtualCamera);
    fields.Field("m_CameraModeTouchhandler", &BuilderModeCameraState::m_CameraModeTouchhandler);
}

// --- CAR_TRAY

void BuilderModeCarTrayState::Initialize(MachineContext* context) {
    BuilderModeState::Initialize(context);
    if (EliteUIButton* button = m_CarCameraModeButton.get()) {
        // Remove then add, here and for the events below, so that initialising twice doesn't make
        // one press or one event call the handler twice.
        button->ButtonFiredResponse.Remove({this, &BuilderModeCarTrayState::OnCameraModeButton});
        button->ButtonFiredResponse.Add({this, &BuilderModeCarTrayState::OnCameraModeButton});
    }
    // The vehicle events are followed from Initialize to CleanUp, not just while the tab is open,
    // so the button also follows cars that come and go during other states.
    GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleRegistered});
    GameEventDispatcher::AddEventHandler<VehicleRegisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleRegistered});
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleUnregistered});
    GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleUnregistered});
}

// Asks the manager for the current total instead of counting events, so a repeated or missed event
// can't make the button drift. Without a vehicle manager the button is disabled.
void BuilderModeCarTrayState::RefreshButton() {
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    if (EliteUIButton* button = m_CarCameraModeButton.get())
        button->SetEnabled(vehicles != nullptr && vehicles->TotalNumVehicles() > 0);
}

void BuilderModeCarTrayState::OnVehicleRegistered(VehicleRegisteredGameEvent& /*gameEvent*/) { RefreshButton(); }

void BuilderModeCarTrayState::OnVehicleUnregistered(VehicleUnregisteredGameEvent& /*gameEvent*/) { RefreshButton(); }

void BuilderModeCarTrayState::StartState() {
    BuilderModeState::StartState();
    m_IsRunning = true;
    // StartState refreshes as well, so the button is right before its panel appears, even if no
    // vehicle event has come since Initialize.
    RefreshButton();
    BuilderModeContext* context = CurrentBuilderModeContext();
    FreePlayBuilderModeUIManager* freePlay = FreePlayUI(context);
    if (freePlay != nullptr) SetShownAtOnce(freePlay->m_UndoPanel.get(), false);
    // Before the onboarding is completed the panel isn't shown, and with it the way into the car
    // camera stays closed.
    if (IsOnboardingCompleted()) SetShownAtOnce(m_CameraModePanel.get(), true);
    SetCarSlotsShown(context, true);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        // Both switches are reversed together in EndProcessing; leaving either one set would keep
        // grid objects from reacting to touches after the tab is closed.
        manager->SetDisableTouches(true);
        manager->SetGridObjectsIsHandlingTouches(false);
    }
    if (BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr) {
        ui->OnDefaultUIChangeCallback().Remove({this, &BuilderModeCarTrayState::OnDefaultUIChanged});
        ui->OnDefaultUIChangeCallback().Add({this, &BuilderModeCarTrayState::OnDefaultUIChanged});
    }
}

// Keeps the tab's panels in step with the default interface. Hiding needs no condition, but
// showing repeats the onboarding test from StartState, so a change of interface can't bring the
// panel up early. If the onboarding finishes while the tab is open, the panel appears at the next
// such change.
void BuilderModeCarTrayState::OnDefaultUIChanged(bool shown) {
    if (!shown) {
        SetShownAtOnce(m_CameraModePanel.get(), false);
        return;
    }
    if (IsOnboardingCompleted()) SetShownAtOnce(m_CameraModePanel.get(), true);
    if (FreePlayBuilderModeUIManager* freePlay = FreePlayUI(CurrentBuilderModeContext()))
        SetShownAtOnce(freePlay->m_UndoPanel.get(), false);
}

void BuilderModeCarTrayState::OnCameraModeButton() {
    // The context keeps the state it came from, and EndCarCamera later uses that ID to find the
    // way back.
    if (BuilderModeContext* context = CurrentBuilderModeContext()) context->SetState(eBuilderModeStateID::CAR_CAMERA);
}

// Reached from EndState, CancelState and CleanUp, so the flag is what limits it to one run per
// start. Without it, a CleanUp long after the tab closed would show the undo panel and release
// grid touches while another state, such as CAR_CAMERA, may want them otherwise.
void BuilderModeCarTrayState::EndProcessing() {
    if (!m_IsRunning) return;
    m_IsRunning = false;
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (FreePlayBuilderModeUIManager* freePlay = FreePlayUI(context)) SetShownAtOnce(freePlay->m_UndoPanel.get(), true);
    SetShownAtOnce(m_CameraModePanel.get(), false);
    SetCarSlotsShown(context, false);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->SetDisableTouches(false);
        manager->SetGridObjectsIsHandlingTouches(true);
    }
    if (BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr)
        ui->OnDefaultUIChangeCallback().Remove({this, &BuilderModeCarTrayState::OnDefaultUIChanged});
}

void BuilderModeCarTrayState::EndState() {
    BuilderModeState::EndState();
    EndProcessing();
}

void BuilderModeCarTrayState::CancelState() {
    BuilderModeState::CancelState();
    EndProcessing();
}

void BuilderModeCarTrayState::CleanUp() {
    BuilderModeState::CleanUp();
    // Covers a state torn down while still open; after a normal end this does nothing. The
    // subscriptions made in Initialize are dropped next, so no button or event calls into this
    // object afterwards.
    EndProcessing();
    if (EliteUIButton* button = m_CarCameraModeButton.get())
        button->ButtonFiredResponse.Remove({this, &BuilderModeCarTrayState::OnCameraModeButton});
    GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleRegistered});
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarTrayState::OnVehicleUnregistered});
}

void BuilderModeCarTrayState::DescribeFields(Engine::FieldTable<BuilderModeCarTrayState>& fields) {
    fields.Field("m_CameraModePanel", &BuilderModeCarTrayState::m_CameraModePanel);
    fields.Field("m_CarCameraModeButton", &BuilderModeCarTrayState::m_CarCameraModeButton);
}

// --- CAR_CAMERA

void BuilderModeCarCameraState::Initialize(MachineContext* context) {
    // The base sets up the touch handler shared by the camera states; the arrows and the ghosting
    // belong to this state alone.
    BuilderModeCameraState::Initialize(context);
    if (UI::UIButton* left = m_LeftArrowButton.get()) {
        left->ButtonFiredResponse.Remove({this, &BuilderModeCarCameraState::ShowPreviousVehicle});
        left->ButtonFiredResponse.Add({this, &BuilderModeCarCameraState::ShowPreviousVehicle});
    }
    if (UI::UIButton* right = m_RightArrowButton.get()) {
        right->ButtonFiredResponse.Remove({this, &BuilderModeCarCameraState::ShowNextVehicle});
        right->ButtonFiredResponse.Add({this, &BuilderModeCarCameraState::ShowNextVehicle});
    }
    if (CarCameraGhostingHandler* ghosting = m_CarCameraGhostingHandler.get()) ghosting->Initialize();
}

void BuilderModeCarCameraState::StartState() {
    BuilderModeCameraState::StartState();
    SetShownAtOnce(m_CurrentCarControlsPanel.get(), true);
    // Unlike the car tab, this state listens only from its start until LeaveCarCamera, because the
    // event matters only while a car is being looked at.
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarCameraState::OnVehicleUnregistered});
    GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarCameraState::OnVehicleUnregistered});
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    // The count is tested before index 0 is read, so an empty list gives null instead of an
    // out-of-range request.
    VehicleComponent* first =
        vehicles != nullptr && vehicles->TotalNumVehicles() > 0 ? vehicles->GetVehicle(0) : nullptr;
    if (first == nullptr) {
        // No car to look at: back where the camera came from.
        EndCarCamera();
        // The base has already swapped the interface and set m_IsRunning by now, so the state's
        // end or cancel has something to undo, just as after a longer stay.
        return;
    }
    LookAtVehicle(first);
}

// Only asks the context to change state; panels, ghosting and subscriptions are put back in
// LeaveCarCamera, when the state is ended or cancelled. With an empty previous ID no change is
// requested and the car camera stays.
void BuilderModeCarCameraState::EndCarCamera() {
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr && !context->PreviousStateID().empty()) context->TrySetState(context->PreviousStateID());
}

// Makes the given car the current one and moves icon and anchor to it. Null just clears the
// current car: the icon and the anchor keep their last values.
void BuilderModeCarCameraState::LookAtVehicle(VehicleComponent* vehicle) {
    m_CurrentLookatVehicle = vehicle;
    if (vehicle == nullptr) return;
    // A car without a definition leaves the earlier icon in place. The anchor refresh below stands
    // outside both conditions, so it happens even without a sprite or definition, and at once
    // rather than at the next update.
    if (Sprites::TamselSprite* sprite = m_CurrentCarSprite.get())
        if (const VehicleDefinition* definition = vehicle->GetVehicleDefinition().get())
            sprite->SetCurrentSprite(definition->TrayIconSpriteName());
    RefreshAnchor();
}

void BuilderModeCarCameraState::RefreshAnchor() {
    VehicleComponent* vehicle = m_CurrentLookatVehicle.get();
    GridObject* car = vehicle != nullptr ? vehicle->OwnerGridObject() : nullptr;
    // With no car, or a vehicle without a grid object, the anchor stays where it was instead of
    // jumping to the origin.
    if (car == nullptr) return;
    if (Engine::Transform* anchor = m_CameraRotationAnchor.get()) {
        const Engine::GameObject* visual = car->Visual() != nullptr ? car->Visual()->gameObject() : nullptr;
        // The visual's position is preferred because the drawn car can stand apart from its grid
        // object; the grid object's position serves when there is no visual.
        anchor->setPosition(visual != nullptr ? visual->transform()->position() : car->transform()->position());
    }
    if (CarCameraGhostingHandler* ghosting = m_CarCameraGhostingHandler.get()) ghosting->RefreshCarPosition(car);
}

// The order matters: the touch handler runs first through the base, then the anchor and the
// ghosting handler get the car's present position, and only then is the effect advanced, so it
// doesn't work from the previous update's position.
void BuilderModeCarCameraState::UpdateState(float deltaTime) {
    BuilderModeCameraState::UpdateState(deltaTime);
    RefreshAnchor();
    if (CarCameraGhostingHandler* ghosting = m_CarCameraGhostingHandler.get()) ghosting->UpdateEffect(deltaTime);
}

// Steps through the manager's list from the current car. The list is read anew on each press, so
// cars added or removed since the last one are taken into account; with no cars nothing changes,
// and with a single car both arrows select it again.
void BuilderModeCarCameraState::ShowVehicleAt(int offset) {
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    const int count = vehicles != nullptr ? vehicles->TotalNumVehicles() : 0;
    if (count <= 0) return;
    // The car's own place in the list: by id, two cars of one model would share the first one's.
    const VehicleComponent* current = m_CurrentLookatVehicle.get();
    // Stays 0 if the current car is null or no longer listed, so the step is then counted from the
    // first car.
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (vehicles->GetVehicle(i) == current) index = i;
    // In C++ the remainder of a negative number is negative or zero, hence the added count. With 3
    // cars, going back from index 0 gives -1 % 3 = -1, then -1 + 3 = 2, the last car; going on
    // from index 2 gives 3 % 3 = 0, then (0 + 3) % 3 = 0, the first.
    LookAtVehicle(vehicles->GetVehicle(((index + offset) % count + count) % count));
}

void BuilderModeCarCameraState::ShowPreviousVehicle() { ShowVehicleAt(-1); }

void BuilderModeCarCameraState::ShowNextVehicle() { ShowVehicleAt(1); }

void BuilderModeCarCameraState::OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent) {
    // Other cars may leave without moving the camera; only the loss of the one looked at counts,
    // and only while this state is active.
    if (!IsStateActive() || gameEvent.m_VehicleComponent != m_CurrentLookatVehicle.get()) return;
    // The car looked at left the track: the next one, or back when none is left.
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    // The departing car is skipped explicitly, so the result is the same whether or not the
    // manager still lists it. The scan starts at 0 and stops at the first match: looking at B
    // among A, B, C, the camera goes to A.
    VehicleComponent* next = nullptr;
    for (int i = 0; vehicles != nullptr && i < vehicles->TotalNumVehicles() && next == nullptr; ++i)
        if (VehicleComponent* other = vehicles->GetVehicle(i); other != gameEvent.m_VehicleComponent) next = other;
    if (next != nullptr)
        LookAtVehicle(next);
    else
        EndCarCamera();
}

void BuilderModeCarCameraState::EndState() {
    BuilderModeCameraState::EndState();
    LeaveCarCamera();
}

void BuilderModeCarCameraState::CancelState() {
    BuilderModeCameraState::CancelState();
    LeaveCarCamera();
}

// Shared by EndState and CancelState. Only ProcessEndState is guarded by the flag; the steps after
// it run on each call, so they have to bear repetition.
void BuilderModeCarCameraState::LeaveCarCamera() {
    ProcessEndState();
    if (CarCameraGhostingHandler* ghosting = m_CarCameraGhostingHandler.get()) ghosting->StopGhostingEffect();
    SetShownAtOnce(m_CurrentCarControlsPanel.get(), false);
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarCameraState::OnVehicleUnregistered});
    m_CurrentLookatVehicle = nullptr;
}

void BuilderModeCarCameraState::CleanUp() {
    BuilderModeCameraState::CleanUp();
    if (UI::UIButton* left = m_LeftArrowButton.get())
        left->ButtonFiredResponse.Remove({this, &BuilderModeCarCameraState::ShowPreviousVehicle});
    if (UI::UIButton* right = m_RightArrowButton.get())
        right->ButtonFiredResponse.Remove({this, &BuilderModeCarCameraState::ShowNextVehicle});
    // Already done by LeaveCarCamera after a normal end; repeated here for a state that is cleaned
    // up while still running, which would otherwise stay registered for the event.
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
        {this, &BuilderModeCarCameraState::OnVehicleUnregistered});
    m_CurrentLookatVehicle = nullptr;
    if (CarCameraGhostingHandler* ghosting = m_CarCameraGhostingHandler.get()) ghosting->CleanUp();
}

// The current vehicle is left out on purpose of the table's role: it is runtime state, set by
// LookAtVehicle and cleared on leaving, not something content supplies.
void BuilderModeCarCameraState::DescribeFields(Engine::FieldTable<BuilderModeCarCameraState>& fields) {
    fields.Field("m_CurrentCarControlsPanel", &BuilderModeCarCameraState::m_CurrentCarControlsPanel);
    fields.Field("m_LeftArrowButton", &BuilderModeCarCameraState::m_LeftArrowButton);
    fields.Field("m_RightArrowButton", &BuilderModeCarCameraState::m_RightArrowButton);
    fields.Field("m_CurrentCarSprite", &BuilderModeCarCameraState::m_CurrentCarSprite);
    fields.Field("m_CameraRotationAnchor", &BuilderModeCarCameraState::m_CameraRotationAnchor);
    fields.Field("m_CarCameraGhostingHandler", &BuilderModeCarCameraState::m_CarCameraGhostingHandler);
}

// --- TRACK_CAMERA

Engine::Bounds BuilderModeTrackCameraState::ComputeTrackBounds() {
    // With no start piece, these default bounds are what the path pieces grow; with neither, they
    // are returned with only the height flattened.
    Engine::Bounds bounds;
    const auto* manager = RacingServices::Get<GridObjectManager>();
    GridObject* start = manager != nullptr ? manager->GetStartPiece() : nullptr;
    const Grids::GridObjectTouchHandler* touch = start != nullptr ? start->TouchHandler() : nullptr;
    // The collider gives a real extent. Without one, the start piece counts as a point of zero
    // size at its position, which still puts the bounds in the right place.
    if (const Engine::BoxCollider* collider = touch != nullptr ? touch->BoundsCollider() : nullptr)
        bounds = collider->bounds();
    else if (start != nullptr)
        bounds = Engine::Bounds(start->transform()->position(), Engine::Vector3());
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    // Pieces count only while the race is valid, so an unfinished track is framed by its start
    // piece alone.
    if (race != nullptr && race->IsRaceValid() && race->ValidRacePath() != nullptr) {
        const auto& pieces = race->ValidRacePath()->TracksInPath();
        // Starts at 1 because the start piece has supplied the initial bounds; an empty or
        // one-piece path skips the loop.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const TrackPieceComponent* piece = pieces[i].get();
            const GridObject* owner = piece != nullptr ? piece->OwnerGridObject() : nullptr;
            const AssetVisual* visual = owner != nullptr ? owner->Visual() : nullptr;
            if (visual == nullptr) continue;
            const Engine::Transform* frame = visual->transform();
            // Two opposite corners suffice for pieces turned in quarter turns about the vertical,
            // since growing the bounds sorts out minimum and maximum per axis. Local corners (-1,
            // 0, -2) and (1, 1, 2) turned by 90 degrees land at (-2, 0, 1) and (2, 1, -1), which
            // still span 4 by 2 on the ground.
            bounds.Encapsulate(frame->TransformPoint(visual->LocalMin()));
            bounds.Encapsulate(frame->TransformPoint(visual->LocalMax()));
        }
    }
    // Flat: the height goes, the centre and the horizontal extents stay.
    bounds.extents.y = 0.0f;
    return bounds;
}

// Replaces the whole path, so waypoints set earlier are lost. The bounds are taken in world space.
void BuilderModeTrackCameraState::RebuildPath(const Engine::Bounds& bounds) {
    Engine::Rig::SmoothPath* path = m_TrackSmoothPath.get();
    if (path == nullptr) return;
    const float cx = bounds.center.x;
    const float cz = bounds.center.z;
    const float ex = bounds.extents.x;
    const float ez = bounds.extents.z;
    const float d = TRACK_BOUNDS_EXTRA_DISTANCE;
    const float y = path->transform()->position().y;
    // Each side is pushed out by d and each corner cut off, which gives an octagon in walking
    // order. With centre 0, ex = 30, ez = 10 and d = 20, the (x, z) points run (-30, -30), (-50,
    // -10), (-50, 10), (-30, 30), (30, 30), (50, 10), (50, -10), (30, -30). Neighbours must stay
    // adjacent in the list, or the loop would cross over the track.
    const Engine::Vector3 corners[] = {{cx - ex, y, cz - ez - d}, {cx - ex - d, y, cz - ez}, {cx - ex - d, y, cz + ez},
                                       {cx - ex, y, cz + ez + d}, {cx + ex, y, cz + ez + d}, {cx + ex + d, y, cz + ez},
                                       {cx + ex + d, y, cz - ez}, {cx + ex, y, cz - ez - d}};
    std::vector<Engine::Rig::Waypoint> waypoints;
    // The corners are world positions while the path holds its waypoints in its own space, so a
    // moved or rotated path object still gives the same loop in the world.
    for (const Engine::Vector3& corner : corners)
        waypoints.push_back({path->transform()->InverseTransformPoint(corner), 0.0f});
    path->m_Waypoints = std::move(waypoints);
    path->m_Looped = true;
    // Has to come after the new waypoints and the loop flag, since distances cached for the old
    // path no longer fit.
    path->InvalidateDistanceCache();
}

void BuilderModeTrackCameraState::StartState() {
    BuilderModeCameraState::StartState();
    if (EliteUIPanel* theme = m_ThemeTrayPanel.get()) theme->Hide(false, true);
    // Measured once per start and not in UpdateState; the path and the look-at anchor both use
    // this stored result, so they agree on the centre for the whole flight.
    m_CurrentTrackBounds = ComputeTrackBounds();
    RebuildPath(m_CurrentTrackBounds);
    if (Engine::Transform* lookAt = m_CameraLookAtAnchor.get()) lookAt->setPosition(m_CurrentTrackBounds.center);
}

// Turns the rotation anchor so that its right axis, not its forward axis, points at the look-at
// anchor. This follows the base update, so the touch handler has had its turn first.
void BuilderModeTrackCameraState::UpdateState(float deltaTime) {
    BuilderModeCameraState::UpdateState(deltaTime);
    Engine::Transform* rotation = m_CameraRotationAnchor.get();
    const Engine::Transform* lookAt = m_CameraLookAtAnchor.get();
    if (rotation == nullptr || lookAt == nullptr) return;
    const Engine::Vector3 towards = lookAt->position() - rotation->position();
    if (towards.magnitude() <= 0.00001f) return;  // no direction to point along
    rotation->setRight(towards.normalized());
}

void BuilderModeTrackCameraState::EndTrackCamera() {
    // Read before ProcessEndState, which clears the flag; read afterwards it would be false each
    // time and the theme tray would stay hidden. On a repeated call it is false already, so the
    // tray is not shown twice.
    const bool wasRunning = m_IsRunning;
    ProcessEndState();
    // The theme tray comes back however the track camera ends.
    if (wasRunning)
        if (EliteUIPanel* theme = m_ThemeTrayPanel.get()) theme->Show(false, true);
}

void BuilderModeTrackCameraState::EndState() {
    BuilderModeCameraState::EndState();
    EndTrackCamera();
}

void BuilderModeTrackCameraState::CancelState() {
    BuilderModeCameraState::CancelState();
    EndTrackCamera();
}

// The track bounds are absent because StartState computes them afresh each time.
void BuilderModeTrackCameraState::DescribeFields(Engine::FieldTable<BuilderModeTrackCameraState>& fields) {
    fields.Field("m_TrackSmoothPath", &BuilderModeTrackCameraState::m_TrackSmoothPath);
    fields.Field("m_CameraLookAtAnchor", &BuilderModeTrackCameraState::m_CameraLookAtAnchor);
    fields.Field("m_CameraRotationAnchor", &BuilderModeTrackCameraState::m_CameraRotationAnchor);
    fields.Field("m_ThemeTrayPanel", &BuilderModeTrackCameraState::m_ThemeTrayPanel);
}

}  // namespace Tamsel::Racing
