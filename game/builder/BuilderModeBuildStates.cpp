/*
 * Carries a builder scene from setup through the camera intro and building to shutdown, as states
 * that reach the grid, touches, cars and effects through RacingServices and share one
 * BuilderModeContext. Setup and the onboarding start finish inside their own StartState(), while
 * the intro waits for BuilderModeIntroEndedGameEvent, which the intro sequence manager dispatches
 * when its director signals the end. While the player builds, pick-ups, drops and deletions flow
 * into OnTrackConfigurationChanged(), which validates the race again and may delete the stage's
 * saved results. What the play state registers in StartState() is undone in EndProcessing(), so
 * the two must be changed together.
 */
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/RaceResults.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/VFXHandler.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "PUZZLE_CHALLENGE_IDLE_RANDOM");

namespace {

// Accepts null and objects without a billboard component, so OnIntroDone() can pass the start
// piece and finish line straight from the manager without checking them.
void StartBillboard(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    if (auto* billboard = gridObject->GetGridObjectComponent<Grids::Component::BillboardVisualComponent>())
        billboard->StartBillboard();
}

}  // namespace

// --- START ---------------------------------------------------------------------------

void BuilderModeStartState::StartState() {
    BuilderModeState::StartState();
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr && context->GetBuilderModeUIManager() != nullptr)
        context->GetBuilderModeUIManager()->HideDefaultUI(true);
    if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->ProcessGameStateChanged();
    if (auto* effects = RacingServices::Get<VFXHandler>()) effects->SetToBuilderMode();
    if (context != nullptr) context->UpdateRaceValidation(true);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->OnBuilderModeInitialized();
    // The state waits for nothing, so it ends inside its own start. Setup that belongs to this
    // state has to come before this call.
    EndState();
}

// --- INTRO ---------------------------------------------------------------------------

void BuilderModeIntroSequenceState::StartState() {
    BuilderModeState::StartState();
    // Subscribing comes before TriggerIntro() because an intro without a director finishes inside
    // that call and dispatches its event there. Subscribed afterwards, the state would miss the
    // event and not end.
    Utilities::GameEventDispatcher::AddEventHandler<BuilderModeIntroEndedGameEvent>(
        {this, &BuilderModeIntroSequenceState::OnIntroEnded});
    TriggerIntro();
}

void BuilderModeIntroSequenceState::OnIntroEnded(BuilderModeIntroEndedGameEvent& /*gameEvent*/) {
    // The handler goes first, so a second event cannot end the state again. The activity check
    // covers an event that arrives when the state is no longer running.
    StopListening();
    if (IsStateActive()) EndState();
}

void BuilderModeIntroSequenceState::EndState() {
    StopListening();
    // Touches, camera and billboards are switched on before the base class ends the state. This
    // also happens when the end does not come from the intro event.
    OnIntroDone();
    BuilderModeState::EndState();
}

// Covers a teardown without a regular end: the handler is removed, but OnIntroDone() is not run,
// so touches and the builder camera are not switched on from here.
void BuilderModeIntroSequenceState::CleanUp() {
    BuilderModeState::CleanUp();
    StopListening();
}

void BuilderModeIntroSequenceState::StopListening() {
    Utilities::GameEventDispatcher::RemoveEventHandler<BuilderModeIntroEndedGameEvent>(
        {this, &BuilderModeIntroSequenceState::OnIntroEnded});
}

// Each service is looked up and checked separately, so a missing one skips only its own step.
void BuilderModeIntroSequenceState::OnIntroDone() {
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(true);
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr)
        if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController()) camera->ActivateCamera();
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        StartBillboard(manager->GetStartPiece());
        StartBillboard(manager->GetFinishLine());
    }
}

