/*
 * Sets up, drives and takes down the services a scene plays with. Set-up puts each service in the
 * shared RacingServices registry and in m_Services, which keeps created services alive and follows
 * component ones by reference. Flow parameters belong between set-up and initialisation, because
 * the overrides find their targets in the registry and set them before they come up. The frame
 * drive and race validation look services up there on each call and pass over one that isn't
 * registered. Removal works from m_Services and m_InterfaceRegistrations, so a registration under
 * a further interface has to be recorded in the latter.
 */
#include "game/stage/StageServicesHandler.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/types/TypeName.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IValidRacePath.h"
#include "game/framework/vehicles/IPlayerVehicles.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/TerrainPool.h"
#include "game/grid/UndoRedoManager.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/TrackSharingManager.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/racing/AIManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/Stage.h"
#include "game/stage/initialization/LapforgeInitializer.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/props/TrackPropsManager.h"
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/IVehicleAIControllers.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kCategory = "RacingServices";
constexpr std::string_view kInitializing = "<color=cyan>Initializing Service: {0}</color>";
constexpr std::string_view kCleaningUp = "<color=magenta>Cleaning Up Service: {0}</color>";

// The typeid of the reference yields the concrete class, so the log names PuzzleVehicleManager
// although that service is registered under VehicleManager.
std::string ServiceTypeName(const IRacingService& service) { return Tamsel::SimpleTypeName(typeid(service)); }

}  // namespace

// --- ServiceEntry --------------------------------------------------------------------

StageServicesHandler::ServiceEntry::ServiceEntry(std::shared_ptr<IRacingService> owned, std::type_index key,
                                                 const void* registered)
    : m_Owned(std::move(owned)), m_Key(key), m_Registered(registered) {}

// Leaves m_Owned empty, which is how Service() tells the two kinds of entry apart; the entry
// doesn't keep the component alive.
StageServicesHandler::ServiceEntry::ServiceEntry(SerializedRacingService* component, std::type_index key,
                                                 const void* registered)
    : m_Component(component), m_Key(key), m_Registered(registered) {}

IRacingService* StageServicesHandler::ServiceEntry::Service() const {
    if (m_Owned) return m_Owned.get();
    return m_Component.get();
}

// --- Handler -------------------------------------------------------------------------

StageServicesHandler::StageServicesHandler() = default;
StageServicesHandler::~StageServicesHandler() = default;

void StageServicesHandler::SetupService(SerializedRacingService* service) {
    if (service == nullptr) return;
    const std::type_index key = RacingServices::SetUnderOwnType(service);
    // The pointer is read back from the registry rather than taken from service, so that
    // RemoveServices later compares exactly the address stored under this key.
    m_Services.emplace_back(service, key, RacingServices::Registered(key));
    for (const RacingServiceInterface& as : service->ServiceInterfaces()) {
        RacingServices::SetUnderInterface(service, as);
        m_InterfaceRegistrations.push_back(as);
    }
}

void StageServicesHandler::SetupServices() {
    RacingServices::Set<IRaceValidator>(this);
    if (SerializedRacingServiceList* list = m_SerializedServiceList.get()) {
        // A null entry in the list does no harm, as SetupService returns at once for it.
        for (const auto& service : list->SerializedServices()) SetupService(service.get());
    }
    // This step and SetupVehicleManager are virtual, so a subclass can swap in its own type
    // without changing the place of the service in the set-up order, which settles ties between
    // equal priorities.
    SetupRaceConfigurationManager();
    SetupService<CollisionManager>();
    SetupService<GridLoader>();
    // The cars reach their AI drivers through the manager's interface.
    const auto ai = SetupService<AIManager>();
    RacingServices::Set<IVehicleAIControllers>(ai);
    // Set alone leaves no trace in the handler. Without this record RemoveServices would take out
    // the AIManager entry but leave the interface entry behind.
    m_InterfaceRegistrations.push_back(RacingServiceInterface::Of<IVehicleAIControllers>(ai.get()));
    SetupTrackPropsManager();
    SetupService<StageScreenshotHandler>();
    SetupService<GridObjectReplacementHandler>();
    SetupService<FinishLineManager>();
    SetupService<TerrainPool>();
    SetupVehicleManager();
    SetupService<GridDataManager>();
}

