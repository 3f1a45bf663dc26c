/*
 * Runs the life of one playable stage, from its setup to its clean-up. Initialize publishes the
 * stage and its vehicle helpers in RacingServices, sets up the services through the handler and
 * waits for the GridLoader's ready event, after which StartGameInternal starts the game once.
 * Update and LateUpdate then drive the services with a scaled frame time for as long as CanRun
 * allows. A clean-up is only requested by TryTriggerCleanUp; it is carried out in LateUpdate, at
 * the end of the frame for a disabled stage, or at the latest in OnDestroy. The m_Has, m_Try and
 * m_GridMechanics flags keep these steps in order and stop them from running twice.
 */
#include "game/stage/Stage.h"

#include "engine/PlayerLoop.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/platform/DateTime.h"
#include "game/builder/GridItemLoader.h"
#include "game/driving/VehicleLapTrack.h"
#include "game/driving/VehicleRoad.h"
#include "game/driving/VehicleTrackFollowing.h"
#include "game/framework/definitions/NewGridSetupDataAsset.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/StageGridSizeDataAsset.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/StageServicesHandler.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kAlreadyInitialized =
    "[Stage Error] Stage {0} is already initialized, initialization aborted.";

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::DescribeFields(Engine::FieldTable<Stage>& fields) {
    fields.Field("m_GridSizeDataAsset", &Stage::m_GridSizeDataAsset);
    fields.Field("m_NewGridSetupDataAsset", &Stage::m_NewGridSetupDataAsset);
    fields.Field("m_GameContextProperties", &Stage::m_GameContextProperties);
    fields.Field("m_StageServicesHandler", &Stage::m_StageServicesHandler);
    fields.Field("m_LODSetting", &Stage::m_LODSetting);
    fields.Field("m_TrackPropsPool", &Stage::m_TrackPropsPool);
}

// May be null; the code here tests the handler before each use, so a stage without one still runs
// through its life.
StageServicesHandler* Stage::ServicesHandler() const { return m_StageServicesHandler.get(); }
void Stage::SetServicesHandler(StageServicesHandler* handler) { m_StageServicesHandler = handler; }
Engine::Transform* Stage::TrackPropsPool() const { return m_TrackPropsPool.get(); }
void Stage::SetTrackPropsPool(Engine::Transform* pool) { m_TrackPropsPool = pool; }

// Has an effect only before Initialize, which makes its instance from this template once and keeps
// it.
void Stage::SetGameContextPropertiesTemplate(std::shared_ptr<GameContextProperties> properties) {
    m_GameContextProperties = std::move(properties);
}

// --- Initialisation ------------------------------------------------------------------

void Stage::Initialize(const std::string& stageId, const ParameterDictionary& parameters) {
    // CleanUp does not reset this flag, so a stage is initialised once in its life, even after it
    // has been cleaned up.
    if (m_HasInitialized) {
        Engine::Debug::LogError(Tamsel::Format(kAlreadyInitialized, gameObject()->name()), gameObject());
        return;
    }

    m_StageId = stageId;

    if (const std::string* text = FindParameter<std::string>(parameters, CUSTOM_MAP_KEY)) {
        Json::JsonValue decoded = Json::TamselJson::JSONDecode(std::string_view(*text));
        // Text that decodes to something other than an object, such as the array [1,2], leaves the
        // custom map null; without the parameter the map stays untouched.
        m_CustomMap = decoded.IsObject() ? decoded.AsObject() : nullptr;
    }

    if (const auto* theme = FindParameter<ThemeTray::eTrayTheme>(parameters, THEME_TO_OPEN_KEY))
        m_InitialTheme = *theme;

    // The stage works on its own instance, so changes made during play do not reach the template;
    // CleanUp destroys the instance.
    if (!m_GameContextPropertiesInstance) {
        m_GameContextPropertiesInstance = m_GameContextProperties
                                              ? Engine::Instantiate(*m_GameContextProperties)
                                              : Engine::DataAsset::CreateInstance<GameContextProperties>();
    }

    StageServicesHandler* handler = m_StageServicesHandler.get();
    if (handler != nullptr) handler->SetupServices();
    // The stage is published under three types and its helpers under one interface each. CleanUp
    // takes back the same six entries, so a type added here needs its removal there.
    RacingServices::Set<Stage>(this);
    RacingServices::Set<Grids::IGridStage>(this);
    RacingServices::Set<IModeStage>(this);
    RacingServices::Set<IVehicleRoad>(m_VehicleRoad);
    RacingServices::Set<IVehicleTrackFollowing>(m_VehicleTrackFollowing);
    RacingServices::Set<IVehicleLapTrack>(m_VehicleLapTrack);
    if (handler != nullptr) handler->SetInitParams(parameters);

    GridItemLoader::RegisterAsMainStage(this, this);

    // Reset before subscribing, because OnGridReady sets the first flag; a reset further down
    // could wipe out a ready event that had already come.
    m_GridMechanicsLoaded = false;
    m_GridMechanicsInitialized = false;
    // Without the track loader the game never starts: the services handler always sets one up.
    if (GridLoader* loader = RacingServices::Require<GridLoader>())
        loader->OnGridReady().Add({this, &Stage::OnGridReady});
    // The ready event may fire inside this call, hence the subscription above it. m_HasInitialized
    // is still false then, so OnGridReady only notes that the grid is loaded and a later StartGame
    // has to start the game.
    if (handler != nullptr) handler->InitializeServices();

    m_HasInitialized = true;
}

