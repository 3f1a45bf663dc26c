/*
 * Brings the cars and the track to the point where the race can start, and takes them down again.
 * InitializeView seats cars handed over in the parameters and queues asset handles for the others;
 * these pass through loading, instantiation and the transfer of each handle to its car.
 * StartWhenMechanicsReady then joins that path with the grid loader's mechanics event, and
 * StartRacingMode runs once. Progress is held in two counters and a few flags, so callbacks may
 * arrive late or immediately. A failure of player one's car sets m_PlayerOneMissing, which the
 * later view steps check. Cleanup detaches the listeners before it unloads what the view still
 * holds.
 */
#include "game/stage/RaceSceneView.h"

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/VOController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/TerrainComponent.h"
#include "game/grid/files/GridLoader.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/mode/RaceFtuxContext.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_FIELD(Template, "Tamsel.Racing.RaceSceneView", "m_FtuxContextAsset");

namespace {

using ePlayerID = GameEnums::ePlayerID;
using Assets::AssetHandlePtr;

constexpr std::string_view kAssetsLogTag = "Assets";
constexpr std::string_view kRaceSceneLogTag = "RaceSceneView";
/// The first challenge race: its onboarding starts the countdown itself.
constexpr int kFirstChallengeRaceMainStep = 50;

// The seats are queued in this order, so when two of them lead to the same asset handle the
// earlier seat keeps it and the later player is dropped.
constexpr ePlayerID kOtherSeats[] = {ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR,
                                     ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};

template <typename T>
const T* Find(const ParameterDictionary& parameters, std::string_view key) {
    // Null means either that the key is absent or that its value has another type: any_cast needs
    // the exact stored type. The result points into the parameters and lives no longer than they
    // do.
    const auto it = parameters.find(std::string(key));
    return it == parameters.end() ? nullptr : std::any_cast<T>(&it->second);
}

GameStatus* Status() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

std::string SeatName(ePlayerID id) { return Engine::EnumToString(id); }

VehicleManager* SceneVehicles() { return RacingServices::Get<VehicleManager>(); }
GridLoader* Loader() { return RacingServices::Get<GridLoader>(); }

}  // namespace

RaceSceneView::RaceSceneView() : m_VehicleHandles(std::make_unique<Assets::AssetHandleCollection>()) {}

// The handles' events hold a pointer to this view, and a handle can outlive it through other
// owners, so the listeners go before the members do.
RaceSceneView::~RaceSceneView() { StopListeningToHandles(); }

void RaceSceneView::DescribeFields(Engine::FieldTable<RaceSceneView>& fields) {
    fields.Field("m_FtuxContextAsset", &RaceSceneView::m_FtuxContextAsset);
}

RacingModeContext* RaceSceneView::GetRacingModeContext() const {
    // The cached reference is first set in OnViewLoaded. Earlier calls, such as those from
    // InitializeView, and calls after Cleanup ask the wrapper service instead.
    if (RacingModeContext* context = m_RacingModeContext.get()) return context;
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
}

// --- Loading ---------------------------------------------------------------------------

