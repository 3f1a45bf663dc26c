/*
 * Runs a puzzle from set-up to its end shot: it picks and places the car, supplies the tray's
 * items, counts deleted pieces and stages the ending. Initialize chooses the car, OnGameStart asks
 * for its asset, and OnVehicleLoaded puts the copy on the start line. The end shot is a chain: the
 * cinematic camera's event sets distance thresholds, UpdateContext compares the car's travelled
 * distance with them, and a sequence marker then starts the fade of the surroundings. Services are
 * looked up by type and checked for null, so a missing one skips its part of the work. Cleanup
 * undoes the subscriptions, ghost materials and tweens that the other steps leave behind.
 */
#include "game/puzzles/PuzzleModeContext.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/content/assets/AssetHandle.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/ShortFtuxManager.h"
#include "game/builder/hints/HintManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Island.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/CinematicCamera.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

// The same two names appear again as the constants below, which TryTriggerSecondOrThirdPuzzleVO
// plays; change them together.
RALLUX_CONTENT_NAMES(Voiceover, "ONBOARDING_1ST_PUZZLE_INTRO_SEQUENCE", "ONBOARDING_1ST_PUZZLE_INTRO_3");

// Derived from the same FTUX_VEHICLE that ChooseVehicle casts, so a change of that constant
// reaches both places.
RALLUX_CONTENT_NAMES(CarId, Engine::EnumName(static_cast<GameEnums::eVehicleID>(PuzzleModeContext::FTUX_VEHICLE)));

namespace {

constexpr std::string_view kContextLogTag = "PuzzleModeContext";
// The shortened onboarding's pair: this one is played directly, the next is queued behind it.
constexpr std::string_view kFirstPuzzleIntroVO = "ONBOARDING_1ST_PUZZLE_INTRO_SEQUENCE";
constexpr std::string_view kFirstPuzzleIntroQueuedVO = "ONBOARDING_1ST_PUZZLE_INTRO_3";

/// A limit as a whole number: an integer, a number truncated, or decimal text; none otherwise.
std::optional<long long> LimitValue(const Json::JsonValue& value) {
    // The integer form comes first, so a whole number is returned without a detour through double.
    if (const std::int64_t* integer = value.TryInteger()) return *integer;
    if (const double* number = value.TryNumber()) {
        // Written as a negated range so that NaN, which fails both comparisons, is rejected too;
        // it also keeps the cast below within what long long can hold. 3.9 becomes 3, and 0.5
        // becomes 0, which GetTrayData then drops.
        if (!(*number > -1e15 && *number < 1e15)) return std::nullopt;
        return static_cast<long long>(*number);
    }
    if (const std::string* text = value.TryString()) {
        // stoll throws on text without a leading number or on overflow; the empty catch turns both
        // into "no limit".
        try {
            std::size_t used = 0;
            const long long parsed = std::stoll(*text, &used);
            // Demands that the whole text was consumed: "12" gives 12, while "12a" stops after two
            // of its three characters and gives none.
            if (used == text->size()) return parsed;
        } catch (const std::exception&) {}
    }
    return std::nullopt;
}

}  // namespace

// Constructor and destructor are defined here, where PuzzleTimer is a complete type, which the
// unique_ptr holding it needs in order to delete it.
PuzzleModeContext::PuzzleModeContext() = default;
PuzzleModeContext::~PuzzleModeContext() = default;

// --- Life cycle ----------------------------------------------------------------------------

