/*
 * Supplies the boost multiplier from the car's stats, looked up through context, stats handler and
 * stats on each call; a missing link anywhere in that chain gives 0.
 */
#include "game/vehicles/VehicleEndDriftBoostState.h"

#include "game/framework/vehicles/VehicleStats.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

float VehicleEndDriftBoostState::GetMultiplier() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    const Vehicles::VehicleStats* vehicleStats = stats != nullptr ? stats->VehicleStats() : nullptr;
    return vehicleStats != nullptr ? vehicleStats->GetEndDriftSpeedMultiplier() : 0.0f;
}

}  // namespace Tamsel::Racing
