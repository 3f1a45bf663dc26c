/*
 * Brings the cars of an endless run into the scene and then starts the mode, as a chain of
 * asynchronous steps. InitializeView either takes a car handed over in the parameters or loads car
 * and truck, instantiates both and passes their assets to them; both routes meet in
 * StartWhenMechanicsReady. Callbacks can come late or twice, so flags and counters decide whether
 * a step still applies. FailLoading sets m_LoadFailed, which stops the later steps and sends the
 * view to the main menu. ReleaseVehicles undoes the loading, both at clean-up and when an earlier
 * scene left cars behind.
 */
#include "game/stage/EndlessRunnerSceneView.h"

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/audio/RXAudioManager.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/files/GridLoader.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

using ePlayerID = GameEnums::ePlayerID;
using Assets::AssetHandlePtr;

constexpr std::string_view kAssetsLogTag = "Assets";
constexpr std::string_view kLogTag = "EndlessRunnerSceneView";

// These lookups are made at each use and can return null, so callers test the result each time.
GameStatus* Status() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }
VehicleManager* SceneVehicles() { return RacingServices::Get<VehicleManager>(); }
GridLoader* Loader() { return RacingServices::Get<GridLoader>(); }

}  // namespace

EndlessRunnerSceneView::EndlessRunnerSceneView()
    : m_VehicleHandles(std::make_unique<Assets::AssetHandleCollection>()) {}

// The grid loader and the asset handles can outlive the view, so its handlers must come off them
// here.
EndlessRunnerSceneView::~EndlessRunnerSceneView() { StopListening(); }

void EndlessRunnerSceneView::DescribeFields(Engine::FieldTable<EndlessRunnerSceneView>&) {}

// The stored reference is set when the mode starts. While it is empty the scene's wrapper is asked
// instead, so a non-null result does not prove that the mode has started; IsModeStarted tells
// that.
EndlessRunnerContext* EndlessRunnerSceneView::EndlessRunnerModeContext() const {
    if (EndlessRunnerContext* context = m_EndlessRunnerModeContext.get()) return context;
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<EndlessRunnerContext>() : nullptr;
}

// --- Loading ---------------------------------------------------------------------------

void EndlessRunnerSceneView::InitializeView(const ParameterDictionary& parameters) {
    UseRacingMeshLevels();
    GameSceneView::InitializeView(parameters);

    const VehicleManager* vehicles = SceneVehicles();
    // Leftovers can sit in this view's own handles or in the scene's vehicle manager, so both are
    // checked. ReleaseVehicles also resets the counters, which lets the load below start from
    // zero.
    if (m_VehicleHandles->Count() > 0 || (vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 0)) {
        Detamsel::LogWarning(kAssetsLogTag, NON_CLEANED_UP_STATE_WARNING_MSG);
        ReleaseVehicles();
    }

    const auto handed = parameters.find(std::string(RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT));
    // The pointer form of any_cast returns null on a type mismatch where the reference form would
    // throw. A missing key, a value of another type and a null car thus all lead to LoadVehicles.
    GridObject* const* handedCar = handed != parameters.end() ? std::any_cast<GridObject*>(&handed->second) : nullptr;
    if (handedCar != nullptr && *handedCar != nullptr) {
        // Car selection loaded the car: no truck chases it through the intro.
        SetupVehicle(*handedCar, ePlayerID::PLAYER_ONE);
        // If SetupVehicle found no vehicle on the car, m_LoadFailed is already set and
        // StartEndlessRunnerMode returns without starting.
        StartWhenMechanicsReady();
        return;
    }
    LoadVehicles();
}