void PuzzleModeContext::Initialize(const ParameterDictionary& parameters) {
    BuilderModeContext::Initialize(parameters);
    const auto* stage = RacingServices::Get<IModeStage>();
    // The start is reported only when both services exist, because the stage supplies the id that
    // names the challenge.
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
        challenges != nullptr && stage != nullptr)
        challenges->OnChallengeStarted(GameEnums::eChallengeType::PUZZLE, stage->ModeStageId());
    m_PuzzleTimer = std::make_unique<PuzzleTimer>();
    m_PuzzleTimer->Initialize();
    // Removing before adding keeps a repeated Initialize from leaving the same handler registered
    // twice; the camera handler below and the deletion handler in OnGameStart follow the same
    // pattern.
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>(
        {this, &PuzzleModeContext::OnVehicleRegistered});
    Utilities::GameEventDispatcher::AddEventHandler<VehicleRegisteredGameEvent>(
        {this, &PuzzleModeContext::OnVehicleRegistered});
    Utilities::GameEventDispatcher::RemoveEventHandler<CinematicCameraStatusChangedGameEvent>(
        {this, &PuzzleModeContext::OnCinematicCameraStatusChanged});
    Utilities::GameEventDispatcher::AddEventHandler<CinematicCameraStatusChangedGameEvent>(
        {this, &PuzzleModeContext::OnCinematicCameraStatusChanged});
    // Mirrors the registration above: it is cleared when the first "enabled" event is handled, or
    // in Cleanup.
    m_SubscribedToCinematicCamera = true;
    if (HintManager* hints = GetHintManager()) hints->SetDisableTapHints(true);
    // Both managers are kept as plain pointers that this context doesn't own; Cleanup sets them
    // back to null.
    m_VehicleManager = RacingServices::Get<VehicleManager>();
    m_RaceConfiguration = RacingServices::Get<RaceConfigurationManager>();
    // The choice is made now because OnGameStart needs the definition to ask the loader for the
    // matching asset.
    ChooseVehicle();
}

// A player who has completed onboarding gets a random unlocked car; otherwise, and also when there
// is no onboarding service, the fixed FTUX_VEHICLE is used. If that lookup yields nothing, the
// tutorial vehicle steps in.
void PuzzleModeContext::ChooseVehicle() {
    // Cleared first so that the early return leaves no car from an earlier run; OnGameStart then
    // logs that none is loaded.
    m_DefaultVehicle.reset();
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr) {
        Detamsel::LogError(kContextLogTag, "No vehicle progression service: the puzzle has no car.");
        return;
    }
    const auto* ftux = RacingServices::Get<FTUXController>();
    if (ftux != nullptr && ftux->IsFtuxCompleted())
        m_DefaultVehicle = progression->GetRandomUnlockedVehicle();
    else
        m_DefaultVehicle = progression->GetVehicleDefinition(static_cast<GameEnums::eVehicleID>(FTUX_VEHICLE));
    // The assignment inside the condition makes the two messages exclusive: this one appears when
    // the replacement was found, the next one when even that is null.
    if (m_DefaultVehicle == nullptr && (m_DefaultVehicle = progression->GetTutorialVehicle()) != nullptr)
        Detamsel::LogError(kContextLogTag,
                           "The puzzle's car is not in the car list: the first car of the unlock order races.");
    if (m_DefaultVehicle == nullptr) Detamsel::LogError(kContextLogTag, "No car could be chosen for the puzzle.");
}

void PuzzleModeContext::Cleanup() {
    BuilderModeContext::Cleanup();
    m_VehicleManager = nullptr;
    m_RaceConfiguration = nullptr;
    // The timer exists only between Initialize and here, which is why UpdateContext and
    // SetPuzzleTimerPaused test it first.
    if (m_PuzzleTimer) {
        m_PuzzleTimer->CleanUp();
        m_PuzzleTimer.reset();
    }
    // Handlers are removed without consulting the flags, since the camera handler may already have
    // removed itself and the deletion handler is added only once the game starts.
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>(
        {this, &PuzzleModeContext::OnVehicleRegistered});
    Utilities::GameEventDispatcher::RemoveEventHandler<CinematicCameraStatusChangedGameEvent>(
        {this, &PuzzleModeContext::OnCinematicCameraStatusChanged});
    Utilities::GameEventDispatcher::RemoveEventHandler<GridObjectManualDeletionEvent>(
        {this, &PuzzleModeContext::OnGridObjectManualDeletion});
    m_SubscribedToCinematicCamera = m_SubscribedToDeletions = false;
    // Ghost materials are deleted by name through the service that made them, so this must run
    // before the list holding those names is cleared.
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const auto& material : m_FadeMaterials)
            if (material != nullptr) duplicator->DeleteGroupMaterial(material->name());
    m_FadeMaterials.clear();
    m_FadedRenderers.clear();
    // Stops a fade or car rotation that is still running, so neither goes on writing after the
    // context has been cleaned up.
    m_FadeTweener.Kill();
    m_CarRotationTweener.Kill();
}

void PuzzleModeContext::UpdateContext(float deltaTime) {
    BuilderModeContext::UpdateContext(deltaTime);
    if (m_PuzzleTimer) m_PuzzleTimer->UpdateTimer(deltaTime);
    // The end shot is polled on each update, as it depends on how far the car has travelled.
    UpdateEndShot();
}