void RaceSceneView::InitializeView(const ParameterDictionary& parameters) {
    UseRacingMeshLevels();
    GameSceneView::InitializeView(parameters);
    if (RacingModeContext* context = GetRacingModeContext()) context->ProcessFlowParameters(parameters);

    const VehicleManager* vehicles = SceneVehicles();
    // Cars or handles left from an earlier race would mix with the new ones in the counters and
    // the seat map, so they are released before anything is queued.
    if (m_VehicleHandles->Count() > 0 || (vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 0)) {
        Detamsel::LogWarning(kAssetsLogTag, NON_CLEANED_UP_STATE_WARNING_MSG);
        ReleaseVehicles();
    }

    // The mechanics may have finished before this view began. Then no event is awaited and the
    // handling runs at once; a missing loader counts as finished.
    if (GridLoader* loader = Loader(); loader == nullptr || loader->AllMechanicsInitialized()) {
        OnAllMechanicsInitialized();
    } else {
        loader->OnMechanicsInitialized().Add({this, &RaceSceneView::OnMechanicsInitialized});
        m_ListensToMechanics = true;
    }

    const GameStatus* status = Status();
    const bool multiplayer = status != nullptr && status->IsMultiplayer();
    bool queued = false;

    auto* const* playerOne = Find<GridObject*>(parameters, RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT);
    // Both levels are tested: the parameter may be absent, or present with a null car. Either way
    // the player's definition is tried next.
    if (playerOne != nullptr && *playerOne != nullptr) {
        SetupVehicle(*playerOne, ePlayerID::PLAYER_ONE);
    } else if (status != nullptr && status->HasVehicleDefinition(ePlayerID::PLAYER_ONE)) {
        queued = true;
        if (!QueueVehicle(ePlayerID::PLAYER_ONE)) m_PlayerOneMissing = true;
    } else {
        // An empty race (a scene opened without participants) runs its track alone.
        Detamsel::LogWarning(kRaceSceneLogTag, "The race has no car for PLAYER_ONE; the track runs without cars");
    }

    auto* const* playerTwo = Find<GridObject*>(parameters, RaceSceneParameters::PLAYER_TWO_LOADED_VEHICLE_GRID_OBJECT);
    const auto* aiCars = Find<AICarGridObjectMap>(parameters, RaceSceneParameters::AI_CAR_GRID_OBJECTS);
    if (playerTwo != nullptr && *playerTwo != nullptr) {
        SetupVehicle(*playerTwo, ePlayerID::PLAYER_TWO);
    } else if (aiCars != nullptr) {
        // Cars in the map are seated under their own ids, and null entries are skipped without
        // dropping the player.
        for (const auto& [id, car] : *aiCars)
            if (car != nullptr) SetupVehicle(car, id);
    } else if (multiplayer) {
        // QueueVehicle stands on the left of the || so that it runs even when queued is already
        // true; the other way round, a queued first car would keep this one from being loaded. The
        // same holds in the loop below.
        queued = QueueVehicle(ePlayerID::PLAYER_TWO) || queued;
        StartLoadingVehicles();
        return;
    }

    // The remaining seats are loaded from the game status just when no AI map was passed. Even an
    // empty map counts as the full list of opponents.
    if (!multiplayer && aiCars == nullptr && status != nullptr)
        for (ePlayerID id : kOtherSeats)
            if (status->HasPlayer(id)) queued = QueueVehicle(id) || queued;

    // With every car handed over there is no asset to wait for, so the loading and instantiation
    // steps are skipped.
    if (!queued && m_VehicleHandles->Count() == 0) {
        StartWhenMechanicsReady();
        return;
    }
    StartLoadingVehicles();
}

// Turns the player's car definition into an asset handle and records whose it is. Each failure
// drops the player before returning false, so the caller has no clean-up to do.
bool RaceSceneView::QueueVehicle(ePlayerID playerId) {
    const GameStatus* status = Status();
    const GameStatus::PlayerDataPtr player = status != nullptr ? status->GetPlayerData(playerId) : nullptr;
    const auto& definition = player != nullptr ? player->VehicleDefinition() : nullptr;
    if (definition == nullptr) {
        DropPlayer(playerId, "it has no car to load");
        return false;
    }
    AssetHandlePtr handle = AssetLoaderExtension::Load(this, definition->ID());
    if (handle == nullptr) {
        DropPlayer(playerId, std::string("its car ").append(definition->ID()).append(" is no asset"));
        return false;
    }
    if (m_VehicleHandles->Contains(handle)) {
        // Two racers of one car share nothing: the register keeps one car per item id.
        DropPlayer(playerId, std::string("its car ").append(definition->ID()).append(" is already queued"));
        return false;
    }
    // The seat is recorded and Disposed is listened to before the handle joins the collection, and
    // Load comes later still, so a failed load can be traced to its player.
    m_VehiclePlayerData.insert_or_assign(handle.get(), playerId);
    handle->Disposed.Add({this, &RaceSceneView::OnVehicleHandleDisposed});
    m_VehicleHandles->Add(handle);
    return true;
}

void RaceSceneView::StartLoadingVehicles() {
    // The listener is added before Load, so a completion raised during that call is not missed.
    // The direct check afterwards covers a collection that is already loaded;
    // m_InstantiationStarted keeps the two routes from both going on.
    m_VehicleHandles->AllLoaded.Add({this, &RaceSceneView::OnAllVehiclesLoaded});
    m_VehicleHandles->Load();
    CheckAllVehiclesLoaded();
}

void RaceSceneView::OnAllVehiclesLoaded(Assets::AssetHandleCollection& collection) {
    if (&collection != m_VehicleHandles.get()) return;
    CheckAllVehiclesLoaded();
}

