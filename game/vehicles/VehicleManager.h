// The scene's register of cars: it lends each car a state machine from its
// pool, initialises the car's grid object, keeps at most six cars that no
// player drives, switches the cars between the builder's, the race's and
// the endless runner's behaviour, destroys cars, passes the builder's
// touches on grid objects to every car, and answers the look-ups by index,
// player, vehicle id and lane. The puzzle scene's kind only reads its own
// settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/vehicles/IPlayerVehicles.h"
#include "game/vehicles/VehicleLaneType.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class GridObjectManager;
class VehicleComponent;
class VehicleContext;

/// The template every pooled state machine starts from.
struct VehicleContextTemplate {
    /// The state a context enters when its car switches mode (NORMAL_RACING's name by default).
    std::string m_DefaultVehicleState = "NORMAL_RACING";
    /// The template of the car's states (one state component per id); none leaves each
    /// context its plain states.
    std::string m_StateSet;

    static void DescribeFields(Engine::FieldTable<VehicleContextTemplate>& fields);
};

/// The register's settings (a data asset).
class VehicleManagerSettings : public Engine::DataAsset {
public:
    const VehicleContextTemplate& VehicleContextPrefab() const { return m_VehicleContextPrefab; }

    static void DescribeFields(Engine::FieldTable<VehicleManagerSettings>& fields);

    VehicleContextTemplate m_VehicleContextPrefab;
};

class VehicleManager : public IRacingService, public IPlayerVehicles {
public:
    using VehicleList = std::vector<Engine::Ref<VehicleComponent>>;

    static constexpr int MAX_NON_PLAYER_VEHICLES_IN_GAME = 6;
    static constexpr std::string_view NO_PLAYER_VEHICLE_ERROR_MSG_FORMAT =
        "Invalid player vehicle index: {0}.  Num player vehicles = {1}";
    static constexpr std::string_view NO_VEHICLE_ERROR_MSG_FORMAT =
        "Invalid vehicle index: {0}.  Num total vehicles = {1}";
    static constexpr std::string_view DESTRUCTION_PARTICLE_SYSTEM_NAME = "ExplosionParticle";
    static constexpr std::string_view ANCHOR_NAME = "VehicleManager";

