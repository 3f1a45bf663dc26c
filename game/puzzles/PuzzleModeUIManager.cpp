/*
 * Runs the puzzle's interface around one question: is the race valid? If it is, the race button
 * saves the finished puzzle as a temporary stage and opens the race; if not, it sends the car on a
 * preview that a touch or a respawn ends. The same answer decides the completion sound, voice-over
 * and button prompt, and whether the help button is offered. Context status changes show or hide
 * the help panel, and m_HelpButtonActive remembers whether help is on offer while the panel is
 * hidden. Initialize and CleanUp pair the listeners, as StartPreview and RemovePreviewListeners
 * do.
 */
#include "game/puzzles/PuzzleModeUIManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/StageTouchManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageDataManager.h"
#include "game/puzzles/PuzzleHelpButton.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, PuzzleModeUIManager::SECOND_PUZZLE_COMPLETE_VO,
                     PuzzleModeUIManager::THIRD_PUZZLE_COMPLETE_VO);

namespace {

constexpr std::string_view kUILogTag = "PuzzleModeUIManager";
constexpr std::string_view kTempStageId = "TamselQEV_TempStageId";

bool RaceIsValid() {
    // Without a configuration manager the race counts as invalid, so the race button leads to a
    // preview and not to the race.
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    return race != nullptr && race->IsRaceValid();
}

}  // namespace

PuzzleModeUIManager::~PuzzleModeUIManager() = default;

PuzzleModeContext* PuzzleModeUIManager::Context() const {
    // Null when no context is set or when it is a plain builder context; callers have to check.
    return dynamic_cast<PuzzleModeContext*>(m_BuilderModeContext);
}

bool PuzzleModeUIManager::IsInPlayState() const {
    // The cast also accepts classes derived from the builder's play state, so the onboarding play
    // state and the ordinary puzzle play state both count.
    return m_BuilderModeContext != nullptr &&
           dynamic_cast<const BuilderModePlayState*>(m_BuilderModeContext->CurrentState()) != nullptr;
}

// --- Life cycle ------------------------------------------------------------------------------

void PuzzleModeUIManager::Initialize(BuilderModeContext* context) {
    BuilderModeUIManager::Initialize(context);
    if (PuzzleHelpButton* button = m_HelpButton.get()) {
        button->Initialize();
        // When a hint is fired the help button's visibility is worked out again, because that hint
        // may have been the last one.
        button->OnHelpButtonFireCallback().Add({this, &PuzzleModeUIManager::RefreshHelpButtonVisibility});
    }
    if (EliteUIPanel* panel = m_HelpButtonPanel.get())
        panel->OnCompleteCallback.Add({this, &PuzzleModeUIManager::OnHelpPanelComplete});
    const auto* ftux = RacingServices::Get<FTUXController>();
    // The back button's panel is switched off up to and including this step. Without an onboarding
    // controller the panel is left as it is.
    if (ftux != nullptr && ftux->CurrentFtuxStepNumber() <= LAST_STEP_WITHOUT_BACK_BUTTON)
        if (EliteUIPanel* back = m_BackButtonPanel.get()) back->gameObject()->SetActive(false);
    if (context != nullptr) context->OnContextStatusUpdated().Add({this, &PuzzleModeUIManager::OnContextStatusUpdated});
    // Tells CleanUp that the context listener was set up. The voice-over flag is reset beside it,
    // so the completion line can play once after each Initialize.
    m_PuzzleWired = true;
    m_VOPlayed = false;
}