void RaceSceneView::OnVehicleHandleDisposed(Assets::IAssetHandle<>& handle) {
    // Disposal counts as a failed load just until instantiation starts. From then on
    // OnVehicleInstantiated accounts for each car, and dropping one here as well would handle it
    // twice.
    if (m_InstantiationStarted) return;
    for (const AssetHandlePtr& member : m_VehicleHandles->handles())
        if (member.get() == &handle) {
            // DropVehicle removes the handle from the collection being walked. The copy keeps the
            // handle valid through that call, and the loop ends at once because its list has
            // changed.
            const AssetHandlePtr kept = member;
            DropVehicle(kept, "its car asset failed to load");
            break;
        }
    // The failed asset may have been the last one awaited, so the remaining cars are checked now.
    CheckAllVehiclesLoaded();
}

void RaceSceneView::CheckAllVehiclesLoaded() {
    if (m_InstantiationStarted || !m_VehicleHandles->IsLoaded()) return;
    // Set before any instantiation is requested, so a nested or repeated call returns at the top.
    m_InstantiationStarted = true;
    m_VehicleHandles->AllLoaded.Remove({this, &RaceSceneView::OnAllVehiclesLoaded});
    m_VehiclesInstantiated = 0;
    // A copy of the list, because a callback that comes back at once may drop its car and change
    // the collection during the loop below. The total is fixed here for the same reason: the first
    // of 3 results must be compared with 3, not with the number requested so far.
    const std::vector<AssetHandlePtr> handles = m_VehicleHandles->handles();
    m_VehiclesToInstantiate = static_cast<int>(handles.size());
    // No callback will come for an empty list, so the next step is called directly; with 0 of 0
    // outstanding it goes straight on to the start.
    if (handles.empty()) {
        CheckAllVehiclesInstantiated();
        return;
    }
    for (const AssetHandlePtr& handle : handles) {
        // The callback can come after the view is gone. It goes through the Ref and does nothing
        // when that yields null.
        const Engine::Ref<RaceSceneView> self(this);
        AssetLoaderExtension::InstantiateAssetAsync(
            this, handle, [self, handle](Engine::GameObject* node, const AssetLoaderExtension::HandlePtr&) {
                if (RaceSceneView* view = self.get()) view->OnVehicleInstantiated(node, handle);
            });
    }
}

// Counts one result, good or bad, then seats the car or drops its player. The count must rise on
// failure too, or the race would wait for a car that never comes.
void RaceSceneView::OnVehicleInstantiated(Engine::GameObject* node, const AssetHandlePtr& handle) {
    // Results beyond the expected number are ignored: with 3 asked for and 3 counted, another one
    // changes nothing.
    if (m_VehiclesInstantiated >= m_VehiclesToInstantiate) return;
    ++m_VehiclesInstantiated;
    GridObject* gridObject = node != nullptr ? node->GetComponent<GridObject>() : nullptr;
    VehicleComponent* car = node != nullptr ? node->GetComponent<VehicleComponent>() : nullptr;
    if (gridObject == nullptr || car == nullptr) {
        if (node != nullptr) Engine::Object::Destroy(node);
        DropVehicle(handle, node == nullptr ? "its car did not instantiate" : "its car has no grid object");
    } else {
        const auto seat = m_VehiclePlayerData.find(handle.get());
        bool human = false;
        if (seat != m_VehiclePlayerData.end()) {
            SetupVehicle(gridObject, seat->second);
        } else if (VehicleManager* vehicles = SceneVehicles()) {
            vehicles->RegisterVehicle(gridObject, car, human);
        }
        // Remembered by handle so that CheckAllVehiclesInstantiated can give each asset to the car
        // made from it.
        m_InstantiatedVehicles.insert_or_assign(handle.get(), Engine::Ref<GridObject>(gridObject));
    }
    CheckAllVehiclesInstantiated();
}

void RaceSceneView::CheckAllVehiclesInstantiated() {
    // With 2 of 3 results in, nothing happens yet; the third one passes this test and finishes the
    // loading.
    if (m_VehiclesInstantiated < m_VehiclesToInstantiate) return;
    // Each car owns its asset from now on (a car the register replaced gave its own back when destroyed).
    const std::vector<AssetHandlePtr> handles = m_VehicleHandles->handles();
    for (AssetHandlePtr handle : handles) {
        const auto found = m_InstantiatedVehicles.find(handle.get());
        GridObject* gridObject = found != m_InstantiatedVehicles.end() ? found->second.get() : nullptr;
        // A handle whose car no longer exists stays in the collection, where ReleaseVehicles will
        // unload it.
        if (gridObject == nullptr) continue;
        // The view lets go of the handle before the car takes it. Left in the collection, the
        // asset would also be unloaded by ReleaseVehicles, and a later disposal would still be
        // reported to this view.
        handle->Disposed.Remove({this, &RaceSceneView::OnVehicleHandleDisposed});
        m_VehicleHandles->Remove(handle);
        gridObject->TransferAssetHandlerReference(handle);
    }
    m_InstantiatedVehicles.clear();
    StartWhenMechanicsReady();
}