    VehicleManager();
    ~VehicleManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VehicleManager; }
    /// Loads the settings, makes the persistent "VehicleManager" node and hears the grid's touches.
    void Initialize() override;
    /// Stops hearing the touches, forgets every car and destroys the node with the pooled contexts.
    void CleanUp() override;
    virtual std::string_view VehicleManagerSettingsPath() const { return "DataAssets/Services/VehicleManagerSettings"; }

    // --- Registration
    /// Trims the non-player cars and removes a same-item one (for a non-player car), lists the car
    /// newest first, lends it a context, initialises its grid object through the stage and tells
    /// the bus. A car already registered is left as it is.
    void RegisterVehicle(GridObject* gridObject, VehicleComponent* vehicle, bool isPlayerVehicle);
    /// Forgets the car and tells the bus (also for a car it did not hold).
    void UnRegisterVehicle(VehicleComponent* vehicle);
    /// The free pooled context, or a new one from the settings' template.
    std::shared_ptr<VehicleContext> GetVehicleContext();

    // --- Modes and races
    /// The car's context follows the scene's mode: racing, endless runner or builder.
    void UpdatePlayerVehicleToNewGameState(VehicleComponent* vehicle);
    void ProcessGameStateChanged();
    void OnRaceRestarted();

    // --- Destruction
    /// Destroys every car's grid object, from the oldest to the newest.
    void DestroyAllVehicles();
    void DestroyVehicle(VehicleComponent* vehicle, bool triggerParticles);
    void DestroyVehicle(std::string_view vehicleID, std::string_view skinID, bool triggerParticles);
    void DestroyVehicle(GameEnums::eVehicleID vehicleID, bool triggerParticles);

    // --- Look-ups
    /// The first car whose vehicle id reads `vehicleID` (the skin id takes no part).
    VehicleComponent* GetVehicle(std::string_view vehicleID, std::string_view skinID) const;
    VehicleComponent* GetVehicle(GameEnums::eVehicleID vehicleID) const;
    /// The car at that index of the all-cars list (newest first); out of range logs an error.
    VehicleComponent* GetVehicle(int index) const;
    /// The first car of that player (a car without one counts as PLAYER_ONE).
    VehicleComponent* GetVehicle(GameEnums::ePlayerID playerID) const;
    /// The player car at that index; out of range logs a warning.
    VehicleComponent* GetPlayerVehicle(int playerIndex) const;
    VehicleComponent* GetPlayerVehicle(GameEnums::ePlayerID playerID) const;
    /// GetPlayerVehicle(playerID), for the layers below the cars.
    Engine::Component* PlayerVehicleComponent(GameEnums::ePlayerID playerID) const override;
    /// The non-player car at that index; out of range logs an error.
    VehicleComponent* GetNonPlayerVehicle(int vehicleIndex) const;
    /// The index of GetVehicle(vehicleID), or -1.
    int GetVehicleIndex(GameEnums::eVehicleID vehicleID) const;
    int NumberOfPlayerVehicles() const { return static_cast<int>(m_PlayerVehicles.size()); }
    int NumberOfNonPlayerVehicles() const { return static_cast<int>(m_NonPlayerVehicles.size()); }
    int TotalNumVehicles() const { return static_cast<int>(m_Vehicles.size()); }
    /// Every registered car, newest first.
    const VehicleList& Vehicles() const { return m_Vehicles; }
    bool ForceAttachVehicleOnDrop() const { return m_ForceAttachVehicleOnDrop; }
    void SetForceAttachVehicleOnDrop(bool value) { m_ForceAttachVehicleOnDrop = value; }

    // --- Lanes
    /// The cars on the lane, oldest first, in one list refilled by every lane search.
    const VehicleList& GetVehiclesOnLane(eLaneType laneType) const;
    bool HasVehicleOnLane(eLaneType laneType) const;
    /// RIGHT when fewer cars are on the right lane than on the left, else LEFT.
    eLaneType GetAvailableLane() const;
    VehicleComponent* GetHumanOrFirstVehicleOnLane(eLaneType laneType) const;

    // --- What tests read: the pool and the anchor node.
    const std::vector<std::shared_ptr<VehicleContext>>& VehicleContextPool() const { return m_VehicleContextPool; }
    Engine::Transform* VehicleAnchor() const;
    void SetSettings(std::shared_ptr<VehicleManagerSettings> settings) { m_Settings = std::move(settings); }

private:
    void TrimNonPlayerVehicles(int numberToKeep);
    void TryRemoveDuplicateVehicles(GridObject* newGridObject);
    void OnGridObjectTouchBegan(GridObject* gridObject);
    void OnGridObjectTouchEnded(GridObject* gridObject);
    /// The all-cars list as it is now, for walks during which cars may be destroyed.
    std::vector<Engine::Ref<VehicleComponent>> Snapshot() const { return m_Vehicles; }

    std::vector<std::shared_ptr<VehicleContext>> m_VehicleContextPool;
    VehicleList m_Vehicles;
    VehicleList m_PlayerVehicles;
    VehicleList m_NonPlayerVehicles;
    mutable VehicleList m_VehiclesInLaneSearchList;  // refilled by every lane search
    std::shared_ptr<VehicleManagerSettings> m_Settings;
    /// A copy of the state set's template under the car anchor; null without one.
    Engine::GameObject* InstantiateStateSet(const std::string& path) const;
    Engine::Ref<Engine::GameObject> m_VehicleAnchor;
    Engine::Ref<GridObjectManager> m_TouchSource;  // whose touch events it hears
    bool m_ForceAttachVehicleOnDrop = false;
};

/// The puzzle scene's register, with its own settings.
class PuzzleVehicleManager : public VehicleManager {
public:
    std::string_view VehicleManagerSettingsPath() const override {
        return "DataAssets/Services/PuzzleVehicleManagerSettings";
    }
};

}  // namespace Tamsel::Racing
