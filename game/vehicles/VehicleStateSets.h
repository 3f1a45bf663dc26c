// What the power-ups, obstacles and contacts read of a car: whether its
// current state is one of a set, and where its track follower is.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/Transform.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

/// The car has a current state and it is one of the set's.
template <typename Set>
bool IsVehicleInState(const VehicleComponent* vehicle, const Set& states) {
    if (vehicle == nullptr || !vehicle->GetVehicleContext()) return false;
    const std::optional<eVehicleStateID> current = vehicle->GetVehicleContext()->CurrentStateID();
    return current && std::find(std::begin(states), std::end(states), *current) != std::end(states);
}

/// The position of the car's track follower (the car's own without one).
inline Engine::Vector3 VehicleFollowerPosition(const VehicleComponent& car) {
    const TRVehicleBase* follower = car.VehicleBase();
    return follower != nullptr ? follower->transform()->position() : car.transform()->position();
}

}  // namespace Tamsel::Racing