void Stage::SetStageId(const std::string& stageId) {
    m_StageId = stageId;
    // Keeps the grid's own id in step with the stage's; without a published Grid only the stage's
    // changes.
    if (Grid* grid = RacingServices::Get<Grid>()) grid->Attributes().SetID(stageId);
}

bool Stage::IsGridRaceValid() const {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    return race != nullptr && race->IsRaceValid();
}

int Stage::GridMaxLaps() const {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    // A lap count below 1 counts as unset: 0 gives DEFAULT_LAPS_COUNT, 3 gives 3.
    return race != nullptr && race->RaceMaxLaps() >= 1 ? race->RaceMaxLaps() : DEFAULT_LAPS_COUNT;
}

const StageData* Stage::FindWorldwideMap(std::string_view stageId) const {
    const TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    return sharing != nullptr ? sharing->GetDataById(stageId) : nullptr;
}

// --- Start of the game ---------------------------------------------------------------

void Stage::OnGridReady() {
    m_GridMechanicsLoaded = true;
    // The stage listens for one ready event only, so a later one does not reach it.
    if (GridLoader* loader = RacingServices::Get<GridLoader>())
        loader->OnGridReady().Remove({this, &Stage::OnGridReady});
    if (!m_GridMechanicsInitialized && m_HasInitialized) StartGameInternal();
}

void Stage::StartGame() {
    // Does nothing while the grid is still loading, as the ready event will start the game, and
    // nothing once it has started.
    if (m_GridMechanicsLoaded && !m_GridMechanicsInitialized) StartGameInternal();
}

void Stage::StartGameInternal() {
    if (m_GridMechanicsInitialized) return;
    GridLoader* loader = RacingServices::Get<GridLoader>();
    VFXHandler* vfx = RacingServices::Get<VFXHandler>();
    GameSceneContextWrapperService* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    GameSceneContext* context = wrapper != nullptr ? wrapper->GameSceneContextInstance() : nullptr;

    // The mechanics come first, so the effects and the scene context hear OnGameStart with the
    // grid already initialised.
    if (loader != nullptr) loader->InitializeMechanics();
    m_GridMechanicsInitialized = true;

    if (vfx != nullptr) vfx->OnGameStart();
    if (context != nullptr) context->OnGameStart();

    if (!GameStatus::IsInstanceNull()) {
        if (const auto& stages = GameStatus::Instance()->StageDataManager()) {
            // Only a stage with a record in the game status gets the time stamp; shared tracks are
            // looked up separately below.
            if (StageData* record = stages->GetDataById(m_StageId)) record->LastTimePlayed = Platform::DateTime::Now();
        }
    }

    if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>()) {
        if (StageData* shared = sharing->GetDataById(m_StageId)) sharing->TryAddToPreviouslyPlayedMaps(shared);
    }
}

// --- Notifications -------------------------------------------------------------------

void Stage::TriggerFlowAction(const std::string& actionKey, const ParameterDictionary& parameters, bool isPopUp) {
    m_OnFlowActionTriggered.Invoke(actionKey, parameters, isPopUp);
}

void Stage::OnStageFocusGain(const ParameterDictionary& parameters) { m_OnFocusGainActionTriggered.Invoke(parameters); }