void StageServicesHandler::SetupRaceConfigurationManager() {
    SetupRaceConfigurationService(RaceConfigurationWithLapSources(std::make_shared<RaceConfigurationManager>()));
}

void StageServicesHandler::SetupRaceConfigurationService(const std::shared_ptr<RaceConfigurationManager>& race) {
    // The explicit type makes RaceConfigurationManager the key even when race holds a subclass, so
    // lookups by the base type find the puzzle's version too.
    SetupService<RaceConfigurationManager>(race);
    // The scene's visuals read the valid race path through its interface.
    RacingServices::Set<IValidRacePath>(race);
    m_InterfaceRegistrations.push_back(RacingServiceInterface::Of<IValidRacePath>(race.get()));
    // The cars read its lap rules through theirs.
    RacingServices::Set<IRaceLapRules>(race);
    m_InterfaceRegistrations.push_back(RacingServiceInterface::Of<IRaceLapRules>(race.get()));
}

// Hands race four callbacks that capture nothing and look their provider up when called. Set-up
// therefore doesn't depend on the stage, the game status or the sharing manager being there
// already. When a provider is absent, the stage id comes back empty and the two track lookups give
// null.
std::shared_ptr<RaceConfigurationManager> StageServicesHandler::RaceConfigurationWithLapSources(
    std::shared_ptr<RaceConfigurationManager> race) {
    // The lap count of a saved or shared track and the marketing build's override.
    RaceConfigurationManager::LapCountSources sources;
    sources.StageId = [] {
        const Stage* stage = RacingServices::Get<Stage>();
        return stage != nullptr ? stage->StageId() : std::string();
    };
    sources.SavedStage = [](std::string_view stageId) -> const StageData* {
        if (GameStatus::IsInstanceNull()) return nullptr;
        const auto& stages = GameStatus::Instance()->StageDataManager();
        return stages ? stages->GetDataById(stageId) : nullptr;
    };
    sources.WorldStage = [](std::string_view stageId) -> const StageData* {
        const TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
        return sharing != nullptr ? sharing->GetDataById(stageId) : nullptr;
    };
    sources.MarketingCamera = [] { return Initialization::LapforgeInitializer::MarketingCamera(); };
    race->SetLapCountSources(std::move(sources));
    return race;
}

void StageServicesHandler::SetupVehicleManager() {
    const auto vehicles = SetupService<VehicleManager>();
    // The scene's visuals find the players' cars through its interface.
    RacingServices::Set<IPlayerVehicles>(vehicles);
    m_InterfaceRegistrations.push_back(RacingServiceInterface::Of<IPlayerVehicles>(vehicles.get()));
}

void StageServicesHandler::SetupTrackPropsManager() {
    // Props given back wait under the stage's pool node.
    auto props = std::make_shared<TrackPropsManager>();
    // The stage is looked up when the pool is asked for, not now; without a registered stage the
    // source gives null.
    props->SetPoolTransformSource([] {
        const Stage* stage = RacingServices::Get<Stage>();
        return stage != nullptr ? stage->TrackPropsPool() : nullptr;
    });
    SetupService<TrackPropsManager>(std::move(props));
}

void StageServicesHandler::SetInitParams(const ParameterDictionary& /*parameters*/) {}

bool StageServicesHandler::SortServicesByInitializationPriority(const ServiceEntry& a, const ServiceEntry& b) {
    const IRacingService* sa = a.Service();
    const IRacingService* sb = b.Service();
    // A live service goes before a destroyed one, and two destroyed ones compare as equal, which
    // keeps the ordering valid for the sort. Entries with priority 2, destroyed, and priority 0
    // end up as 0, 2, destroyed.
    if (sa == nullptr || sb == nullptr) return sa != nullptr && sb == nullptr;
    return static_cast<int>(sa->InitializationPriority()) < static_cast<int>(sb->InitializationPriority());
}