void BuilderModeIntroSequenceManager::Initialize(BuilderModeContext* context) {
    m_BuilderModeContext = context;
    m_IsIntroCompleted = false;
    m_IsPlaying = false;
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    const Grids::StageDataManager* records = stage != nullptr ? stage->StageRecords() : nullptr;
    // A non-null records pointer implies a non-null stage, which makes the ModeStageId() call
    // valid. Without a stage service both records and data are null, and the grid counts as new.
    const Grids::StageData* data = records != nullptr ? records->GetDataById(stage->ModeStageId()) : nullptr;
    m_IsNewGrid = data == nullptr || data->IsEmpty;
    if (Engine::Rig::VirtualCamera* farView = m_FarViewShotVirtualCamera.get()) farView->SetPriority(FAR_VIEW_PRIORITY);
    SetupInitialCameraPosition();
}

void BuilderModeIntroSequenceManager::SetupInitialCameraPosition() {
    Engine::Rig::VirtualCamera* farView = m_FarViewShotVirtualCamera.get();
    const auto* handler = RacingServices::Get<GridHandler>();
    if (farView == nullptr || handler == nullptr) return;
    Engine::Transform* place = farView->transform();
    // Only the position changes; the camera keeps its rotation and so has the grid's centre
    // straight ahead. With the centre at (50, 0, 50) and a forward of (0, -1, 0), it lands at (50,
    // 400, 50).
    place->setPosition(handler->GetCenterPosition() - place->forward() * START_POSITION_DISTANCE_FROM_GRID);
}

Engine::Vector3 BuilderModeIntroSequenceManager::IntroLookAtPoint() const {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    // One snapping object is not enough: with a count of 1, or with no start piece, the code falls
    // through to the empty map's look-at point.
    if (manager != nullptr && manager->SnappingGridObjects().size() >= 2)
        if (const GridObject* start = manager->GetStartPiece()) return start->transform()->position();
    const DynamicCameraHandler* camera = CameraHandler();
    // Without a camera handler a default-constructed DynamicCameraData supplies the two ratios, so
    // a point is still computed.
    const DynamicCameraData data = camera != nullptr ? camera->CurrentCameraData() : DynamicCameraData();
    const auto* handler = RacingServices::Get<GridHandler>();
    return GridLoader::GetPositionOnGrid(handler != nullptr ? handler->GetGrid() : nullptr,
                                         data.EmptyMapCameraLookAtGridWidthRatio(),
                                         data.EmptyMapCameraLookAtGridDepthRatio());
}

DynamicCameraHandler* BuilderModeIntroSequenceManager::CameraHandler() const {
    const BuilderModeCameraController* camera =
        m_BuilderModeContext != nullptr ? m_BuilderModeContext->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
}

void BuilderModeIntroSequenceManager::StartIntroSequence() {
    if (DynamicCameraHandler* handler = CameraHandler()) {
        // Dead zone and damping go off before zoom and target are set, so that neither holds the
        // camera back from the intro's framing.
        handler->SetDeadZoneEnabled(false);
        handler->SetDampingEnabled(false);
        handler->SetCameraZoom(handler->CurrentCameraData().DefaultZoom(), false);
        handler->SetCameraTargetPosition(IntroLookAtPoint(), true);
    }
    // Must be set before the director check, because OnIntroSequenceDone() returns at once while
    // the flag is false. Set later, an intro without a director or a playable asset would not
    // announce its end.
    m_IsPlaying = true;
    Engine::Director* director = m_SequenceDirector.get();
    if (director == nullptr || director->playableAsset() == nullptr) {
        OnIntroSequenceDone();
        return;
    }
    director->Play();
}

void BuilderModeIntroSequenceManager::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                               const Engine::Marker& marker) {
    // Markers with other names are ignored, so the sequence may carry further signals without
    // ending the intro.
    if (marker.name == INTRO_DONE_SIGNAL) OnIntroSequenceDone();
}

void BuilderModeIntroSequenceManager::OnIntroSequenceDone() {
    // Lets the end run once per StartIntroSequence(). The flag is cleared before the event goes
    // out, so a repeated signal, or a call made from a handler, does nothing.
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    m_IsIntroCompleted = true;
    if (m_BuilderModeContext != nullptr)
        if (BuilderModeUIManager* ui = m_BuilderModeContext->GetBuilderModeUIManager())
            ui->ShowDefaultUI(false, m_BuilderModeContext->DefaultTrayType());
    BuilderModeIntroEndedGameEvent ended;
    // The interface is shown before this event, whose handler in the intro state activates the
    // builder camera. The far view's priority drops only after the dispatch.
    Utilities::GameEventDispatcher::DispatchEvent(ended);
    if (Engine::Rig::VirtualCamera* farView = m_FarViewShotVirtualCamera.get())
        farView->SetPriority(FAR_VIEW_DONE_PRIORITY);
}

