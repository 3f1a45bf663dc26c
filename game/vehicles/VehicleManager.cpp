/*
 * Keeps the lists of the cars in play, lends each car a pooled VehicleContext and passes mode
 * changes, restarts and touches on to them. Registering makes room among the non-player cars,
 * lists the new car, gives it a context and then announces it; unregistering takes it out of the
 * lists and announces that. m_Vehicles runs from the newest car to the oldest, while the player
 * and non-player lists run in order of registration. Loops that destroy cars or call into them
 * walk a Snapshot(), so a change to the lists meanwhile does not break the iteration.
 */
#include "game/vehicles/VehicleManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/IGridStage.h"
#include "game/rendering/VFXHandler.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogCategory = "Grid";

bool Holds(const VehicleManager::VehicleList& list, const VehicleComponent* vehicle) {
    return std::any_of(list.begin(), list.end(),
                       [vehicle](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == vehicle; });
}

}  // namespace

void VehicleContextTemplate::DescribeFields(Engine::FieldTable<VehicleContextTemplate>& fields) {
    fields.Field("m_DefaultVehicleState", &VehicleContextTemplate::m_DefaultVehicleState);
    fields.Field("m_StateSet", &VehicleContextTemplate::m_StateSet);
}

void VehicleManagerSettings::DescribeFields(Engine::FieldTable<VehicleManagerSettings>& fields) {
    fields.Field("m_VehicleContextPrefab", &VehicleManagerSettings::m_VehicleContextPrefab);
}

VehicleManager::VehicleManager() = default;

VehicleManager::~VehicleManager() { CleanUp(); }

void VehicleManager::Initialize() {
    // Loaded only when the settings type is registered; without settings GetVehicleContext hands
    // out contexts with neither a configured default state nor a state set.
    if (!m_Settings && Engine::TypeRegistry::Find<VehicleManagerSettings>() != nullptr)
        m_Settings = Engine::Content::LoadAsset<VehicleManagerSettings>(VehicleManagerSettingsPath());
    if (!m_VehicleAnchor) {
        Engine::GameObject* anchor = Engine::GameObject::Create(std::string(ANCHOR_NAME));
        // Kept across scene loads, because the state sets of the pooled contexts are instantiated
        // under it.
        Engine::Object::DontDestroyOnLoad(anchor);
        m_VehicleAnchor = anchor;
    }
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectTouchBeganCallback().Add({this, &VehicleManager::OnGridObjectTouchBegan});
        manager->OnGridObjectTouchEndedCallback().Add({this, &VehicleManager::OnGridObjectTouchEnded});
        // Remembers the manager that was subscribed to, so CleanUp unsubscribes from that one even
        // if the service has been replaced since.
        m_TouchSource = manager;
    }
}

void VehicleManager::CleanUp() {
    if (GridObjectManager* manager = m_TouchSource.get()) {
        manager->OnGridObjectTouchBeganCallback().Remove({this, &VehicleManager::OnGridObjectTouchBegan});
        manager->OnGridObjectTouchEndedCallback().Remove({this, &VehicleManager::OnGridObjectTouchEnded});
    }
    m_TouchSource = nullptr;
    m_PlayerVehicles.clear();
    m_NonPlayerVehicles.clear();
    m_VehiclesInLaneSearchList.clear();
    m_Vehicles.clear();
    // The pool lets go of its contexts before the anchor that carries their state sets is
    // destroyed.
    m_VehicleContextPool.clear();
    if (Engine::GameObject* anchor = m_VehicleAnchor.get()) Engine::Object::Destroy(anchor);
    m_VehicleAnchor = nullptr;
}

Engine::Transform* VehicleManager::VehicleAnchor() const {
    return m_VehicleAnchor ? m_VehicleAnchor->transform() : nullptr;
}

void VehicleManager::RegisterVehicle(GridObject* gridObject, VehicleComponent* vehicle, bool isPlayerVehicle) {
    // A car that is already listed is ignored: it gets no second context and no second event.
    if (vehicle == nullptr || Holds(m_Vehicles, vehicle)) return;
    if (!isPlayerVehicle) {
        // Keeps one fewer than the limit, leaving room for the car being added: with a limit of 4,
        // three stay and the new one is the fourth. This must run before the insertion below, or
        // the new car would be counted too.
        TrimNonPlayerVehicles(MAX_NON_PLAYER_VEHICLES_IN_GAME - 1);
        TryRemoveDuplicateVehicles(gridObject);
    }
    // Inserting at the front keeps the newest car first, which is why the backward walks in this
    // class start with the oldest.
    m_Vehicles.insert(m_Vehicles.begin(), Engine::Ref<VehicleComponent>(vehicle));
    (isPlayerVehicle ? m_PlayerVehicles : m_NonPlayerVehicles).emplace_back(vehicle);
    // The context is the car's from here on, so no other registration is lent it before the car
    // initialises.
    std::shared_ptr<VehicleContext> context = GetVehicleContext();
    context->Initialize(vehicle);
    vehicle->SetVehicleContext(std::move(context));
    if (Grids::IGridStage* stage = RacingServices::Get<Grids::IGridStage>())
        stage->InitializeStageGridObject(gridObject, true);
    // Only a player's car is put into the current mode here; ProcessGameStateChanged later does it
    // for all cars.
    if (isPlayerVehicle) UpdatePlayerVehicleToNewGameState(vehicle);
    // Sent last, so listeners find the car listed and holding its context.
    VehicleRegisteredGameEvent registered;
    registered.m_VehicleComponent = vehicle;
    Utilities::GameEventDispatcher::DispatchEvent(registered);
}

