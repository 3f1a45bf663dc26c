// A crush by a boosting monster truck: the crush, except that an invulnerable
// car is spared before its camera shakes.
#pragma once

#include <memory>

#include "game/vehicles/VehicleCrushedState.h"

namespace Tamsel::Racing {

class StatsModifiers;

class VehicleMTSquashedCollisionState : public VehicleCrushedState {
public:
    explicit VehicleMTSquashedCollisionState(eVehicleStateID id = eVehicleStateID::MT_CRUSHED_COLLISION)
        : VehicleCrushedState(id) {}

    void StartState() override;

    std::shared_ptr<StatsModifiers> m_InvulnerableStatsModifier;  // carried in the data; nothing reads it
};

}  // namespace Tamsel::Racing