void BuilderModeIntroSequenceManager::DescribeFields(Engine::FieldTable<BuilderModeIntroSequenceManager>& fields) {
    fields.Field("m_SequenceDirector", &BuilderModeIntroSequenceManager::m_SequenceDirector);
    fields.Field("m_FarViewShotVirtualCamera", &BuilderModeIntroSequenceManager::m_FarViewShotVirtualCamera);
}

void FreePlayIntroState::Initialize(MachineContext* context) {
    // The base class goes first because the manager's context is read back through
    // CurrentBuilderModeContext(), not taken from the parameter.
    BuilderModeIntroSequenceState::Initialize(context);
    if (auto* manager = m_BuilderModeIntroSequenceManager.get()) manager->Initialize(CurrentBuilderModeContext());
}

void FreePlayIntroState::TriggerIntro() {
    if (auto* manager = m_BuilderModeIntroSequenceManager.get()) manager->StartIntroSequence();
}

void FreePlayIntroState::UpdateState(float deltaTime) {
    BuilderModeIntroSequenceState::UpdateState(deltaTime);
    if (auto* manager = m_BuilderModeIntroSequenceManager.get()) manager->UpdateManager(deltaTime);
}

void FreePlayIntroState::CleanUp() {
    BuilderModeIntroSequenceState::CleanUp();
    // The manager drops its context pointer here, after which its CameraHandler() returns null
    // until Initialize() is called again.
    if (auto* manager = m_BuilderModeIntroSequenceManager.get()) manager->CleanUp();
}

void FreePlayIntroState::DescribeFields(Engine::FieldTable<FreePlayIntroState>& fields) {
    fields.Field("m_BuilderModeIntroSequenceManager", &FreePlayIntroState::m_BuilderModeIntroSequenceManager);
}

// --- PLAY ----------------------------------------------------------------------------

void BuilderModePlayState::StartState() {
    BuilderModeState::StartState();
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr) context->SetPlayerHasControl(true);
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(true);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->SetDisableTouches(false);
        manager->OnGridObjectSelectedCallback().Add({this, &BuilderModePlayState::OnGridObjectSelected});
        manager->OnGridObjectDestructionFailedCallback().Add(
            {this, &BuilderModePlayState::OnGridObjectDestructionFailed});
        manager->RegisterToDeselectedBehaviour(this);
    }
    Utilities::GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
        {this, &BuilderModePlayState::OnManualDeletion});
    // Tells EndProcessing() that there are registrations to remove.
    m_IsListening = true;
    // The scene type picks one idle source: the puzzle timer or the builder's idle player. Only
    // the puzzle branch sets OnDone, which OnNotify() later uses to tell whether the timer is in
    // use.
    if (context != nullptr && context->IsPuzzleMode()) {
        m_PuzzleIdleTimer.SetIsHandlingPauseManager(true);
        m_PuzzleIdleTimer.OnDone = [this] { PlayPuzzleChallengeIdleVO(); };
        m_PuzzleIdleTimer.Start(PUZZLE_IDLE_VO_INTERVAL);
    } else if (context != nullptr) {
        context->GetIdleVOPlayer().Resume();
    }
    if (!Flow::FlowManager::IsInstanceNull())
        if (Flow::View* view = Flow::FlowManager::Instance()->CurrentView()) {
            // The view is remembered because the current view may have changed by the time the
            // state ends, and the observer must be removed from the one it was added to.
            m_ObservedView = view;
            view->RegisterObserver(this);
        }
}

void BuilderModePlayState::UpdateState(float deltaTime) {
    BuilderModeState::UpdateState(deltaTime);
    if (BuilderModeContext* context = CurrentBuilderModeContext())
        context->GetIdleVOPlayer().UpdateIdlePlayer(deltaTime);
    m_PuzzleIdleTimer.UpdateTimer(deltaTime);
}