void VehicleManager::UnRegisterVehicle(VehicleComponent* vehicle) {
    const auto isVehicle = [vehicle](const Engine::Ref<VehicleComponent>& listed) {
        // References whose car is already gone are swept out along with the one asked for.
        return listed.get() == vehicle || !listed;
    };
    std::erase_if(m_Vehicles, isVehicle);
    std::erase_if(m_PlayerVehicles, isVehicle);
    std::erase_if(m_NonPlayerVehicles, isVehicle);
    // Sent even when the car was not in the lists.
    VehicleUnregisteredGameEvent unregistered;
    unregistered.m_VehicleComponent = vehicle;
    Utilities::GameEventDispatcher::DispatchEvent(unregistered);
}

// Reuses the first free context and makes a new one only when all are taken, so the pool never
// shrinks before CleanUp. Nothing here marks the result as taken: the caller has to claim it
// through Initialize before asking for another, or the same one may be given out twice.
std::shared_ptr<VehicleContext> VehicleManager::GetVehicleContext() {
    for (const std::shared_ptr<VehicleContext>& context : m_VehicleContextPool)
        if (!context->IsInUse()) return context;
    auto context = std::make_shared<VehicleContext>();
    if (m_Settings) {
        const std::string& state = m_Settings->VehicleContextPrefab().m_DefaultVehicleState;
        // A name that matches no state leaves the context's own default in place.
        if (auto parsed = Engine::EnumFromName<eVehicleStateID>(state)) context->SetDefaultVehicleState(*parsed);
        context->UseStateSet(InstantiateStateSet(m_Settings->VehicleContextPrefab().m_StateSet));
    }
    m_VehicleContextPool.push_back(context);
    return context;
}

Engine::GameObject* VehicleManager::InstantiateStateSet(const std::string& path) const {
    // An empty path means that no state set is configured and is not logged, unlike one that fails
    // to load.
    if (path.empty()) return nullptr;
    Engine::GameObject* stateSet = Engine::Content::LoadTemplate(path);
    if (stateSet == nullptr) {
        TRDetamsel::LogErrorFormat(kLogCategory, "The car state set \"{0}\" did not load; the cars keep plain states.",
                                   path);
        return nullptr;
    }
    Engine::Transform* anchor = m_VehicleAnchor ? m_VehicleAnchor->transform() : nullptr;
    return Engine::Instantiate(stateSet, anchor);
}

void VehicleManager::TrimNonPlayerVehicles(int numberToKeep) {
    // With 6 cars, 2 of them players' cars, and 3 to keep, 6 - 2 - 3 = 1 car has to go.
    int excess = TotalNumVehicles() - NumberOfPlayerVehicles() - numberToKeep;
    if (excess < 1) return;
    const std::vector<Engine::Ref<VehicleComponent>> vehicles = Snapshot();
    // Starts at the back, so the cars registered longest ago go first.
    for (auto it = vehicles.rbegin(); it != vehicles.rend() && excess > 0; ++it) {
        VehicleComponent* vehicle = it->get();
        // Players' cars are passed over without lowering the excess, so the walk goes on until
        // enough other cars have been handled.
        if (vehicle == nullptr || Holds(m_PlayerVehicles, vehicle)) continue;
        Grids::GridObjectPlacement::TryDestroyGridObject(vehicle->OwnerGridObject(), false);
        --excess;
    }
}

// Destroys other non-player cars with the same item id as the new one. A player's car of that id
// stays, and the new grid object itself is spared in case it is already listed.
void VehicleManager::TryRemoveDuplicateVehicles(GridObject* newGridObject) {
    if (newGridObject == nullptr) return;
    const std::vector<Engine::Ref<VehicleComponent>> vehicles = Snapshot();
    for (auto it = vehicles.rbegin(); it != vehicles.rend(); ++it) {
        VehicleComponent* vehicle = it->get();
        if (vehicle == nullptr || Holds(m_PlayerVehicles, vehicle)) continue;
        GridObject* gridObject = vehicle->OwnerGridObject();
        if (gridObject != nullptr && gridObject != newGridObject && gridObject->ItemID() == newGridObject->ItemID())
            Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, false);
    }
}

