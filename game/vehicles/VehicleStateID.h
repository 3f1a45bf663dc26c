// The car's state ids, in their declaration order, and the sets the track
// follower, the camera, the sounds and the progress bars test them against.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

/// The car's state ids, in their declaration order; a state switch names one by its text.
// clang-format off
#define RACING_VEHICLE_STATE_ID(X)                                                                                    \
    X(AUTOPILOT, 0)                                                                                                   \
    X(TRACK_SPECIFIC_AUTOPILOT, 1)                                                                                    \
    X(NORMAL_RACING, 2) X(PHYSICS_SIMULATION, 3) X(AIRBORN, 4) X(CRASH, 5) X(DRAG, 6) X(RESPAWN, 7) X(SPEED_BOOST, 8) \
        X(TRICK_BOOST, 9) X(END_DRIFT_BOOST, 10) X(AIR_BOOST, 11) X(KNOCK_OUT, 12) X(STOP, 13) X(STOP_WITH_TIMER, 14) \
            X(JAMMED, 15) X(SPIKE_JAMMED, 16) X(CRUSHED, 17) X(WARP_TO_VORTEX, 18) X(WRONG_WAY, 19) X(COUNTDOWN, 20)  \
                X(INTRO, 21) X(RACE_START_BOOST, 22) X(BOOST_COLLISION, 23) X(MT_CRUSHED_COLLISION, 24)               \
                    X(OUT_OF_BOUNDS_COLLISION, 25) X(SPIN_OUT, 26) X(ZIPPER_BOOST, 27) X(QUAKE_COLLISION, 28)         \
                        X(ROCKET_BOOST, 29) X(ROCKET_AIR_BOOST, 30) X(COLLISION_SPIN_OUT, 31) X(COLLISION_WOBBLE, 32) \
                            X(ENDLESS_BOOST, 33) X(TEMP_INVINCIBLE, 34) X(ENDLESS_NORMAL_RACING, 35)
// clang-format on
ENGINE_ENUM(eVehicleStateID, int, RACING_VEHICLE_STATE_ID)

/// The boosts proper: SPEED, TRICK, END_DRIFT, AIR, RACE_START, ROCKET and ROCKET_AIR
/// (not ZIPPER_BOOST, not ENDLESS_BOOST).
bool IsBoostState(eVehicleStateID state);
/// The states in which the car flies off the track under physics: PHYSICS_SIMULATION,
/// AIR_BOOST and KNOCK_OUT (not AIRBORN, not ROCKET_AIR_BOOST).
bool IsPhysicsSimulation(eVehicleStateID state);
bool IsPhysicsSimulation(std::string_view stateID);
/// The car warped into the vortex at the race's end.
bool HasReachedPortal(eVehicleStateID state);

}  // namespace Tamsel::Racing