void PuzzleModeContext::OnGameStart() {
    BuilderModeContext::OnGameStart();
    if (auto* loader = RacingServices::Get<Grids::GridLoader>()) {
        if (m_DefaultVehicle != nullptr) {
            // The load's callback may run after this context is gone; it captures a Ref instead of
            // the raw pointer and does nothing when the Ref yields null.
            const Engine::Ref<PuzzleModeContext> self(this);
            loader->LoadVehicle(
                Engine::EnumToString(m_DefaultVehicle->VehicleID()),
                [self](const Assets::AssetHandlePtr& handle) {
                    if (PuzzleModeContext* context = self.get()) context->OnVehicleLoaded(handle);
                },
                true);
        } else {
            Detamsel::LogError(kContextLogTag, "The puzzle has no car: none is loaded.");
        }
    }
    if (auto* finish = RacingServices::Get<FinishLineManager>()) finish->SetIsEnabled(false);
    // Subscribed here and not in Initialize, so pieces deleted before the game starts are left out
    // of the count.
    Utilities::GameEventDispatcher::RemoveEventHandler<GridObjectManualDeletionEvent>(
        {this, &PuzzleModeContext::OnGridObjectManualDeletion});
    Utilities::GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
        {this, &PuzzleModeContext::OnGridObjectManualDeletion});
    m_SubscribedToDeletions = true;
}

// Turns the loaded asset into the puzzle's car. The start line is looked up before anything is
// instantiated, so a grid without one ends the method with no copy to dispose of.
void PuzzleModeContext::OnVehicleLoaded(const Assets::AssetHandlePtr& handle) {
    const auto* objects = RacingServices::Get<GridObjectManager>();
    GridObject* start = objects != nullptr ? objects->GetStartPiece() : nullptr;
    auto* startLine = start != nullptr ? start->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
    if (startLine == nullptr) return;
    // A null handle, or an asset that isn't a GameObject, becomes null here and travels down the
    // chain to the single failure check below.
    const auto* asset = handle ? dynamic_cast<const Engine::GameObject*>(handle->Asset()) : nullptr;
    Engine::GameObject* copy = asset != nullptr ? Engine::Instantiate(asset, nullptr, false) : nullptr;
    GridObject* car = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    VehicleComponent* vehicle = copy != nullptr ? copy->GetComponent<VehicleComponent>() : nullptr;
    if (car == nullptr || vehicle == nullptr) {
        // A copy that lacks either component can't serve as the car, so it is destroyed instead of
        // being left in the scene.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        Detamsel::LogError(kContextLogTag, "The puzzle's car did not load.");
        return;
    }
    car->Attributes().SetIsDestructible(false);
    // The car is registered before it is placed, and GetPuzzleVehicle finds it through this
    // manager from then on.
    if (m_VehicleManager != nullptr) m_VehicleManager->RegisterVehicle(car, vehicle, false);
    startLine->PlaceVehicleAtStartLine(vehicle, true, m_VehicleManager);
    // The car leaves the grid before it is attached to the start piece, so from here the track
    // holds it and not a grid cell.
    car->DetachFromGrid();
    const Engine::Transform* anchor = car->GridAnchor();
    // The attach point is the car's grid anchor where it has one, otherwise its transform's
    // position.
    vehicle->AttachToTrackPiece(startLine, anchor != nullptr ? anchor->position() : car->transform()->position(), true);
    // Set last, when the car already stands in place. With m_HidePuzzleVehicleAtStart it is
    // registered and attached but stays inactive until something else activates it.
    copy->SetActive(!m_HidePuzzleVehicleAtStart);
}

void PuzzleModeContext::SetPuzzleTimerPaused(bool paused) {
    // Calls before Initialize or after Cleanup are ignored; they are not remembered for a later
    // timer.
    if (!m_PuzzleTimer) return;
    if (paused)
        m_PuzzleTimer->Pause();
    else
        m_PuzzleTimer->Resume();
}

// --- Tray ------------------------------------------------------------------------------------

void PuzzleModeContext::SetupGridTrayAutoScrolling() {
    // Each link from the controller to the tray to its item list may be null, in which case the
    // scrolling setting is left alone.
    GridTrayController* tray = GetGridTrayController();
    if (GridScrollItemController* list =
            tray != nullptr && tray->GetGridTray() != nullptr ? tray->GetGridTray()->ScrollItemController() : nullptr)
        list->SetUseAutoScrolling(false);
}

