#include "game/vehicles/VehicleManager.h"

#include "game/framework/logging/TRDetamsel.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void VehicleManager::CleanUp() {
    m_PlayerVehicles.clear();
    m_NonPlayerVehicles.clear();
}

void VehicleManager::RegisterVehicle(VehicleComponent* vehicle, bool isPlayerVehicle) {
    if (vehicle == nullptr) return;
    (isPlayerVehicle ? m_PlayerVehicles : m_NonPlayerVehicles).emplace_back(vehicle);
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