void PuzzleModeUIManager::CleanUp() {
    // This listener is removed before the base class cleans up, while the context can still be
    // reached through m_BuilderModeContext.
    if (m_PuzzleWired && m_BuilderModeContext != nullptr)
        m_BuilderModeContext->OnContextStatusUpdated().Remove({this, &PuzzleModeUIManager::OnContextStatusUpdated});
    if (EliteUIPanel* panel = m_HelpButtonPanel.get())
        panel->OnCompleteCallback.Remove({this, &PuzzleModeUIManager::OnHelpPanelComplete});
    // A running preview is dropped, not cancelled: the listeners go and the flag is cleared, but
    // the camera, tray and flow buttons are not brought back as CancelPreview would do.
    RemovePreviewListeners();
    m_IsPreviewing = false;
    BuilderModeUIManager::CleanUp();
    if (PuzzleHelpButton* button = m_HelpButton.get()) {
        button->OnHelpButtonFireCallback().Remove({this, &PuzzleModeUIManager::RefreshHelpButtonVisibility});
        button->CleanUp();
    }
    m_OnHelpButtonVisibilityRefreshed.Clear();
    m_PuzzleWired = false;
}

void PuzzleModeUIManager::UpdateManager(float deltaTime) {
    BuilderModeUIManager::UpdateManager(deltaTime);
    if (PuzzleHelpButton* button = m_HelpButton.get()) {
        const EliteUIPanel* panel = m_HelpButtonPanel.get();
        // The button is told each frame whether its panel is in the SHOWN state; a panel still
        // moving, hidden or absent counts as not shown.
        button->UpdateHelpButton(deltaTime,
                                 panel != nullptr && panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN);
    }
}

void PuzzleModeUIManager::OnContextStatusUpdated() {
    // Leaving the play state hides the panel but leaves m_HelpButtonActive alone, so
    // ShowHelpButton can bring the button back on return if help was still on offer.
    if (IsInPlayState())
        ShowHelpButton(false);
    else
        SetHelpPanelShown(false, false);
}

// --- Help button ------------------------------------------------------------------------------

void PuzzleModeUIManager::SetHelpPanelShown(bool show, bool snap) {
    SetPanelShown(m_HelpButtonPanel.get(), show, snap);
}

void PuzzleModeUIManager::OnHelpPanelComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    // The button follows the end of its panel's movement, not the start: it becomes active once
    // the panel has finished showing and inactive once it has finished hiding.
    if (PuzzleHelpButton* button = m_HelpButton.get()) button->SetActive(!isHidden);
}

void PuzzleModeUIManager::ShowHelpButton(bool snap) {
    // A request to show is ignored while help is not on offer, so callers need not check for hints
    // or a valid race themselves.
    if (m_HelpButtonActive) SetHelpPanelShown(true, snap);
}

void PuzzleModeUIManager::HideHelpButton(bool snap) { SetHelpPanelShown(false, snap); }

void PuzzleModeUIManager::RefreshHelpButtonVisibility() {
    PuzzleHelpButton* button = m_HelpButton.get();
    // Help is on offer only with a hint left and a race that is not valid yet. The panel also
    // needs the play state: outside it the offer is recorded in m_HelpButtonActive while the panel
    // stays hidden. With a valid race or no hint left, both are switched off.
    const bool hasNextHint = button != nullptr && button->OnRaceValidated();
    const bool raceValid = RaceIsValid();
    if (hasNextHint) {
        m_HelpButtonActive = !raceValid;
        SetHelpPanelShown(!raceValid && IsInPlayState(), false);
    } else {
        m_HelpButtonActive = false;
        SetHelpPanelShown(false, false);
    }
    // Listeners hear whether help is on offer, which can be true while the panel is hidden outside
    // the play state.
    m_OnHelpButtonVisibilityRefreshed.Invoke(m_HelpButtonActive);
}

// --- Completion ---------------------------------------------------------------------------------