// Takes a car out of the loading: first its player, looked up by handle, then the listener, the
// collection entry and the asset. The handle is read again after its removal, so callers must pass
// one that does not refer into the collection's own list.
void RaceSceneView::DropVehicle(const AssetHandlePtr& handle, std::string_view why) {
    const auto seat = m_VehiclePlayerData.find(handle.get());
    if (seat != m_VehiclePlayerData.end()) {
        DropPlayer(seat->second, why);
        m_VehiclePlayerData.erase(seat);
    }
    // Detached before the unload below, so that the disposal it may cause does not come back as
    // another failure.
    handle->Disposed.Remove({this, &RaceSceneView::OnVehicleHandleDisposed});
    m_VehicleHandles->Remove(handle);
    AssetHandlePtr unloaded = handle;
    if (!unloaded->IsDisposed()) AssetLoaderExtension::Unload(this, unloaded);
}

// Removes the player from the game status and the race statistics. Player one is also flagged,
// which StartRacingMode, OnViewLoaded and OnViewOpened read to give up the race.
void RaceSceneView::DropPlayer(ePlayerID playerId, std::string_view why) {
    Detamsel::LogError(kAssetsLogTag,
                       std::string("The racer ").append(SeatName(playerId)).append(" leaves the race: ").append(why));
    if (playerId == ePlayerID::PLAYER_ONE) m_PlayerOneMissing = true;
    if (GameStatus* status = Status()) status->RemovePlayerData(playerId);
    if (RacingModeContext* context = GetRacingModeContext()) context->RemoveRaceStatsHandler(playerId);
}

// A null car is ignored silently, while one without a vehicle component is logged. Neither case
// drops the player.
void RaceSceneView::SetupVehicle(GridObject* gridObject, ePlayerID playerId) {
    if (gridObject == nullptr) return;
    auto* car = gridObject->GetComponent<VehicleComponent>();
    if (car == nullptr) {
        Detamsel::LogError(kRaceSceneLogTag, "The car handed over for " + SeatName(playerId) + " has no vehicle");
        return;
    }
    JoinAsPlayer(gridObject, car, playerId);
}

// --- Starting the race ---------------------------------------------------------------------

void RaceSceneView::StartWhenMechanicsReady() {
    GridLoader* loader = Loader();
    // The cars can be ready before or after the mechanics. If the mechanics are done, or there is
    // no loader, the race starts now; otherwise their event starts it.
    if (loader == nullptr || loader->AllMechanicsInitialized()) {
        StartRacingMode();
        return;
    }
    // Keeps a second call from adding the same listener twice.
    if (m_ListensToMechanicsForStart) return;
    loader->OnMechanicsInitialized().Add({this, &RaceSceneView::OnMechanicsInitializedForStart});
    m_ListensToMechanicsForStart = true;
}