bool StageServicesHandler::SortServicesByCleanUpPriority(const ServiceEntry& a, const ServiceEntry& b) {
    const IRacingService* sa = a.Service();
    const IRacingService* sb = b.Service();
    if (sa == nullptr || sb == nullptr) return sa != nullptr && sb == nullptr;
    return static_cast<int>(sa->CleanUpPriority()) < static_cast<int>(sb->CleanUpPriority());
}

void StageServicesHandler::InitializeServices() {
    // The sort happens once, before the loop, so a service added during it goes to the end and is
    // initialised last whatever its priority. With three entries, one added during the turn of
    // index 1 becomes index 3 and still gets its turn, as the size is read again on each pass.
    std::stable_sort(m_Services.begin(), m_Services.end(), &SortServicesByInitializationPriority);
    // By index: a service may set up more while it initialises.
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        // Holds the service itself and not a reference to its entry, because the vector may move
        // its entries if it grows during Initialize.
        IRacingService* service = m_Services[i].Service();
        if (service == nullptr) continue;  // a component service destroyed before its turn
        // Asking first spares building the type name when logging is off.
        if (TRDetamsel::IsEnabled()) TRDetamsel::LogFormat(kCategory, kInitializing, ServiceTypeName(*service));
        service->Initialize();
    }
}

// Reorders the same list, so ties keep the order the initialisation sort left, not the set-up
// order. Take two services with initialisation priorities 1 and 0 and equal clean-up priority: the
// second set up is initialised first and also cleaned up first. The registrations stay in place
// here, so a service can still look up others while it cleans up.
void StageServicesHandler::CleanUpServices() {
    std::stable_sort(m_Services.begin(), m_Services.end(), &SortServicesByCleanUpPriority);
    for (std::size_t i = 0; i < m_Services.size(); ++i) {
        IRacingService* service = m_Services[i].Service();
        if (service == nullptr) continue;
        if (TRDetamsel::IsEnabled()) TRDetamsel::LogFormat(kCategory, kCleaningUp, ServiceTypeName(*service));
        service->CleanUp();
    }
}

void StageServicesHandler::RemoveServices() {
    // Each registration goes under the key it was made with, and only while
    // that entry still holds this service (a later stage's stays).
    for (const ServiceEntry& entry : m_Services) RacingServices::RemoveIfHolds(entry.Key(), entry.Registered());
    for (const RacingServiceInterface& as : m_InterfaceRegistrations)
        RacingServices::RemoveIfHolds(as.Type, as.Service);
    // Only this list is emptied. m_Services keeps its entries, so the created services live on in
    // the handler after their registrations are gone.
    m_InterfaceRegistrations.clear();
    // The handler's own entry is in neither list and is removed by hand. The cast matters because
    // removal compares addresses, and the IRaceValidator part of the object can lie at another
    // address than this.
    RacingServices::RemoveIfHolds(typeid(IRaceValidator), static_cast<const IRaceValidator*>(this));
}

// The order is fixed: the AI and then the mode context run after the grid objects have had their
// update for the frame.
void StageServicesHandler::UpdateServices(float deltaTime) {
    if (GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>())
        gridObjects->UpdateAllRegisteredGridObjects(deltaTime);
    if (AIManager* ai = RacingServices::Get<AIManager>()) ai->UpdateManager(deltaTime);
    if (GameSceneContextWrapperService* wrapper = RacingServices::Get<GameSceneContextWrapperService>()) {
        // The wrapper can be registered while it holds no context, hence the second check.
        if (GameSceneContext* context = wrapper->GameSceneContextInstance()) context->UpdateContext(deltaTime);
    }
}

void StageServicesHandler::LateUpdateServices(float deltaTime) {
    if (GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>()) {
        gridObjects->LateUpdateAllRegisteredGridObjects(deltaTime);
        gridObjects->LateUpdateManager(deltaTime);
    }
}