void VehicleManager::UpdatePlayerVehicleToNewGameState(VehicleComponent* vehicle) {
    if (vehicle == nullptr || !vehicle->GetVehicleContext()) return;
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    // A missing scene context falls through to builder mode, as does a scene that is neither a
    // race nor an endless run.
    if (context != nullptr && context->IsRacingMode())
        vehicle->GetVehicleContext()->ChangeToRacingMode();
    else if (context != nullptr && context->IsEndlessRunnerMode())
        vehicle->GetVehicleContext()->ChangeToEndlessRunnerMode();
    else
        vehicle->GetVehicleContext()->ChangeToBuilderMode();
}

void VehicleManager::ProcessGameStateChanged() {
    // Covers the non-player cars too, despite the name of the method it calls.
    for (const Engine::Ref<VehicleComponent>& vehicle : Snapshot())
        if (vehicle) UpdatePlayerVehicleToNewGameState(vehicle.get());
}

void VehicleManager::OnRaceRestarted() {
    for (const Engine::Ref<VehicleComponent>& vehicle : Snapshot())
        if (vehicle) vehicle->OnRaceRestarted();
}

void VehicleManager::DestroyAllVehicles() {
    // Players' cars are included here, unlike in the trimming above.
    const std::vector<Engine::Ref<VehicleComponent>> vehicles = Snapshot();
    for (auto it = vehicles.rbegin(); it != vehicles.rend(); ++it)
        if (VehicleComponent* vehicle = it->get())
            Grids::GridObjectPlacement::TryDestroyGridObject(vehicle->OwnerGridObject(), true);
}

void VehicleManager::DestroyVehicle(VehicleComponent* vehicle, bool triggerParticles) {
    if (vehicle == nullptr) return;
    // Read before the destruction, since the particles play where the car stood and its transform
    // may be gone afterwards.
    const Engine::Vector3 position = vehicle->transform()->position();
    Grids::GridObjectPlacement::TryDestroyGridObject(vehicle->OwnerGridObject(), true);
    if (!triggerParticles) return;
    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
        vfx->GetParticleProvider()->PlayParticle(DESTRUCTION_PARTICLE_SYSTEM_NAME, position);
}

void VehicleManager::DestroyVehicle(std::string_view vehicleID, std::string_view skinID, bool triggerParticles) {
    DestroyVehicle(GetVehicle(vehicleID, skinID), triggerParticles);
}

void VehicleManager::DestroyVehicle(GameEnums::eVehicleID vehicleID, bool triggerParticles) {
    DestroyVehicle(GetVehicle(vehicleID), triggerParticles);
}

// The skin plays no part in the match: of several cars with this id the newest is returned,
// whatever its skin.
VehicleComponent* VehicleManager::GetVehicle(std::string_view vehicleID, std::string_view /*skinID*/) const {
    for (const Engine::Ref<VehicleComponent>& vehicle : m_Vehicles)
        if (vehicle && vehicle->GetVehicleDefinition() && Engine::EnumName(vehicle->VehicleID()) == vehicleID)
            return vehicle.get();
    return nullptr;
}

VehicleComponent* VehicleManager::GetVehicle(GameEnums::eVehicleID vehicleID) const {
    // A car without a definition is passed over before its id is asked for.
    for (const Engine::Ref<VehicleComponent>& vehicle : m_Vehicles)
        if (vehicle && vehicle->GetVehicleDefinition() && vehicle->VehicleID() == vehicleID) return vehicle.get();
    return nullptr;
}

// Index 0 is the newest car, so each registration moves the others up by one and an index should
// not be kept. A slot whose car is gone gives null without a log entry.
VehicleComponent* VehicleManager::GetVehicle(int index) const {
    if (index < 0 || index >= TotalNumVehicles()) {
        TRDetamsel::LogErrorFormat(kLogCategory, NO_VEHICLE_ERROR_MSG_FORMAT, index, TotalNumVehicles());
        return nullptr;
    }
    return m_Vehicles[static_cast<std::size_t>(index)].get();
}

// Searches all the cars; the GetPlayerVehicle overload with the same argument searches only those
// registered as players' cars.
VehicleComponent* VehicleManager::GetVehicle(GameEnums::ePlayerID playerID) const {
    for (const Engine::Ref<VehicleComponent>& vehicle : m_Vehicles)
        if (vehicle && vehicle->PlayerID() == playerID) return vehicle.get();
    return nullptr;
}