void RaceSceneView::OnMechanicsInitialized() {
    // The listener removes itself first, so the path handling runs once for this subscription.
    if (GridLoader* loader = Loader())
        loader->OnMechanicsInitialized().Remove({this, &RaceSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = false;
    OnAllMechanicsInitialized();
}

void RaceSceneView::OnMechanicsInitializedForStart() { StartRacingMode(); }

// Virtual so that a derived view can prepare the race before validation, as the race challenge
// does with its lap override.
void RaceSceneView::OnAllMechanicsInitialized() {
    if (RacingModeContext* context = GetRacingModeContext()) context->UpdateRaceValidation(true);
}

void RaceSceneView::StartRacingMode() {
    if (GridLoader* loader = Loader(); m_ListensToMechanicsForStart && loader != nullptr)
        loader->OnMechanicsInitialized().Remove({this, &RaceSceneView::OnMechanicsInitializedForStart});
    m_ListensToMechanicsForStart = false;
    // Guards against a second start, since both the direct route and the mechanics event lead
    // here.
    if (m_RacingModeStarted) return;
    m_RacingModeStarted = true;
    if (m_PlayerOneMissing) {
        // No race without player one: the loading ends and the view goes home once it is open.
        StopLoading();
        return;
    }
    // The race is set up before StopLoading lets the flow continue. Services that are absent are
    // skipped, and destroyed cars in the register are passed over.
    if (RacingModeContext* context = GetRacingModeContext()) context->CreateCameraControllers();
    if (auto* effects = RacingServices::Get<VFXHandler>()) effects->SetToRacingMode();
    if (const VehicleManager* vehicles = SceneVehicles())
        for (const auto& vehicle : vehicles->Vehicles())
            if (VehicleComponent* car = vehicle.get()) car->GetVehicleLapDetector().Initialize();
    StopLoading();
    TurnOffHiddenProps();
}

// --- Loaded and opened ----------------------------------------------------------------------

void RaceSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    GameSceneView::OnViewLoaded(parameters);
    if (m_PlayerOneMissing) return;
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    // Cached from here on; Cleanup clears it again.
    m_RacingModeContext = wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
    if (RacingModeContext* context = m_RacingModeContext.get()) {
        if (!context->TrySetState(eRacingModeStateID::INITIALIZE))
            Detamsel::LogWarning(kRaceSceneLogTag, "The race has no INITIALIZE state; it keeps its state");
        const auto* ftux = RacingServices::Get<IFtuxProgress>();
        // For this onboarding step the countdown is told not to start on its own. The cast gives
        // null when there is no such state, and nothing is changed then.
        if (ftux != nullptr && ftux->CurrentMainFtuxStepNumber() == kFirstChallengeRaceMainStep)
            if (auto* countdown =
                    dynamic_cast<RacingModeCountdownState*>(context->GetState(eRacingModeStateID::COUNTDOWN)))
                countdown->SetStartCountdownOnInit(false);
    }
    VOController::PerRacingModeSessionFlags::ResetFlags();
    // Only created and initialised here; OnViewOpened starts it once the view is open.
    CreateFtuxContext(parameters);
    PlayThemeMusicRace();
    m_RaceTelemetry = std::make_unique<RaceTelemetry>(this);
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) {
        race->ResetValues();
        race->InitialControl = RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode::SINGLEPLAYER);
    }
}

void RaceSceneView::OnViewOpened() {
    GameSceneView::OnViewOpened();
    if (m_PlayerOneMissing) {
        const Engine::Ref<RaceSceneView> self(this);
        // The way home is taken one frame after opening, by which time the view may be gone or
        // have no stage, so both are checked again.
        Tamsel::Utilities::DelayCall::ByOneFrame([self] {
            RaceSceneView* view = self.get();
            if (view == nullptr || view->GetStage() == nullptr) return;
            view->GetStage()->TriggerFlowAction(std::string(NO_PLAYER_ONE_FLOW_ACTION), {}, false);
        });
        return;
    }
    if (RaceFtuxContext* ftux = m_FtuxContext.get()) ftux->StartContext();
}

void RaceSceneView::GainFocus(const ParameterDictionary& parameters) {
    GameSceneView::GainFocus(parameters);
    // Back from a popup or another view over the race: the HUD's fade overlay clears over its fade time.
    if (const RacingModeContext* context = GetRacingModeContext())
        if (RaceModeUI* hud = context->GetRaceModeUI()) hud->FadeOut(false);
}

void RaceSceneView::PlayThemeMusicRace() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    // The game's audio manager is made on first use: the race's music may be the first to ask for it.
    if (race == nullptr || race->ValidRacePath() == nullptr || RXAudioManager::Instance() == nullptr) return;
    // One matching piece decides the music for the whole path. The search is case-sensitive and
    // finds the part anywhere in the id.
    for (const std::string& itemId : race->ValidRacePathItemIDs())
        if (itemId.find(LUMADASH_ITEM_ID_PART) != std::string::npos) {
            RXAudioManager::Instance()->PlayLumadashRaceMusic();
            return;
        }
    RXAudioManager::Instance()->PlayRaceMusic();
}

// --- Props ----------------------------------------------------------------------------------

void RaceSceneView::TurnOffHiddenProps() {
    const auto* objects = RacingServices::Get<GridObjectManager>();
    if (objects == nullptr) return;
    // Works through the snapping grid objects and switches off a renderer just when it has the tag
    // and its own position lies on solid terrain. The tag is tested first, which spares the grid
    // lookup for the others.
    const std::vector<Engine::Ref<GridObject>> snapping = objects->SnappingGridObjects();
    for (const auto& entry : snapping) {
        const GridObject* gridObject = entry.get();
        if (gridObject == nullptr) continue;
        for (Engine::Renderer* renderer : gridObject->GetComponentsInChildren<Engine::Renderer>(true))
            if (renderer->gameObject()->CompareTag(HIDDEN_BY_SOLID_TERRAIN_TAG) &&
                HasSolidTerrain(renderer->transform()->position()))
                renderer->setEnabled(false);
    }
}

