/*
 * Tests state ids against fixed sets, which may overlap: AIR_BOOST counts both as a boost and as
 * physics simulation.
 */
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

bool IsBoostState(eVehicleStateID state) {
    switch (state) {
        case eVehicleStateID::SPEED_BOOST:
        case eVehicleStateID::TRICK_BOOST:
        case eVehicleStateID::END_DRIFT_BOOST:
        case eVehicleStateID::AIR_BOOST:
        case eVehicleStateID::RACE_START_BOOST:
        case eVehicleStateID::ROCKET_BOOST:
        case eVehicleStateID::ROCKET_AIR_BOOST:
            return true;
        // An id added to the enum is no boost until it is listed above.
        default:
            return false;
    }
}

bool IsPhysicsSimulation(eVehicleStateID state) {
    return state == eVehicleStateID::PHYSICS_SIMULATION || state == eVehicleStateID::AIR_BOOST ||
           state == eVehicleStateID::KNOCK_OUT;
}

bool IsPhysicsSimulation(std::string_view stateID) {
    const auto state = Engine::EnumFromName<eVehicleStateID>(stateID);
    // A text that names no state yields an empty optional and so counts as not simulated.
    return state && IsPhysicsSimulation(*state);
}

bool HasReachedPortal(eVehicleStateID state) { return state == eVehicleStateID::WARP_TO_VORTEX; }

}  // namespace Tamsel::Racing