void StageServicesHandler::UpdateRaceValidation(bool placeFinishLine, bool updateTrackProps) {
    // Has to come first, since the finish line, the effects, the grid objects and the props below
    // all react to the configuration this leaves.
    if (auto* raceConfiguration = RacingServices::Get<RaceConfigurationManager>())
        raceConfiguration->ValidateRaceConfiguration();
    if (placeFinishLine) {
        if (auto* finishLine = RacingServices::Get<FinishLineManager>())
            finishLine->TryPlaceFinishLineAccordingToRaceConfiguration(false);
    }
    if (auto* vfx = RacingServices::Get<VFXHandler>()) vfx->ProcessRaceConfigurationUpdated();
    if (auto* gridObjects = RacingServices::Get<GridObjectManager>()) gridObjects->OnRaceValidated();
    if (updateTrackProps) {
        if (auto* props = RacingServices::Get<TrackPropsManager>()) props->OnRaceValidated();
    }
}

// --- Subclasses ----------------------------------------------------------------------

void FreePlayBuilderServicesHandler::SetupServices() {
    // The base set goes first, so at equal priority the undo manager comes up after it.
    BuilderServicesHandler::SetupServices();
    SetupService<UndoRedoManager>();
}

void FreePlayBuilderServicesHandler::SetInitParams(const ParameterDictionary& /*parameters*/) {
    // The handler doesn't create a GridObjectManager itself; it must already be registered, for
    // example from the scene's component list, or the cache setting is not applied.
    if (GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>())
        gridObjects->SetEnableDeletedCache(true);
}

void PuzzleServicesHandler::SetupServices() {
    BuilderServicesHandler::SetupServices();
    SetupService<PuzzleSolutionManager>();
}

void PuzzleServicesHandler::SetInitParams(const ParameterDictionary& /*parameters*/) {
    // Relies on SetupServices having registered the GridDataManager, and sets the flag before that
    // service is initialised.
    if (GridDataManager* gridData = RacingServices::Get<GridDataManager>()) gridData->LoadCustomGridSize = true;
}

void PuzzleServicesHandler::SetupRaceConfigurationManager() {
    // Called from within the base SetupServices, so this replaces the plain configuration instead
    // of adding a second one, and keeps the same lap sources.
    SetupRaceConfigurationService(RaceConfigurationWithLapSources(std::make_shared<PuzzleRaceConfigurationManager>()));
}

void PuzzleServicesHandler::SetupVehicleManager() {
    // Registered under the base type, so code asking for VehicleManager gets the puzzle's manager.
    SetupService<VehicleManager>(std::make_shared<PuzzleVehicleManager>());
}

void RaceServicesHandler::SetInitParams(const ParameterDictionary& parameters) {
    // The start piece chooses its launcher layout by whether two people race.
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>()) {
        // Written on every call, ahead of the early return below, so a race that doesn't come from
        // a puzzle gets it too. Without a game status it counts as single player.
        if (auto* racing = wrapper->GetGameSceneContext<RacingModeContext>())
            racing->SetIsMultiplayer(!GameStatus::IsInstanceNull() && GameStatus::Instance()->IsMultiplayer());
    }
    const bool* fromPuzzle = FindParameter<bool>(parameters, FROM_PUZZLE_MODE_KEY);
    // A missing key and a stored false both stop here. Only a stored true goes on to set the
    // custom grid size and the context's puzzle flag.
    if (fromPuzzle == nullptr || !*fromPuzzle) return;
    if (GridDataManager* gridData = RacingServices::Get<GridDataManager>()) gridData->LoadCustomGridSize = true;
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>()) {
        if (auto* racing = wrapper->GetGameSceneContext<RacingModeContext>()) racing->SetIsFromPuzzleMode(true);
    }
}

void StageServicesHandler::DescribeFields(Engine::FieldTable<StageServicesHandler>& fields) {
    // Only the component list comes from field data; SetupServices fills the other members at run
    // time.
    fields.Field("m_SerializedServiceList", &StageServicesHandler::m_SerializedServiceList);
}

}  // namespace Tamsel::Racing