// Returns data owned by this context, built on the first call and reused after that. Item ids
// change only when refreshItemIds is true; otherwise the caller sees the list from the last
// refresh, which is empty if there was none.
TrayData& PuzzleModeContext::GetTrayData(bool refreshItemIds) {
    if (!m_TrayData) {
        m_TrayData = std::make_unique<TrayData>();
        const GridTrayController* tray = GetGridTrayController();
        if (const TrayData* basic =
                tray != nullptr ? tray->GetTrayData(GridTray::eGridTrayType::BASIC_GRID_OBJECTS) : nullptr) {
            // Settings are copied once from the basic tray, so later changes to that tray don't
            // reach this copy. Its item ids are left out because the puzzle's come from the save
            // data.
            m_TrayData->m_TrayType = basic->m_TrayType;
            m_TrayData->m_FormattableItemKey = basic->m_FormattableItemKey;
            m_TrayData->m_IsLoopable = basic->m_IsLoopable;
            m_TrayData->m_SnapTrayItems = basic->m_SnapTrayItems;
            m_TrayData->m_ShowTraySelector = basic->m_ShowTraySelector;
            m_TrayData->m_ItemContainerIsDraggable = basic->m_ItemContainerIsDraggable;
            m_TrayData->m_FirstItemAtBegin = basic->m_FirstItemAtBegin;
            m_TrayData->m_CollapseTrayOnObjectDraggedOut = basic->m_CollapseTrayOnObjectDraggedOut;
            m_TrayData->m_Scale = basic->m_Scale;
        } else {
            m_TrayData->m_TrayType = GridTray::eGridTrayType::BASIC_GRID_OBJECTS;
        }
        // Set after both branches and not taken from the basic tray, so it holds whichever way the
        // data was built.
        m_TrayData->m_IgnoreItemAvailability = true;
    }
    if (refreshItemIds) {
        // Emptied before the save data is looked up: if the data or its limits entry is missing,
        // the tray ends up with no items instead of stale ones.
        m_TrayData->m_ItemIds.clear();
        const auto* data = RacingServices::Get<GridDataManager>();
        const auto* objects = RacingServices::Get<GridObjectManager>();
        const Json::JsonValue* value = data != nullptr && data->GridSaveData != nullptr
                                           ? data->GridSaveData->Find(Grids::GridSaveLoadHandler::TRAY_ITEMS_LIMITS_KEY)
                                           : nullptr;
        const Json::JsonObject* limits = value != nullptr ? value->TryObject() : nullptr;
        if (limits != nullptr)
            for (const auto& [itemId, limitValue] : *limits) {
                const std::optional<long long> limit = LimitValue(limitValue);
                // Drops items with an unreadable limit or one below 1. With limits A: 2, B: 0 and
                // C: "x", only A gets past this line.
                if (!limit || *limit < 1) continue;
                // An item whose allowed instances are all placed is left out too, so the list
                // depends on the grid at the moment of the refresh. Without an object manager this
                // test is skipped.
                if (objects != nullptr && objects->HasReachedMaxInstances(itemId)) continue;
                m_TrayData->m_ItemIds.push_back(itemId);
            }
    }
    return *m_TrayData;
}

// --- Voice-overs -----------------------------------------------------------------------------