// Counts in order of registration, so 0 is the player's car listed longest, the reverse of
// GetVehicle(int).
VehicleComponent* VehicleManager::GetPlayerVehicle(int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= NumberOfPlayerVehicles()) {
        TRDetamsel::LogWarningFormat(kLogCategory, NO_PLAYER_VEHICLE_ERROR_MSG_FORMAT, playerIndex,
                                     NumberOfPlayerVehicles());
        return nullptr;
    }
    return m_PlayerVehicles[static_cast<std::size_t>(playerIndex)].get();
}

VehicleComponent* VehicleManager::GetPlayerVehicle(GameEnums::ePlayerID playerID) const {
    for (const Engine::Ref<VehicleComponent>& vehicle : m_PlayerVehicles)
        if (vehicle && vehicle->PlayerID() == playerID) return vehicle.get();
    return nullptr;
}

Engine::Component* VehicleManager::PlayerVehicleComponent(GameEnums::ePlayerID playerID) const {
    return GetPlayerVehicle(playerID);
}

// The index belongs to the non-player list alone and cannot be exchanged with one for
// GetVehicle(int).
VehicleComponent* VehicleManager::GetNonPlayerVehicle(int vehicleIndex) const {
    if (vehicleIndex < 0 || vehicleIndex >= NumberOfNonPlayerVehicles()) {
        TRDetamsel::LogErrorFormat(kLogCategory, NO_VEHICLE_ERROR_MSG_FORMAT, vehicleIndex,
                                   NumberOfNonPlayerVehicles());
        return nullptr;
    }
    return m_NonPlayerVehicles[static_cast<std::size_t>(vehicleIndex)].get();
}

// Gives the position of the newest car with this id, or -1 when there is none. It fits
// GetVehicle(int) only until the lists change.
int VehicleManager::GetVehicleIndex(GameEnums::eVehicleID vehicleID) const {
    const VehicleComponent* found = GetVehicle(vehicleID);
    if (found == nullptr) return -1;
    for (std::size_t i = 0; i < m_Vehicles.size(); ++i)
        if (m_Vehicles[i].get() == found) return static_cast<int>(i);
    return -1;
}

// Fills one shared member list and returns a reference to it, oldest car first. The next lane
// query, including HasVehicleOnLane and GetAvailableLane, overwrites the result, so a caller that
// needs it longer must copy it.
const VehicleManager::VehicleList& VehicleManager::GetVehiclesOnLane(eLaneType laneType) const {
    m_VehiclesInLaneSearchList.clear();
    for (auto it = m_Vehicles.rbegin(); it != m_Vehicles.rend(); ++it)
        if (*it && (*it)->LastUpdatedLaneType() == static_cast<int>(laneType))
            m_VehiclesInLaneSearchList.push_back(*it);
    return m_VehiclesInLaneSearchList;
}

bool VehicleManager::HasVehicleOnLane(eLaneType laneType) const { return !GetVehiclesOnLane(laneType).empty(); }

eLaneType VehicleManager::GetAvailableLane() const {
    // Each size is taken at once, because the second query refills the list the first one
    // returned.
    const std::size_t right = GetVehiclesOnLane(eLaneType::RIGHT).size();
    const std::size_t left = GetVehiclesOnLane(eLaneType::LEFT).size();
    // The emptier side wins and a tie goes left: 1 car right and 2 left give RIGHT, 1 and 1 give
    // LEFT. Cars in the centre are not counted.
    return right < left ? eLaneType::RIGHT : eLaneType::LEFT;
}

// A human's car wins wherever it stands in the list; otherwise the newest car on the lane is
// returned, or null for an empty lane.
VehicleComponent* VehicleManager::GetHumanOrFirstVehicleOnLane(eLaneType laneType) const {
    VehicleComponent* first = nullptr;
    for (const Engine::Ref<VehicleComponent>& vehicle : m_Vehicles) {
        if (!vehicle || vehicle->LastUpdatedLaneType() != static_cast<int>(laneType)) continue;
        if (vehicle->IsHuman()) return vehicle.get();
        if (first == nullptr) first = vehicle.get();
    }
    return first;
}

// Each car is told about the touch, whichever grid object it concerns; telling its own object from
// others is left to the car.
void VehicleManager::OnGridObjectTouchBegan(GridObject* gridObject) {
    for (const Engine::Ref<VehicleComponent>& vehicle : Snapshot())
        if (vehicle) vehicle->ProcessOnGridObjectDragBegan(gridObject);
}

void VehicleManager::OnGridObjectTouchEnded(GridObject* gridObject) {
    for (const Engine::Ref<VehicleComponent>& vehicle : Snapshot())
        if (vehicle) vehicle->ProcessOnGridObjectDragEnded(gridObject);
}

}  // namespace Tamsel::Racing