void BuilderModePlayState::PlayPuzzleChallengeIdleVO() {
    // Restarted before the checks, so a skipped line does not stop the cycle. If the race is valid
    // at 30 seconds nothing plays, but the check comes round again at 60.
    m_PuzzleIdleTimer.Start(PUZZLE_IDLE_VO_INTERVAL);
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    if ((race != nullptr && race->IsRaceValid()) || IsPuzzleIdleVOHeld()) return;
    if (const auto line = VOController::GetRandomVoiceOver(PUZZLE_IDLE_VO_KEY)) VOController::PlayVoiceOver(line);
}

void BuilderModePlayState::OnNotify(Patterns::Observer::ISubject* subject, const std::any& /*args*/) {
    const auto* view = dynamic_cast<const Flow::View*>(subject);
    BuilderModeContext* context = CurrentBuilderModeContext();
    // The cast gives null for a subject that is not a view, and such notifications are dropped.
    if (view == nullptr || context == nullptr) return;
    switch (view->State()) {
        case Flow::ViewStateId::Opening:
        case Flow::ViewStateId::Opened:
            // The puzzle timer resumes only if StartState() gave it a callback, so focus changes
            // in a normal builder scene do not set it running.
            if (m_PuzzleIdleTimer.OnDone) m_PuzzleIdleTimer.Resume();
            context->GetIdleVOPlayer().Resume();
            break;
        case Flow::ViewStateId::FocusLosing:
        case Flow::ViewStateId::FocusLost:
            m_PuzzleIdleTimer.Pause();
            context->GetIdleVOPlayer().Pause();
            break;
        default:
            break;
    }
}

bool BuilderModePlayState::OnGridObjectDeselected(GridObject* /*gridObject*/,
                                                  IGridObjectTouchBehaviour* /*intercepting*/) {
    // Every object gets false; the work for a drop is left to OnPostProcessGridObjectDeselected().
    return false;
}

void BuilderModePlayState::OnGridObjectSelected(GridObject* gridObject) {
    // A null selection clears the reference and leaves the old position and rotation in place.
    // They are not read then, since the drop compares them only for the object stored here.
    m_SelectedObject = gridObject;
    if (gridObject != nullptr) {
        m_SelectedPosition = gridObject->transform()->position();
        m_SelectedRotation = gridObject->transform()->rotation();
    }
    // Picking up a piece validates the race again, but passing false keeps the saved results,
    // because the piece may yet be put back where it was.
    OnTrackConfigurationChanged(gridObject, false);
}

void BuilderModePlayState::OnGridObjectDestructionFailed(GridObject* gridObject) {
    // The object was not destroyed, so the race is only validated again and the saved results
    // stay.
    OnTrackConfigurationChanged(gridObject, false);
}

void BuilderModePlayState::OnManualDeletion(GridObjectManualDeletionEvent& gameEvent) {
    // A manual deletion counts as a change without any comparison. The object must still be alive
    // during the event, since its container and components are queried.
    OnTrackConfigurationChanged(gameEvent.GetGridObject(), true);
}

void BuilderModePlayState::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    // A drop counts as a change unless the object was picked up and put back unmoved and unturned.
    bool changed = true;
    // An object that does not match the recorded selection has no known starting place, so its
    // drop stays marked as changed.
    if (gridObject != nullptr && m_SelectedObject.get() == gridObject) {
        const Engine::Vector3 delta = gridObject->transform()->position() - m_SelectedPosition;
        // The limit is on the squared distance, so it equals 0.001 units. A shift of 0.0005 gives
        // 0.00000025 and counts as unmoved, while 0.002 gives 0.000004 and counts as moved.
        const bool moved = delta.sqrMagnitude() > 1e-6f;
        const bool turned = Engine::Quaternion::Angle(gridObject->transform()->rotation(), m_SelectedRotation) > 0.01f;
        changed = moved || turned;
    }
    // Cleared so that a later drop cannot be compared with this pick-up's place.
    m_SelectedObject = nullptr;
    OnTrackConfigurationChanged(gridObject, changed);
    // Raised last, so listeners run after the race has been validated with the piece in its new
    // place.
    m_OnPlacementSuccessful.Invoke(gridObject);
}