bool PuzzleModeContext::TryTriggerSecondOrThirdPuzzleVO(std::string_view secondPuzzleVO,
                                                        std::string_view thirdPuzzleVO) {
    const auto* ftux = RacingServices::Get<FTUXController>();
    // With the onboarding-skipping configuration active, both arguments are ignored and the first
    // puzzle's lines play instead, once. Return value: true if a voice-over was triggered, false
    // if the caller gets none.
    if (ftux != nullptr && ftux->SkipFtuxConfigActive()) {
        if (ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_PUZZLE_VO_PLAYED_KEY)) return false;
        // The step is stored as done on the first pass, so later calls return false at the check
        // above.
        ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::FIRST_PUZZLE_VO_PLAYED_KEY);
        VOController::PlayVoiceOver(kFirstPuzzleIntroVO);
        VOController::PlayVoiceOverQueuedOnce(kFirstPuzzleIntroQueuedVO);
        return true;
    }
    const auto* stage = RacingServices::Get<IModeStage>();
    auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    if (stage == nullptr || challenges == nullptr) return false;
    const std::string second =
        challenges->GetChallengeID(GameEnums::eChallengeType::PUZZLE, SECOND_PUZZLE_PROGRESSION_INFO);
    const std::string third =
        challenges->GetChallengeID(GameEnums::eChallengeType::PUZZLE, THIRD_PUZZLE_PROGRESSION_INFO);
    const std::string& stageId = stage->ModeStageId();
    // The emptiness tests matter because an empty stage id would otherwise equal the empty id of a
    // challenge that wasn't found and play the wrong line.
    if (!second.empty() && stageId == second)
        VOController::PlayVoiceOver(secondPuzzleVO);
    else if (!third.empty() && stageId == third)
        VOController::PlayVoiceOver(thirdPuzzleVO);
    else
        return false;
    return true;
}

// --- Pieces and the car ------------------------------------------------------------------------

void PuzzleModeContext::DetachMissingPiecesAndValidateRace(const GridObject* except) {
    if (const auto* objects = RacingServices::Get<GridObjectManager>()) {
        // Detaching changes the grid, not the list: walk a copy all the same.
        const std::vector<Engine::Ref<GridObject>> pieces = objects->SnappingGridObjects();
        for (const Engine::Ref<GridObject>& ref : pieces) {
            GridObject* piece = ref.get();
            // The piece passed as except keeps its place on the grid, and references that have
            // become null are passed over.
            if (piece == nullptr || piece == except) continue;
            const auto* data = piece->GetGridObjectComponent<Grids::Component::PuzzleDataComponent>();
            // Detaches only pieces marked as missing for the player; tutorial pieces carrying that
            // mark stay, as do pieces without puzzle data.
            if (data != nullptr && data->IsPlayerMissingTrack && !data->IsTutorialPiece) piece->DetachFromGrid();
        }
    }
    // Validation runs once, after the last detachment, so it judges the finished layout. It also
    // runs when there was no object manager and nothing was detached.
    if (auto* race = RacingServices::Get<RaceConfigurationManager>()) race->ValidateRaceConfiguration();
}

// The puzzle's car is the first registered vehicle. The count is checked before index 0 is read,
// and the service lookup covers calls made while the cached manager is null.
VehicleComponent* PuzzleModeContext::GetPuzzleVehicle() const {
    const VehicleManager* vehicles =
        m_VehicleManager != nullptr ? m_VehicleManager : RacingServices::Get<VehicleManager>();
    return vehicles != nullptr && vehicles->TotalNumVehicles() > 0 ? vehicles->GetVehicle(0) : nullptr;
}

void PuzzleModeContext::OnVehicleRegistered(VehicleRegisteredGameEvent& gameEvent) {
    VehicleComponent* vehicle = gameEvent.m_VehicleComponent;
    // Locks the touches of a vehicle as it registers, provided a GridObject sits on the same game
    // object.
    if (GridObject* car = vehicle != nullptr ? vehicle->gameObject()->GetComponent<GridObject>() : nullptr)
        car->SetLockTouches(true);
}

void PuzzleModeContext::OnGridObjectManualDeletion(GridObjectManualDeletionEvent& /*gameEvent*/) {
    // The running total is kept here and written whole to the tracker, so deletions made while no
    // tracker exists are included the next time one is found.
    ++m_TrackPiecesDeleted;
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>())
        challenge->PiecesDeletedDuringLastChallenge = m_TrackPiecesDeleted;
}

// --- End shot ------------------------------------------------------------------------------------

void PuzzleModeContext::OnCinematicCameraStatusChanged(CinematicCameraStatusChangedGameEvent& gameEvent) {
    // "Disabled" events leave the subscription in place; the first "enabled" event removes it, so
    // the end shot is set up once per subscription.
    if (!gameEvent.IsCinematicCameraEnabled()) return;
    Utilities::GameEventDispatcher::RemoveEventHandler<CinematicCameraStatusChangedGameEvent>(
        {this, &PuzzleModeContext::OnCinematicCameraStatusChanged});
    m_SubscribedToCinematicCamera = false;
    SetupEndShot();
}