void PuzzleModeUIManager::UpdateRaceButtonVisual() {
    BuilderModeUIManager::UpdateRaceButtonVisual();
    // There are three cases. Valid in the play state celebrates; invalid stops the button's idle
    // hint; valid outside the play state does neither. The help button is refreshed in all of
    // them.
    if (RaceIsValid() && IsInPlayState()) {
        // The completion sound is skipped when a builder mode button was the last thing selected,
        // while the voice-over and the prompt below still follow.
        if (m_BuilderModeContext != nullptr && m_BuilderModeContext->LastBuilderModeSelectedButton() ==
                                                   BuilderModeContext::eLastBuilderModeSelectedButton::NONE)
            Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::TRACK_COMPLETED);
        if (!m_VOPlayed) {
            // Set before the attempt, so the line is tried once per Initialize, however often the
            // track becomes valid again.
            m_VOPlayed = true;
            if (PuzzleModeContext* puzzle = Context())
                puzzle->TryTriggerSecondOrThirdPuzzleVO(SECOND_PUZZLE_COMPLETE_VO, THIRD_PUZZLE_COMPLETE_VO);
        }
        PlayRaceButtonCallToActionSequence();
    } else if (!RaceIsValid()) {
        if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) effects->StopIdleHint();
    }
    RefreshHelpButtonVisibility();
}

// --- Race button ----------------------------------------------------------------------------------

void PuzzleModeUIManager::OnRaceButtonTrigger() {
    BuilderModeUIManager::OnRaceButtonTrigger();
    // The same button has two meanings: a valid track goes on to the race, an unfinished one shows
    // how far the car gets.
    if (RaceIsValid())
        GoToPuzzleRace();
    else
        StartPreview();
}

void PuzzleModeUIManager::StartPreview() {
    PuzzleModeContext* puzzle = Context();
    VehicleComponent* car = puzzle != nullptr ? puzzle->GetPuzzleVehicle() : nullptr;
    // Nothing has been changed up to here, so without a puzzle car the button press has no further
    // effect from this method.
    if (car == nullptr) return;
    GridObject* carObject = car->gameObject()->GetComponent<GridObject>();
    // The car is put into its respawn state, taken off the grid and placed anew, so that the
    // placement can hand it to the start piece before the start sequence is requested.
    if (car->GetVehicleContext()) car->GetVehicleContext()->SetState(eVehicleStateID::RESPAWN);
    if (carObject != nullptr) {
        carObject->DetachFromGrid();
        Grids::GridObjectPlacement::HandleGridObjectPlacement(carObject);
    }
    // Keeps a second press from starting another preview on top of this one; CancelPreview enables
    // the button again.
    if (UI::UIButton* race = m_RaceButton.get()) race->SetEnabled(false);
    if (const auto* objects = RacingServices::Get<GridObjectManager>())
        if (const GridObject* start = objects->GetStartPiece())
            if (const auto* line = start->GetGridObjectComponent<RaceStartTrackPieceComponent>())
                if (RaceStartVisualsHandler* visuals = line->VisualsHandler()) {
                    // Placed behind a car of the same player already on the
                    // launcher, the car waits in its queue: the preview sends
                    // the launcher's car instead (a queued car's sequence is refused).
                    if (visuals->IsQueued(car))
                        if (RaceStartVisualsHandler::LaunchData* seated = visuals->GetLaunchData(car->PlayerID());
                            seated != nullptr && seated->Vehicle.get() != nullptr) {
                            car = seated->Vehicle.get();
                            carObject = car->gameObject()->GetComponent<GridObject>();
                        }
                    visuals->StartVehicleStartlineSequence(car, nullptr);
                }
    // Used without a null check because Context returned an object above, and that object is
    // m_BuilderModeContext itself. From here on car may be the launcher's car instead of the
    // puzzle's, so the distance reset and the camera apply to the one that drives.
    if (GridTrayController* tray = m_BuilderModeContext->GetGridTrayController()) tray->DisableAllTrays(false);
    if (auto* hint = RacingServices::Get<GridHint>()) hint->SetDisableAutomaticHints(true);
    HideGameFlowButtons(false);
    SetHelpPanelShown(false, false);
    car->GetVehicleSimulationController().ResetDistanceTraveled();
    if (BuilderModeCameraController* camera = m_BuilderModeContext->GetBuilderModeCameraController()) {
        if (carObject != nullptr) camera->FollowGridObject(carObject);
        if (DynamicCameraHandler* framing = camera->GetDynamicCameraHandler()) {
            framing->SetCameraZoom(PREVIEW_CAMERA_ZOOM, true);
            framing->SetDeadZoneEnabled(false);
        }
    }
    // Three things end the preview: a touch on the stage, a touch on a grid object and a respawn.
    // Each addition here needs its counterpart in RemovePreviewListeners.
    if (auto* touches = RacingServices::Get<StageTouchManager>())
        touches->OnStageTouchBegan().Add({this, &PuzzleModeUIManager::OnPreviewStageTouch});
    if (auto* objects = RacingServices::Get<GridObjectManager>())
        objects->OnGridObjectTouchBeganCallback().Add({this, &PuzzleModeUIManager::OnPreviewGridObjectTouch});
    // Added after the car was put into its respawn state above, so an event raised during that
    // call cannot end the preview that is being set up.
    Utilities::GameEventDispatcher::AddEventHandler<VehicleRespawnEvent>(
        {this, &PuzzleModeUIManager::OnPreviewRespawn});
    m_IsPreviewing = true;
}