void EndlessRunnerSceneView::LoadVehicles() {
    const GameStatus* status = Status();
    const GameStatus::PlayerDataPtr player = status != nullptr ? status->GetPlayerData(ePlayerID::PLAYER_ONE) : nullptr;
    const auto& definition = player != nullptr ? player->VehicleDefinition() : nullptr;
    if (definition == nullptr) {
        FailLoading("player one has no car to load");
        return;
    }
    AssetHandlePtr car = AssetLoaderExtension::Load(this, definition->ID());
    AssetHandlePtr truck = AssetLoaderExtension::Load(this, TRUN_DAX_ID);
    // It takes both or neither. The one handle that was obtained is unloaded here because it is
    // not yet in m_VehicleHandles, where ReleaseVehicles would find it.
    if (car == nullptr || truck == nullptr) {
        if (car != nullptr) AssetLoaderExtension::Unload(this, car);
        if (truck != nullptr) AssetLoaderExtension::Unload(this, truck);
        FailLoading(car == nullptr ? "player one's car " + definition->ID() + " is no asset"
                                   : std::string("the truck ").append(TRUN_DAX_ID).append(" is no asset"));
        return;
    }
    // Only the car is entered. Later steps recognise the truck by its handle being absent from
    // this map.
    m_VehiclePlayerData.insert_or_assign(car.get(), ePlayerID::PLAYER_ONE);
    for (const AssetHandlePtr& handle : {car, truck}) {
        // Subscribed before Load(), so that a handle disposed during the load is heard.
        handle->Disposed.Add({this, &EndlessRunnerSceneView::OnVehicleHandleDisposed});
        m_VehicleHandles->Add(handle);
    }
    m_VehicleHandles->AllLoaded.Add({this, &EndlessRunnerSceneView::OnAllVehiclesLoaded});
    m_VehicleHandles->Load();
    // Covers assets that are already in when Load() returns. m_InstantiationStarted keeps this
    // call and the AllLoaded event from instantiating the cars twice.
    CheckAllVehiclesLoaded();
}

void EndlessRunnerSceneView::OnAllVehiclesLoaded(Assets::AssetHandleCollection& collection) {
    if (&collection == m_VehicleHandles.get()) CheckAllVehiclesLoaded();
}

void EndlessRunnerSceneView::OnVehicleHandleDisposed(Assets::IAssetHandle<>& handle) {
    // A handle disposed before instantiation begins means its asset could not be loaded.
    // Afterwards disposal is no loading failure and is ignored.
    if (m_InstantiationStarted || m_LoadFailed) return;
    const bool isCar = m_VehiclePlayerData.contains(&handle);
    FailLoading(isCar ? "player one's car failed to load" : "the truck failed to load");
}

void EndlessRunnerSceneView::CheckAllVehiclesLoaded() {
    if (m_InstantiationStarted || m_LoadFailed || !m_VehicleHandles->IsLoaded()) return;
    m_InstantiationStarted = true;
    m_VehicleHandles->AllLoaded.Remove({this, &EndlessRunnerSceneView::OnAllVehiclesLoaded});
    const std::vector<AssetHandlePtr> handles = m_VehicleHandles->handles();
    m_InstantiatedVehicles = 0;
    // Both counters are set before the loop, so a callback that arrives at once is already
    // compared with the full number.
    m_VehiclesToInstantiate = static_cast<int>(handles.size());
    for (const AssetHandlePtr& handle : handles) {
        // The callback may come after the view is gone, so it holds an engine reference that then
        // gives null, not a bare this.
        const Engine::Ref<EndlessRunnerSceneView> self(this);
        AssetLoaderExtension::InstantiateAssetAsync(
            this, handle, [self, handle](Engine::GameObject* node, const AssetLoaderExtension::HandlePtr&) {
                if (EndlessRunnerSceneView* view = self.get()) view->OnVehicleInstantiated(node, handle);
            });
    }
}

void EndlessRunnerSceneView::OnVehicleInstantiated(Engine::GameObject* node, const AssetHandlePtr& handle) {
    // Turns away results that no longer count. After ReleaseVehicles both counters are 0, and 0 >=
    // 0 ends the call here; after a failed load the new object is destroyed, since the run will
    // not use it.
    if (m_InstantiatedVehicles >= m_VehiclesToInstantiate || m_LoadFailed) {
        if (node != nullptr && m_LoadFailed) Engine::Object::Destroy(node);
        return;
    }
    ++m_InstantiatedVehicles;
    GridObject* gridObject = node != nullptr ? node->GetComponent<GridObject>() : nullptr;
    VehicleComponent* vehicle = node != nullptr ? node->GetComponent<VehicleComponent>() : nullptr;
    const auto seat = m_VehiclePlayerData.find(handle.get());
    if (gridObject == nullptr || vehicle == nullptr) {
        if (node != nullptr) Engine::Object::Destroy(node);
        FailLoading(std::string(seat != m_VehiclePlayerData.end() ? "player one's car" : "the truck") +
                    (node == nullptr ? " did not instantiate" : " has no grid object or vehicle"));
        return;
    }
    if (seat != m_VehiclePlayerData.end()) {
        SetupVehicle(gridObject, seat->second);
    } else if (VehicleManager* vehicles = SceneVehicles()) {
        // The truck is registered with the manager but joins as nobody's player.
        vehicles->RegisterVehicle(gridObject, vehicle, false);
    }
    m_InstancesByHandle.insert_or_assign(handle.get(), Engine::Ref<GridObject>(gridObject));
    CheckAllVehiclesInstantiated();
}