// Prepares what UpdateEndShot compares against, and moves the end piece's anchor to the piece
// itself.
void PuzzleModeContext::SetupEndShot() {
    const RaceConfigurationManager* race = m_RaceConfiguration;
    RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    const float length = path != nullptr ? path->CalculatePathLength(RACE_START_PIECE_NAME) : 0.0f;
    // Distances from the end are turned into distances from the start, which is how the car's
    // travel is measured. With a path length of 200, a constant of 30 would put the trigger at
    // 170.
    m_EndShotTriggerTreshold = length - DISTANCE_FROM_END_TO_TRIGGER_END_SHOT;
    m_DisableCinematicCameraChildrenTriggerTreshold = length - DISTANCE_FROM_END_TO_DISABLE_CINEMATIC_CAMERA_CHILDS;
    const auto* objects = RacingServices::Get<GridObjectManager>();
    const GridObject* end = objects != nullptr ? objects->GetUniqueGridObject(PUZZLE_END_PIECE_NAME) : nullptr;
    if (Engine::Transform* anchor = m_PuzzleEndPieceAnchor.get(); anchor != nullptr && end != nullptr) {
        // Position and direction are copied once, so the anchor doesn't follow the end piece if it
        // moves later.
        anchor->setPosition(end->transform()->position());
        anchor->setForward(end->transform()->forward());
    } else if (end == nullptr) {
        Detamsel::LogError(kContextLogTag, "The puzzle has no end piece: the end shot has no target.");
    }
}

// Fires two one-time steps as the car nears the end: returning the cinematic camera's child
// cameras, and starting the end shot. Each has its own flag, so they may happen on different
// updates or on the same one, and neither happens while the race is invalid.
void PuzzleModeContext::UpdateEndShot() {
    VehicleComponent* car = GetPuzzleVehicle();
    if (car == nullptr) return;
    const bool raceValid = m_RaceConfiguration != nullptr && m_RaceConfiguration->IsRaceValid();
    if (!raceValid) return;
    const float travelled = car->GetVehicleSimulationController().TotalDistanceTraveled();
    if (!m_CinematicCameraChildrenDisabled && travelled >= m_DisableCinematicCameraChildrenTriggerTreshold) {
        // The flag is set before the camera is looked up, so a missing camera isn't tried again on
        // the next update.
        m_CinematicCameraChildrenDisabled = true;
        if (BuilderModeCameraController* camera = GetBuilderModeCameraController())
            if (CinematicCamera* cinematic = camera->Cinematic()) cinematic->ReturnChildCameras();
    }
    if (m_IsPuzzleEndTimelineStarted || travelled < m_EndShotTriggerTreshold) return;
    // Set before the actions below so that later updates return above instead of replaying the
    // transition.
    m_IsPuzzleEndTimelineStarted = true;
    if (BuilderModeUIManager* ui = GetBuilderModeUIManager()) ui->HideDefaultUI(false);
    if (Engine::Rig::VirtualCamera* shot = m_EndShot.get()) shot->SetPriority(END_SHOT_PRIORITY);
    if (Engine::Director* transition = m_EndShotTransitionTimeline.get()) transition->Play();
}

// Starts the ending proper when the sequence's marker arrives: the car moves to its anchor, the
// surroundings are given ghost materials, then the fade, the car's rotation and the end sequence
// start together.
void PuzzleModeContext::TriggerPuzzleEndTimeline() {
    if (VehicleComponent* car = GetPuzzleVehicle()) {
        // The car leaves its track piece before it gets a new parent, so it isn't attached to the
        // track and the anchor at once.
        car->TryDetachFromCurrentTrack();
        if (Engine::Transform* anchor = m_PuzzleEndCarAnchor.get()) car->transform()->SetParent(anchor, true);
    }
    if (const auto* objects = RacingServices::Get<GridObjectManager>())
        for (const Engine::Ref<GridObject>& ref : objects->SnappingGridObjects()) {
            const GridObject* piece = ref.get();
            // The end piece is skipped and keeps its own materials, so it stays visible while the
            // others fade.
            if (piece == nullptr || piece->ItemID() == PUZZLE_END_PIECE_NAME) continue;
            if (const AssetVisual* visual = piece->Visual())
                for (Engine::MeshRenderer* renderer :
                     visual->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true))
                    GhostRenderer(renderer);
        }
    // The island's above-ground renderers share the pieces' ghost list and therefore fade in step
    // with them.
    if (const auto* island = RacingServices::Get<Island>())
        for (const Engine::Ref<Engine::Renderer>& renderer : island->AboveGroundRenderers())
            GhostRenderer(renderer.get());
    // The tween reads its starting value through the getter, so this must be 1 before the tween is
    // made; otherwise a repeated run would start from where the last one stopped.
    m_FadeValue = 1.0f;
    m_FadeTweener.Kill();
    // The tween's two callbacks hold a Ref and check it, as they may be called after this context
    // is gone.
    const Engine::Ref<PuzzleModeContext> self(this);
    m_FadeTweener = Engine::Tweening::Tweens::To<float>([self] { return self ? self->m_FadeValue : 0.0f; },
                                                        [self](float value) {
                                                            if (PuzzleModeContext* context = self.get())
                                                                context->SetFadeValue(value);
                                                        },
                                                        0.0f, ENVIRONMENT_FADE_DURATION);
    m_CarRotationTweener.Kill();
    if (VehicleComponent* car = GetPuzzleVehicle())
        m_CarRotationTweener =
            Engine::Tweening::DOLocalRotate(car->transform(), CAR_ROTATION_TARGET, CAR_ROTATION_DURATION);
    if (Engine::Director* end = m_PuzzleEndTimeline.get()) end->Play();
}

