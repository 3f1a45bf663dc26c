// The cars on a piece of road, each held once and weakly: the pieces that
// play a loop while cars are on them (money, fuel, a piece's own loop) count
// with it instead of adding and subtracting numbers, so an unmatched detach
// changes nothing, and a car destroyed or unregistered on the piece leaves
// the set, letting the loop stop.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleUnregisteredGameEvent;

class VehiclesOnPiece {
public:
    /// Told of a car that left without a detach: an unregistered car, or null
    /// for one destroyed since the last check.
    using LostVehicleHandler = std::function<void(VehicleComponent*)>;

    VehiclesOnPiece() = default;
    VehiclesOnPiece(const VehiclesOnPiece&) = delete;
    VehiclesOnPiece& operator=(const VehiclesOnPiece&) = delete;
    ~VehiclesOnPiece() { StopListening(); }

    /// True when the car was not in the set yet.
    bool Add(VehicleComponent* car);
    /// True when the car was in the set.
    bool Remove(VehicleComponent* car);
    bool Contains(const VehicleComponent* car) const;
    std::size_t Count() const { return m_Vehicles.size(); }
    bool Empty() const { return m_Vehicles.empty(); }
    void Clear() { m_Vehicles.clear(); }
    /// The live cars, in the order they came.
    std::vector<VehicleComponent*> Vehicles() const;

    /// Drops the cars destroyed since the last check and, when any was
    /// dropped, tells the handler once; true then.
    bool RemoveDestroyed();

    /// Listens for cars unregistered from the scene; one of the set leaves it
    /// and the handler is told.
    void StartListening(LostVehicleHandler onLostVehicle);
    void StopListening();

private:
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& unregistered);

    std::vector<Engine::Ref<VehicleComponent>> m_Vehicles;
    LostVehicleHandler m_OnLostVehicle;
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
