/*
 * Keeps weak references to cars in order of arrival; Add refuses null and duplicates, so each car
 * takes one entry. A car leaves through Remove, through the unregistered event while listening is
 * on, or through RemoveDestroyed, which sweeps out references that have gone null. Until that
 * sweep a destroyed car still counts in Count and Empty, though Vehicles already skips it.
 */
#include "game/tracks/road/VehiclesOnPiece.h"

#include <algorithm>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing {

bool VehiclesOnPiece::Add(VehicleComponent* car) {
    if (car == nullptr || Contains(car)) return false;
    m_Vehicles.emplace_back(car);
    return true;
}

bool VehiclesOnPiece::Remove(VehicleComponent* car) {
    if (car == nullptr) return false;
    return std::erase_if(m_Vehicles,
                         [car](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == car; }) > 0;
}

bool VehiclesOnPiece::Contains(const VehicleComponent* car) const {
    return car != nullptr &&
           std::any_of(m_Vehicles.begin(), m_Vehicles.end(),
                       [car](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == car; });
}

std::vector<VehicleComponent*> VehiclesOnPiece::Vehicles() const {
    std::vector<VehicleComponent*> cars;
    for (const auto& listed : m_Vehicles)
        if (VehicleComponent* car = listed.get()) cars.push_back(car);
    return cars;
}

bool VehiclesOnPiece::RemoveDestroyed() {
    const auto destroyed =
        std::erase_if(m_Vehicles, [](const Engine::Ref<VehicleComponent>& listed) { return listed.get() == nullptr; });
    // Three cars destroyed since the last sweep give a single call with null, made after the list
    // has shrunk, so the handler reads the new Count.
    if (destroyed == 0) return false;
    if (m_OnLostVehicle) m_OnLostVehicle(nullptr);
    return true;
}

void VehiclesOnPiece::StartListening(LostVehicleHandler onLostVehicle) {
    m_OnLostVehicle = std::move(onLostVehicle);
    // A second call swaps the handler above but does not subscribe again.
    if (m_Listening) return;
    Utilities::GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
        {this, &VehiclesOnPiece::OnVehicleUnregistered});
    m_Listening = true;
}

void VehiclesOnPiece::StopListening() {
    if (m_Listening)
        Utilities::GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
            {this, &VehiclesOnPiece::OnVehicleUnregistered});
    m_Listening = false;
    m_OnLostVehicle = nullptr;
}

void VehiclesOnPiece::OnVehicleUnregistered(VehicleUnregisteredGameEvent& unregistered) {
    VehicleComponent* car = unregistered.m_VehicleComponent;
    // An event for a car that is not listed, or for null, ends here, so the handler hears only of
    // cars that were on the piece.
    if (!Remove(car)) return;
    if (m_OnLostVehicle) m_OnLostVehicle(car);
}

}  // namespace Tamsel::Racing