void PuzzleModeContext::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                 const Engine::Marker& marker) {
    // Markers with other names on the sequence are ignored.
    if (marker.name == TRIGGER_PUZZLE_END_SIGNAL) TriggerPuzzleEndTimeline();
}

void PuzzleModeContext::SetFadeValue(float value) {
    m_FadeValue = value;
    for (const auto& material : m_FadeMaterials) {
        if (material == nullptr) continue;
        // Only the alpha is replaced, so each ghost keeps its own colour: at a value of 0.25 they
        // all have an alpha of 0.25.
        Engine::Color colour = material->color();
        colour.a = value;
        material->setColor(colour);
    }
}

void PuzzleModeContext::GhostRenderer(Engine::Renderer* renderer) {
    // The insert doubles as the "already handled" test, so a renderer reached twice isn't given a
    // ghost of its ghost.
    if (renderer == nullptr || !m_FadedRenderers.insert(renderer).second) return;
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
    if (duplicator == nullptr || source == nullptr) return;
    // Read from the source's shader name before the ghost's shader is replaced, since it decides
    // which of the two ghost shaders is used.
    const bool grayscale =
        source->shader() != nullptr && source->shader()->name().find(GRAYSCALE_KEYWORD) != std::string::npos;
    std::shared_ptr<Engine::Material> ghost = duplicator->DuplicateMaterial(source, source->name());
    if (ghost == nullptr) return;
    // Renderers with the same source may be handed the same ghost; listing it once means one alpha
    // write per step and one deletion in Cleanup.
    if (std::find(m_FadeMaterials.begin(), m_FadeMaterials.end(), ghost) == m_FadeMaterials.end())
        m_FadeMaterials.push_back(ghost);
    // If the shader can't be found, the ghost keeps the one it was duplicated with and is still
    // assigned and faded.
    if (auto shader = Engine::Shader::Find(grayscale ? GHOST_TRACK_GRAYSCALE_SHADER_NAME : GHOST_TRACK_SHADER_NAME))
        ghost->setShader(std::move(shader));
    // The renderer is pointed at the ghost while the source material stays unchanged for whatever
    // else uses it.
    renderer->setSharedMaterial(ghost);
}

// Exposes the end shot's scene references under their member names. Each is checked for null where
// it is used above, so one left unset drops its own part of the ending and the rest still runs.
void PuzzleModeContext::DescribeFields(Engine::FieldTable<PuzzleModeContext>& f) {
    f.Field("m_EndShot", &PuzzleModeContext::m_EndShot);
    f.Field("m_EndShotTransitionTimeline", &PuzzleModeContext::m_EndShotTransitionTimeline);
    f.Field("m_PuzzleEndTimeline", &PuzzleModeContext::m_PuzzleEndTimeline);
    f.Field("m_PuzzleEndPieceAnchor", &PuzzleModeContext::m_PuzzleEndPieceAnchor);
    f.Field("m_PuzzleEndCarAnchor", &PuzzleModeContext::m_PuzzleEndCarAnchor);
}

}  // namespace Tamsel::Racing