Grids::StageDataManager* Stage::StageRecords() const {
    // The pointer is borrowed from the game status, and null when there is no status or it holds
    // no manager.
    return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance()->StageDataManager().get();
}

void Stage::SetSelectedStageId(std::string_view stageId) {
    // Changes the selection in the game status only; m_StageId of the running stage stays as it
    // is.
    if (!GameStatus::IsInstanceNull()) GameStatus::Instance()->SetSelectedStageId(std::string(stageId));
}

void Stage::SetSoloHumanRacer(const std::shared_ptr<VehicleDefinition>& vehicle) {
    if (GameStatus::IsInstanceNull()) return;
    GameStatus* status = GameStatus::Instance();
    // Clearing comes first; the other way round it could remove the racer just stored.
    status->ClearPlayerDatas(GameEnums::ePlayerID::NONE);
    status->SetPlayerData(std::make_shared<Players::PlayerData>(vehicle, GameEnums::ePlayerID::PLAYER_ONE, true));
}

void Stage::CheckSufficientMemory() {
    if (!GameStatus::IsInstanceNull()) GameStatus::Instance()->CheckSufficientMemory();
}

// --- Pause and frame time ------------------------------------------------------------

void Stage::SetIsPaused(bool isPaused, bool resetDeltaTimeMultiplier) {
    // This is the stage's own pause. Clearing it does not resume play while the PauseManager is
    // paused, since CanRun asks both.
    m_IsPaused = isPaused;
    if (resetDeltaTimeMultiplier) m_DeltaTimeMultiplier = DEFAULT_DELTA_TIME_MULTIPLIER;
}

void Stage::SetDeltaTimeMultiplier(float value) {
    // NaN would slip through a clamp; it stands the simulation still instead.
    if (!(value >= DELTA_TIME_MIN_VALUE)) value = DELTA_TIME_MIN_VALUE;
    // Infinity passes the test above and is cut to the maximum here.
    m_DeltaTimeMultiplier = std::min(value, DELTA_TIME_MAX_VALUE);
}

void Stage::InitializeGridObject(GridObject* gridObject, bool registerToManager) {
    if (gridObject == nullptr) return;
    // The instance exists only between Initialize and CleanUp; outside that span the object is
    // handed a null pointer.
    gridObject->Initialize(m_GameContextPropertiesInstance, registerToManager);
}

std::shared_ptr<IVehicleRoad> Stage::MakeVehicleRoad() { return std::make_shared<VehicleRoad>(); }

std::shared_ptr<IVehicleLapTrack> Stage::MakeVehicleLapTrack() { return std::make_shared<VehicleLapTrack>(); }

std::shared_ptr<IVehicleTrackFollowing> Stage::MakeVehicleTrackFollowing() {
    return std::make_shared<VehicleTrackFollowing>();
}

bool Stage::CanRun() const {
    // A requested clean-up already stops the updates, so the services do not tick again between
    // the request and the clean-up itself.
    if (!m_HasInitialized || m_HasCleanUp || m_TryCleanUp || m_IsPaused) return false;
    const Pausing::PauseManager* pause = Pausing::PauseManager::Existing();
    return pause == nullptr || !pause->IsPaused();
}

// With a frame of 0.02 s and a multiplier of 0.5 the stage advances by 0.01 s.
float Stage::FrameTime() const { return Engine::Time::deltaTime() * m_DeltaTimeMultiplier; }

void Stage::Update() {
    if (!CanRun()) return;
    const float frameTime = FrameTime();
    if (StageServicesHandler* handler = m_StageServicesHandler.get()) handler->UpdateServices(frameTime);
    // The scaled time is passed for both arguments, so tweens driven by this call slow down with
    // the multiplier and stand still while CanRun is false.
    Engine::Tweening::Tweens::ManualUpdate(frameTime, frameTime);
}

void Stage::LateUpdate() {
    if (CanRun()) {
        if (StageServicesHandler* handler = m_StageServicesHandler.get()) handler->LateUpdateServices(FrameTime());
    }
    // Must stay outside the CanRun test: m_TryCleanUp makes CanRun false, so inside it the
    // clean-up would never run. The flag stays set, and CleanUp returns at once on later frames.
    if (m_TryCleanUp) CleanUp(true);
}

// --- Clean-up ------------------------------------------------------------------------