void EndlessRunnerSceneView::CheckAllVehiclesInstantiated() {
    // With car and truck to come, the first result makes 1 of 2 and returns; the second goes on.
    if (m_InstantiatedVehicles < m_VehiclesToInstantiate) return;
    // Each car owns its asset from now on: for every registered car, last first, the handle of its item id.
    if (const VehicleManager* vehicles = SceneVehicles()) {
        const std::vector<Engine::Ref<VehicleComponent>> registered = vehicles->Vehicles();
        for (auto it = registered.rbegin(); it != registered.rend(); ++it) {
            const VehicleComponent* vehicle = it->get();
            auto* gridObject = vehicle != nullptr ? vehicle->GetComponent<GridObject>() : nullptr;
            if (gridObject == nullptr) continue;
            // The handle is copied so that it stays valid once Remove has dropped the collection's
            // own pointer. Since a matched handle leaves the collection, two cars with the same
            // item id would each get a different one.
            for (AssetHandlePtr handle : m_VehicleHandles->handles())
                if (handle->Key() == gridObject->ItemID()) {
                    // Must happen before the handle leaves the collection: StopListening walks
                    // only that collection and would never reach a handler left on this one.
                    handle->Disposed.Remove({this, &EndlessRunnerSceneView::OnVehicleHandleDisposed});
                    m_VehicleHandles->Remove(handle);
                    gridObject->TransferAssetHandlerReference(handle);
                    break;
                }
        }
    }
    m_InstancesByHandle.clear();
    StartWhenMechanicsReady();
}

// A null object is ignored, while an object without a VehicleComponent fails the whole load.
void EndlessRunnerSceneView::SetupVehicle(GridObject* gridObject, ePlayerID playerId) {
    if (gridObject == nullptr) return;
    auto* vehicle = gridObject->GetComponent<VehicleComponent>();
    if (vehicle == nullptr) {
        FailLoading("the car handed over for " + Engine::EnumToString(playerId) + " has no vehicle");
        return;
    }
    JoinAsPlayer(gridObject, vehicle, playerId);
}

// --- Starting the mode ------------------------------------------------------------------------

