#include "game/vehicles/VehicleManager.h"

#include <vector>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleGameEvents.h"
#include "game/vehicles/VehicleUnregisteredGameEvent.h"

namespace Tamsel::Racing {

void VehicleManager::CleanUp() {
    m_PlayerVehicles.clear();
    m_NonPlayerVehicles.clear();
    m_Vehicles.clear();
}

void VehicleManager::RegisterVehicle(VehicleComponent* vehicle, bool isPlayerVehicle) {
    if (vehicle == nullptr) return;
    (isPlayerVehicle ? m_PlayerVehicles : m_NonPlayerVehicles).emplace_back(vehicle);
    m_Vehicles.emplace_back(vehicle);
}

void VehicleManager::UnregisterVehicle(VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    const auto isVehicle = [vehicle](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == vehicle; };
    if (std::erase_if(m_Vehicles, isVehicle) == 0) return;
    std::erase_if(m_PlayerVehicles, isVehicle);
    std::erase_if(m_NonPlayerVehicles, isVehicle);
    VehicleUnregisteredGameEvent unregistered;
    unregistered.m_VehicleComponent = vehicle;
    Utilities::GameEventDispatcher::DispatchEvent(unregistered);
}

VehicleComponent* VehicleManager::GetPlayerVehicle(int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= NumberOfPlayerVehicles()) {
        TRDetamsel::LogWarningFormat("Grid", "Invalid player vehicle index: {0}.  Num player vehicles = {1}",
                                     playerIndex, NumberOfPlayerVehicles());
        return nullptr;
    }
    return m_PlayerVehicles[static_cast<std::size_t>(playerIndex)].get();
}

VehicleComponent* VehicleManager::GetNonPlayerVehicle(int index) const {
    if (index < 0 || index >= NumberOfNonPlayerVehicles()) {
        TRDetamsel::LogWarningFormat("Grid", "Invalid vehicle index: {0}.  Num total vehicles = {1}", index,
                                     NumberOfPlayerVehicles() + NumberOfNonPlayerVehicles());
        return nullptr;
    }
    return m_NonPlayerVehicles[static_cast<std::size_t>(index)].get();
}

VehicleComponent* VehicleManager::GetVehicle(GameEnums::ePlayerID playerID) const {
    for (const auto* list : {&m_PlayerVehicles, &m_NonPlayerVehicles})
        for (const Engine::Ref<VehicleComponent>& vehicle : *list)
            if (vehicle && vehicle->PlayerID() == playerID) return vehicle.get();
    return nullptr;
}

}  // namespace Tamsel::Racing
