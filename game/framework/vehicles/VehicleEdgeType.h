// The edges a car can have: perks that vary its handling, each copy of an
// edge adding its effect once more. VehicleEdgeHelper draws one at random.
#pragma once

#include "engine/content/EnumNames.h"

#define RACING_EVEHICLEEDGETYPE_LIST(X) \
    X(NONE, 0)                          \
    X(LIGHTWEIGHT, 1)                   \
    X(STURDY, 2)                        \
    X(TOP_SPEED, 3)                     \
    X(BOOST_SPEED, 4)                   \
    X(TRACTION, 5)                      \
    X(TRICKSTER, 6)

namespace Tamsel::Racing::Vehicles {

ENGINE_ENUM(eVehicleEdgeType, int, RACING_EVEHICLEEDGETYPE_LIST)

class VehicleEdgeHelper {
public:
    VehicleEdgeHelper() = delete;

    /// A uniformly random edge from NONE to TRICKSTER inclusive, from the
    /// engine's random source.
    static eVehicleEdgeType GetRandomEdgeType();
};

}  // namespace Tamsel::Racing::Vehicles