// Answers false when there is no grid, no object at the position or no terrain on it, so props
// there stay visible. A prop over a liquid stays visible too.
bool RaceSceneView::HasSolidTerrain(Engine::Vector3 position) {
    const auto* grid = RacingServices::Get<GridHandler>();
    const GridObject* gridObject = grid != nullptr ? grid->GetGridObjectAtWorldPosition(position) : nullptr;
    const auto* terrain = gridObject != nullptr ? gridObject->GetComponent<TerrainComponent>() : nullptr;
    return terrain != nullptr && terrain->TerrainType() != TerrainComponent::eTerrainType::NONE &&
           !TerrainComponent::IsLiquidTerrain(terrain->TerrainType());
}

// --- Releasing ------------------------------------------------------------------------------

void RaceSceneView::ReleaseVehicles() {
    // The cars go first, while the assets they were made from are still loaded.
    if (VehicleManager* vehicles = SceneVehicles()) vehicles->DestroyAllVehicles();
    // Unloading can dispose handles. If loading were still under way, a listener left in place
    // would take that for a failed load and remove players from the game status.
    StopListeningToHandles();
    UnloadVehicleAssets(*m_VehicleHandles);
    m_VehiclePlayerData.clear();
    m_InstantiatedVehicles.clear();
    // The flag and both counters return to their initial values, so that InitializeView can queue
    // and count a new set of cars.
    m_InstantiationStarted = false;
    m_VehiclesInstantiated = m_VehiclesToInstantiate = 0;
}

void RaceSceneView::StopListeningToHandles() {
    if (!m_VehicleHandles) return;
    m_VehicleHandles->AllLoaded.Remove({this, &RaceSceneView::OnAllVehiclesLoaded});
    for (const AssetHandlePtr& handle : m_VehicleHandles->handles())
        handle->Disposed.Remove({this, &RaceSceneView::OnVehicleHandleDisposed});
}

void RaceSceneView::Cleanup() {
    GameSceneView::Cleanup();
    m_RacingModeContext = nullptr;
    if (GridLoader* loader = Loader()) {
        // Both listeners are removed whatever the flags say, so a late mechanics event cannot
        // start a race in a view that has been cleaned up.
        loader->OnMechanicsInitialized().Remove({this, &RaceSceneView::OnMechanicsInitialized});
        loader->OnMechanicsInitialized().Remove({this, &RaceSceneView::OnMechanicsInitializedForStart});
    }
    m_ListensToMechanics = m_ListensToMechanicsForStart = false;
    ReleaseVehicles();
    ReleaseFtuxContext();
}

// --- Onboarding -----------------------------------------------------------------------------

void RaceSceneView::CreateFtuxContext(const ParameterDictionary& parameters) {
    // Does nothing when no template is set or an onboarding already exists, so a repeated load
    // does not make a second one.
    if (m_FtuxContextAsset.empty() || m_FtuxContext) return;
    const Engine::GameObject* source = Engine::Content::LoadTemplate(m_FtuxContextAsset);
    auto* templateContext = source != nullptr ? source->GetComponent<RaceFtuxContext>() : nullptr;
    if (templateContext == nullptr) {
        Detamsel::LogError(kRaceSceneLogTag, std::string("The race onboarding template ")
                                                 .append(m_FtuxContextAsset)
                                                 .append(" has no onboarding context; the race runs without it"));
        return;
    }
    // Made as a child of the view. The parameters are passed on just when the instance really
    // carries the component.
    Engine::GameObject* instance = Engine::Instantiate(source, transform());
    m_FtuxContext = instance->GetComponent<RaceFtuxContext>();
    if (RaceFtuxContext* ftux = m_FtuxContext.get()) ftux->Initialize(parameters);
}

void RaceSceneView::ReleaseFtuxContext() {
    RaceFtuxContext* ftux = m_FtuxContext.get();
    // The member is cleared first, so FtuxContext() already returns null while the onboarding
    // cleans up. Its own Cleanup must run before its node is destroyed.
    m_FtuxContext = nullptr;
    if (ftux == nullptr) return;
    ftux->Cleanup();
    Engine::Object::Destroy(ftux->gameObject());
}

}  // namespace Tamsel::Racing