void PuzzleModeUIManager::RemovePreviewListeners() {
    // Also called from CleanUp when no preview is running, so it must not depend on the listeners
    // being there. Each removal has to name the same object and method as the addition in
    // StartPreview.
    if (auto* touches = RacingServices::Get<StageTouchManager>())
        touches->OnStageTouchBegan().Remove({this, &PuzzleModeUIManager::OnPreviewStageTouch});
    if (auto* objects = RacingServices::Get<GridObjectManager>())
        objects->OnGridObjectTouchBeganCallback().Remove({this, &PuzzleModeUIManager::OnPreviewGridObjectTouch});
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleRespawnEvent>(
        {this, &PuzzleModeUIManager::OnPreviewRespawn});
}

void PuzzleModeUIManager::OnPreviewStageTouch(GridObject* /*gridObject*/, const Input::TouchEvent& /*touchEvent*/) {
    CancelPreview();
}
void PuzzleModeUIManager::OnPreviewGridObjectTouch(GridObject* /*gridObject*/) { CancelPreview(); }
void PuzzleModeUIManager::OnPreviewRespawn(VehicleRespawnEvent& /*gameEvent*/) { CancelPreview(); }

void PuzzleModeUIManager::CancelPreview() {
    // Several triggers can arrive for one preview. The flag is cleared before anything is
    // restored, so a later trigger, or one raised by the calls below, returns here.
    if (!m_IsPreviewing) return;
    m_IsPreviewing = false;
    if (UI::UIButton* race = m_RaceButton.get()) race->SetEnabled(true);
    if (m_BuilderModeContext != nullptr)
        if (BuilderModeCameraController* camera = m_BuilderModeContext->GetBuilderModeCameraController())
            camera->StopFollowingGridObject();
    RemovePreviewListeners();
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(true);
    if (auto* objects = RacingServices::Get<GridObjectManager>()) objects->SetDisableTouches(false);
    if (PuzzleModeContext* puzzle = Context())
        if (GridTrayController* tray = puzzle->GetGridTrayController())
            tray->OpenTray(puzzle->GetTrayData(false), false);
    if (auto* hint = RacingServices::Get<GridHint>()) hint->SetDisableAutomaticHints(false);
    ShowGameFlowButtons(false);
    // Brings the help button back only if it is still on offer; the flow buttons return
    // regardless.
    ShowHelpButton(false);
}

// --- The puzzle race ----------------------------------------------------------------------------------