void BuilderModePlayState::OnTrackConfigurationChanged(GridObject* gridObject, bool trackChanged) {
    // Validation runs before the early returns, so it also happens for unchanged and null objects.
    // Only the deletion of results depends on what follows.
    if (BuilderModeContext* context = CurrentBuilderModeContext()) context->UpdateRaceValidation(true);
    if (!trackChanged || gridObject == nullptr) return;
    GridObject* container = gridObject->GetContainerGridObject();
    // The component is looked for on the container, not on the touched object itself. Moving
    // something whose container has no TrackPieceComponent therefore leaves the race results
    // alone.
    if (container == nullptr || !container->HasGridObjectComponent<TrackPieceComponent>()) return;
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    if (stage == nullptr) return;
    if (RaceResults::HasRecord(stage->ModeStageId())) RaceResults::DeleteRecord(stage->ModeStageId());
}

// Reached from EndState(), CancelState() and CleanUp(), so it has to bear repeated calls. If
// CleanUp() follows EndState(), the second pass finds no observed view, pauses and stops the idle
// sources again, and returns at the listening flag.
void BuilderModePlayState::EndProcessing() {
    if (Flow::View* view = m_ObservedView.get()) view->UnregisterObserver(this);
    m_ObservedView = nullptr;
    if (BuilderModeContext* context = CurrentBuilderModeContext()) context->GetIdleVOPlayer().Pause();
    m_PuzzleIdleTimer.Stop();
    // Drops the lambda that captures this state, and with it the mark by which OnNotify()
    // recognises a puzzle scene.
    m_PuzzleIdleTimer.OnDone = nullptr;
    if (!m_IsListening) return;
    m_IsListening = false;
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        // These removals mirror the registrations in StartState(). A callback added there needs
        // its counterpart here, or it would still reach the state after its end.
        manager->OnGridObjectSelectedCallback().Remove({this, &BuilderModePlayState::OnGridObjectSelected});
        manager->OnGridObjectDestructionFailedCallback().Remove(
            {this, &BuilderModePlayState::OnGridObjectDestructionFailed});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<GridObjectManualDeletionEvent>(
        {this, &BuilderModePlayState::OnManualDeletion});
}

void BuilderModePlayState::EndState() {
    EndProcessing();
    BuilderModeState::EndState();
}

void BuilderModePlayState::CancelState() {
    BuilderModeState::CancelState();
    EndProcessing();
}

void BuilderModePlayState::CleanUp() {
    BuilderModeState::CleanUp();
    EndProcessing();
}

// --- FTUX_PLAY and END ---------------------------------------------------------------

void BuilderModeFtuxPlayState::StartState() {
    // The full play start runs and the EndState() below takes its callbacks off again. Player
    // control and stage touches, which EndProcessing() does not touch, are left on, and the
    // onboarding starts in between.
    BuilderModePlayState::StartState();
    if (BuilderModeContext* context = CurrentBuilderModeContext();
        context != nullptr && context->IsOnboardingInitialized())
        if (BuilderFtuxContext* ftux = context->GetBuilderFtuxContext()) ftux->StartContext();
    EndState();
}

// Does not call EndState(), unlike the start and onboarding states, so the scene stays here until
// something outside this method moves it on.
void BuilderModeEndState::StartState() {
    BuilderModeState::StartState();
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context == nullptr) return;
    if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->SetUIActive(false);
    if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController()) camera->DeactivateCamera();
    if (GridTrayController* tray = context->GetGridTrayController()) {
        // The panel and its scroll list are optional; the trays are disabled even when there is no
        // list to clear.
        if (GridTray* panel = tray->GetGridTray())
            if (GridScrollItemController* list = panel->ScrollItemController()) list->ClearData(false);
        tray->DisableAllTrays(false);
    }
    if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->DestroyAllVehicles();
}

}  // namespace Tamsel::Racing
