// The pickup a car holds and uses.
// Stand-in: collecting, holding and using pickups (nitro, rocket, coins).
// It holds what the power-up controllers read so far: the power-up tuning.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "game/vehicles/PickupProperties.h"

namespace Tamsel::Racing {

class VehiclePickupHandler : public Engine::Behaviour {
public:
    std::shared_ptr<PickupProperties> m_PickupProperties;
};

}  // namespace Tamsel::Racing