void PuzzleModeUIManager::GoToPuzzleRace() {
    PuzzleModeContext* puzzle = Context();
    IModeStage* stage = RacingServices::Get<IModeStage>();
    if (puzzle == nullptr || stage == nullptr) return;
    // Checked before the clock, the bounds or the stage are touched, so the puzzle can be played
    // on unchanged.
    if (puzzle->DefaultVehicle() == nullptr) {
        // No car could be chosen: the puzzle stays playable, but there is nothing to race.
        Detamsel::LogError(kUILogTag, "The puzzle has no car: the puzzle race is not opened.");
        return;
    }
    if (PuzzleTimer* timer = puzzle->GetPuzzleTimer()) timer->StopTimer();
    stage->SetSoloHumanRacer(puzzle->DefaultVehicle());
    if (auto* data = RacingServices::Get<GridDataManager>()) {
        // The bounds are moved to start at column 0 with their distance kept: left 3 and right 12
        // become 0 and 9. The left value is read first because right is reduced by it.
        const int left = data->LeftOverrideBoundsColumn;
        data->RightOverrideBoundsColumn -= left;
        data->LeftOverrideBoundsColumn = 0;
    }
    if (Grids::StageDataManager* records = stage->StageRecords()) {
        const auto* race = RacingServices::Get<RaceConfigurationManager>();
        // The temporary record is made from the current stage id, so this has to come before the
        // id is replaced below. The lap count is at least 1, even if the manager reports 0 or is
        // absent.
        records->CreateTempStageData(stage->ModeStageId(), race != nullptr ? std::max(1, race->RaceMaxLaps()) : 1);
    }
    stage->SetModeStageId(std::string(kTempStageId));
    // The clean-up comes before the save, so the stored grid has the renumbered tiles and lacks
    // the missing pieces that were not placed.
    CleanupStage(stage);
    Grids::GridSaveLoadHandler::SaveGridData();
    stage->SetSelectedStageId(kTempStageId);
    ParameterDictionary parameters;
    // The flags tell the race flow that it was opened from a puzzle and that there is no computer
    // opponent.
    parameters[std::string(FROM_PUZZLE_MODE_KEY)] = true;
    parameters[std::string(HAS_AI_OPPONENT_KEY)] = false;
    stage->TriggerFlowAction(std::string(PUZZLE_RACE_FLOW_ACTION), parameters, false);
}

void PuzzleModeUIManager::CleanupStage(IModeStage* /*stage*/) {
    const auto* data = RacingServices::Get<GridDataManager>();
    const Grid* grid = RacingServices::Get<Grid>();
    if (data != nullptr && grid != nullptr) {
        const int width = data->OverrideWidth;
        // A width below 1 would make the division and remainder below fail, so the renumbering is
        // skipped; the pieces further down are still cleaned up.
        if (width < 1) {
            Detamsel::LogErrorFormat(
                kUILogTag, "The puzzle has no bounds (override width {0}): its tiles are saved unrenumbered.", width);
        } else {
            const int fullWidth = data->DefaultWidthInTiles();
            const int left = std::max(0, data->LeftOverrideBoundsColumn);
            for (const Engine::Ref<Tile>& ref : grid->Tiles()) {
                Tile* tile = ref.get();
                if (tile == nullptr) continue;
                // Tile indices start at 1, hence the subtraction here and the addition at the end.
                // The index is turned from the puzzle's narrow rows into rows of the full width.
                // With width 4, full width 10 and left 0, index 6 gives k = 5: column 1, row 1, so
                // 0 + 1 + 10 + 1 = 12.
                const int k = tile->TileIndex() - 1;
                tile->SetTileIndex(left + k % width + (k / width) * fullWidth + 1);
            }
        }
    }
    if (const auto* objects = RacingServices::Get<GridObjectManager>()) {
        // The loop walks a copy, so it is unaffected if cleaning up a piece changes the manager's
        // own list.
        const std::vector<Engine::Ref<GridObject>> pieces = objects->SnappingGridObjects();
        for (const Engine::Ref<GridObject>& ref : pieces) {
            GridObject* piece = ref.get();
            const auto* puzzleData =
                piece != nullptr ? piece->GetGridObjectComponent<Grids::Component::PuzzleDataComponent>() : nullptr;
            // Only pieces that are still marked as missing and are not locked are removed; a
            // locked one stays in the saved track even though it carries the missing mark.
            if (puzzleData != nullptr && puzzleData->IsPlayerMissingTrack && !puzzleData->IsLocked) piece->CleanUp();
        }
    }
}

