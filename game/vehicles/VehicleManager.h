// The scene service that owns the scene's cars.
// Stand-in: spawning and driving the cars.
// It holds what the stage and the sound players rely on so far: a service
// every playable scene sets up and tears down (the puzzle scene's own kind
// answers under VehicleManager), and the register of the scene's cars, the
// human players' first.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleManager : public IRacingService {
public:
    VehicleManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::VehicleManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::VehicleManager; }
    void Initialize() override {}
    void CleanUp() override;

    /// Registers a car as a human player's or a computer opponent's.
    void RegisterVehicle(VehicleComponent* vehicle, bool isPlayerVehicle);
    /// Forgets a car and dispatches VehicleUnregisteredGameEvent for it (once).
    void UnregisterVehicle(VehicleComponent* vehicle);
    /// Every car of the scene, in registration order.
    const std::vector<Engine::Ref<VehicleComponent>>& Vehicles() const { return m_Vehicles; }
    int NumberOfPlayerVehicles() const { return static_cast<int>(m_PlayerVehicles.size()); }
    /// The human car at an index; out of range logs a warning and gives null.
    VehicleComponent* GetPlayerVehicle(int playerIndex) const;
    int NumberOfNonPlayerVehicles() const { return static_cast<int>(m_NonPlayerVehicles.size()); }
    /// The computer car at an index; out of range logs a warning and gives null.
    VehicleComponent* GetNonPlayerVehicle(int index) const;
    /// The first car (people's cars first, in order) of that player, or null.
    VehicleComponent* GetVehicle(GameEnums::ePlayerID playerID) const;

private:
    std::vector<Engine::Ref<VehicleComponent>> m_PlayerVehicles;
    std::vector<Engine::Ref<VehicleComponent>> m_NonPlayerVehicles;
    std::vector<Engine::Ref<VehicleComponent>> m_Vehicles;
};

/// The puzzle scene's car manager.
class PuzzleVehicleManager : public VehicleManager {
public:
    PuzzleVehicleManager() = default;
};

}  // namespace Tamsel::Racing