void EndlessRunnerSceneView::StartWhenMechanicsReady() {
    GridLoader* loader = Loader();
    // A scene without a grid loader has nothing to wait for and counts as ready. Otherwise the
    // view subscribes once, however often this is called.
    if (loader == nullptr || loader->AllMechanicsInitialized()) {
        StartEndlessRunnerMode();
        return;
    }
    if (m_ListensToMechanics) return;
    loader->OnMechanicsInitialized().Add({this, &EndlessRunnerSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = true;
}

void EndlessRunnerSceneView::OnMechanicsInitialized() { StartEndlessRunnerMode(); }

void EndlessRunnerSceneView::StartEndlessRunnerMode() {
    // Unsubscribes before the guard below, so the handler comes off even when the mode has already
    // started or the load has failed.
    if (GridLoader* loader = Loader(); m_ListensToMechanics && loader != nullptr)
        loader->OnMechanicsInitialized().Remove({this, &EndlessRunnerSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = false;
    if (m_ModeStarted || m_LoadFailed) return;
    m_ModeStarted = true;
    if (auto* effects = RacingServices::Get<VFXHandler>()) effects->SetToRacingMode();
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    m_EndlessRunnerModeContext = wrapper != nullptr ? wrapper->GetGameSceneContext<EndlessRunnerContext>() : nullptr;
    EndlessRunnerContext* context = m_EndlessRunnerModeContext.get();
    if (context == nullptr) {
        FailLoading("the scene has no endless runner context");
        return;
    }
    // The context gets the view before the state changes, so the view is in place when INITIALIZE
    // begins.
    context->SetEndlessRunnerSceneView(this);
    context->SetState(eEndlessRunnerModeID::INITIALIZE);
}

// --- Failing ---------------------------------------------------------------------------------

void EndlessRunnerSceneView::FailLoading(std::string_view why) {
    // Only the first failure is logged and acted on. If the car and then the truck fail, the log
    // names the car and the menu is asked for once.
    if (m_LoadFailed) return;
    m_LoadFailed = true;
    Detamsel::LogError(kAssetsLogTag, std::string("The endless run cannot start: ")
                                          .append(why)
                                          .append("; leaving for ")
                                          .append(LOAD_FAILED_FLOW_ACTION));
    // Handlers come off first, so that no pending load or mechanics event drives a run that has
    // been given up.
    StopListening();
    // The loading screen goes; the view leaves once it is open.
    StopLoading();
    // A view that is not open yet leaves from OnViewOpened instead, which finds m_LoadFailed set.
    if (m_IsOpened) LeaveForMainMenu();
}

void EndlessRunnerSceneView::LeaveForMainMenu() {
    const Engine::Ref<EndlessRunnerSceneView> self(this);
    Tamsel::Utilities::DelayCall::ByOneFrame([self] {
        EndlessRunnerSceneView* view = self.get();
        // A frame passes before this runs; by then the view may be destroyed or have lost its
        // stage, and there is nothing left to leave.
        if (view == nullptr || view->GetStage() == nullptr) return;
        view->GetStage()->TriggerFlowAction(std::string(LOAD_FAILED_FLOW_ACTION), {}, false);
    });
}

// --- Loaded and opened ----------------------------------------------------------------------

void EndlessRunnerSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    GameSceneView::OnViewLoaded(parameters);
    // A run about to leave for the menu does not start the race music.
    if (m_LoadFailed || RXAudioManager::IsInstanceNull()) return;
    RXAudioManager::Instance()->PlayRaceMusic();
}

void EndlessRunnerSceneView::OnViewOpened() {
    GameSceneView::OnViewOpened();
    m_IsOpened = true;
    if (m_LoadFailed) LeaveForMainMenu();
}

// --- Releasing ------------------------------------------------------------------------------

void EndlessRunnerSceneView::ReleaseVehicles() {
    // The order matters: the cars go while their assets are still loaded, and the handlers come
    // off before the unload, so that handles disposed by it are not taken for a failed load.
    if (VehicleManager* vehicles = SceneVehicles()) vehicles->DestroyAllVehicles();
    StopListening();
    UnloadVehicleAssets(*m_VehicleHandles);
    m_VehiclePlayerData.clear();
    m_InstancesByHandle.clear();
    m_InstantiationStarted = false;
    m_InstantiatedVehicles = m_VehiclesToInstantiate = 0;
}

// Called from the destructor, FailLoading and ReleaseVehicles, so it has to bear being run
// repeatedly. The flag is cleared even when the loader is already gone.
void EndlessRunnerSceneView::StopListening() {
    if (GridLoader* loader = Loader(); m_ListensToMechanics && loader != nullptr)
        loader->OnMechanicsInitialized().Remove({this, &EndlessRunnerSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = false;
    if (!m_VehicleHandles) return;
    m_VehicleHandles->AllLoaded.Remove({this, &EndlessRunnerSceneView::OnAllVehiclesLoaded});
    for (const AssetHandlePtr& handle : m_VehicleHandles->handles())
        handle->Disposed.Remove({this, &EndlessRunnerSceneView::OnVehicleHandleDisposed});
}

void EndlessRunnerSceneView::Cleanup() {
    GameSceneView::Cleanup();
    // Reads the stored reference directly, not the accessor with its fallback, so a context this
    // view never started is left alone.
    if (EndlessRunnerContext* context = m_EndlessRunnerModeContext.get()) {
        context->SetEndlessRunnerSceneView(nullptr);
        // The track's pieces are cleaned now, before the scene that holds them goes (the stage cleans up
        // at the frame's end).
        if (EndlessRunnerTrackSpawner* spawner = context->m_TrackSpawner.get()) spawner->CleanUp();
    }
    m_EndlessRunnerModeContext = nullptr;
    ReleaseVehicles();
}

}  // namespace Tamsel::Racing