// --- Back button ---------------------------------------------------------------------------------------

void PuzzleModeUIManager::OnBackButtonFired() {
    BuilderModeUIManager::OnBackButtonFired();
    // The challenge is reported as cancelled before the flow action closes the scene.
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>())
        challenges->OnChallengeCancelled(GameEnums::eChallengeType::PUZZLE);
    if (IModeStage* stage = RacingServices::Get<IModeStage>())
        stage->TriggerFlowAction(std::string(CLOSE_FLOW_ACTION), {}, false);
}

// --- Development aids ---------------------------------------------------------------------------------------

void PuzzleModeUIManager::CompletePuzzle() {
    auto* objects = RacingServices::Get<GridObjectManager>();
    if (objects == nullptr) return;
    // A copy again, because the simulated drags below go through the manager that owns the list.
    const std::vector<Engine::Ref<GridObject>> pieces = objects->SnappingGridObjects();
    for (const Engine::Ref<GridObject>& ref : pieces) {
        GridObject* piece = ref.get();
        auto* puzzleData =
            piece != nullptr ? piece->GetGridObjectComponent<Grids::Component::PuzzleDataComponent>() : nullptr;
        if (puzzleData == nullptr || !puzzleData->IsPlayerMissingTrack) continue;
        // Clears the mark before the piece is dropped, so CleanupStage will later keep it as part
        // of the track.
        puzzleData->IsPlayerMissingTrack = false;
        // The argument true includes renderers on inactive children, so hidden parts of the piece
        // are enabled as well.
        for (Engine::Renderer* renderer : piece->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->setEnabled(true);
        piece->SetLockTouches(false);
        // The drag follows the finger on the screen (the debug button's, or none): the piece is put back
        // where it stands before it is let go.
        const Engine::Vector3 stands = piece->transform()->position();
        // Plays a whole drag in order: select, begin, move, end. The manager's lists are processed
        // after each phase, so that the next phase sees its result without waiting for a frame.
        objects->ForceSelectedGridObject(piece);
        objects->OnGridObjectTouchBegan(piece);
        objects->ForceProcessLists();
        objects->OnGridObjectTouchMoved(piece);
        objects->ForceProcessLists();
        piece->transform()->setPosition(stands);
        objects->OnGridObjectTouchEnded(piece);
        objects->ForceProcessLists();
    }
    // One validation after the last piece, instead of one for each half-finished track.
    if (auto* race = RacingServices::Get<RaceConfigurationManager>()) race->ValidateRaceConfiguration();
}

void PuzzleModeUIManager::ShowCompletePuzzle() {
    // A copy of the skin's button style, so the larger font stays with this button. The button's
    // left edge is at the middle of the screen: on a width of 1920 it spans 960 to 1180.
    Engine::GUIStyle style = Engine::GUI::skin().button;
    style.fontSize = 20;
    const Engine::Rect area(static_cast<float>(Engine::Screen::width()) * 0.5f, 0.0f, 220.0f, 65.0f);
    if (Engine::GUI::Button(area, Engine::GUIContent("Complete Puzzle"), style)) CompletePuzzle();
}

void PuzzleModeUIManager::DescribeFields(Engine::FieldTable<PuzzleModeUIManager>& f) {
    f.Field("m_HelpButton", &PuzzleModeUIManager::m_HelpButton);
    f.Field("m_HelpButtonPanel", &PuzzleModeUIManager::m_HelpButtonPanel);
}

}  // namespace Tamsel::Racing