namespace {

constexpr std::string_view kFrameEndCleanUpStep = "Tamsel.Stage.FrameEndCleanUp";
// Holds engine references instead of raw pointers, so a stage destroyed while waiting reads as
// null in RunFrameEndCleanUps.
std::vector<Engine::Ref<Stage>>& FrameEndCleanUps() {
    static std::vector<Engine::Ref<Stage>> stages;
    return stages;
}

}  // namespace

void Stage::TryTriggerCleanUp() {
    m_TryCleanUp = true;
    // The flow switches a closing view's scene off before the view hears that it closed.
    if (!isActiveAndEnabled()) CleanUpAtFrameEnd();
}

void Stage::OnDisable() {
    // A stage switched off between the request and its LateUpdate would miss the clean-up there,
    // so it is queued instead.
    if (m_TryCleanUp && !m_IsApplicationQuitting) CleanUpAtFrameEnd();
}

void Stage::CleanUpAtFrameEnd() {
    if (m_HasCleanUp) return;
    for (const auto& pending : FrameEndCleanUps())
        if (pending.get() == this) return;
    FrameEndCleanUps().emplace_back(this);
    // The step is found by its name and stays in the loop once added, so several stages share it.
    if (!Engine::PlayerLoop::HasStep(Engine::PlayerLoopPhase::PostLateUpdate, kFrameEndCleanUpStep))
        Engine::PlayerLoop::AppendStep(Engine::PlayerLoopPhase::PostLateUpdate,
                                       {std::string(kFrameEndCleanUpStep), [] { RunFrameEndCleanUps(); }});
}

void Stage::RunFrameEndCleanUps() {
    std::vector<Engine::Ref<Stage>> stages;
    // Swapping empties the shared list first; a stage queued during these clean-ups goes into the
    // next run and does not disturb the loop.
    stages.swap(FrameEndCleanUps());
    for (const auto& pending : stages)
        if (Stage* stage = pending.get(); stage != nullptr && stage->m_TryCleanUp) stage->CleanUp(true);
}

void Stage::OnDestroy() {
    // When the application quits, the handler's services are left alone, but the rest of the
    // clean-up still runs.
    if (!m_HasCleanUp) CleanUp(!m_IsApplicationQuitting);
}

void Stage::CleanUp(bool complete) {
    if (m_HasCleanUp) return;
    m_OnFlowActionTriggered.Clear();
    m_CustomMap.reset();
    // Set before the calls below, so a clean-up triggered again from one of them returns at once.
    m_HasCleanUp = true;

    // A grid that never became ready must not call back into a cleaned-up stage.
    if (GridLoader* loader = RacingServices::Get<GridLoader>())
        loader->OnGridReady().Remove({this, &Stage::OnGridReady});

    // The grid objects go before the services are cleaned up and removed, so they can still reach
    // them while being destroyed.
    if (GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>())
        gridObjects->DestroyAllRegisteredObjects();

    GridItemLoader::UnRegisterAsMainStage(this);

    if (complete) {
        if (StageServicesHandler* handler = m_StageServicesHandler.get()) {
            handler->CleanUpServices();
            handler->RemoveServices();
        }
    }

    RacingServices::RemoveIfHolds(typeid(Stage), static_cast<const void*>(this));
    // Each pointer is cast to the interface it was published under, because with several bases an
    // interface's address can differ from the stage's own. Comparing addresses leaves an entry
    // alone if another stage has replaced it by now.
    RacingServices::RemoveIfHolds(typeid(Grids::IGridStage), static_cast<const Grids::IGridStage*>(this));
    RacingServices::RemoveIfHolds(typeid(IModeStage), static_cast<const IModeStage*>(this));
    RacingServices::RemoveIfHolds(typeid(IVehicleRoad), static_cast<const IVehicleRoad*>(m_VehicleRoad.get()));
    RacingServices::RemoveIfHolds(typeid(IVehicleTrackFollowing),
                                  static_cast<const IVehicleTrackFollowing*>(m_VehicleTrackFollowing.get()));
    RacingServices::RemoveIfHolds(typeid(IVehicleLapTrack),
                                  static_cast<const IVehicleLapTrack*>(m_VehicleLapTrack.get()));

    if (m_GameContextPropertiesInstance) {
        // Done last, as the grid objects were given this instance in InitializeGridObject.
        Engine::Object::DestroyImmediate(m_GameContextPropertiesInstance.get());
        m_GameContextPropertiesInstance.reset();
    }
}

}  // namespace Tamsel::Racing
