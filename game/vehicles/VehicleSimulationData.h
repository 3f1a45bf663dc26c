// The car's simulation records that the track effects set and a flight reads.
// Stand-in: the rest of the records (velocities, last attached path and position, jump kind).
// It holds the pieces the car last attached to and the launches asked of
// its off-ground simulation.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// What a launch asked of the car's off-ground simulation.
struct VehicleLaunchRequest {
    Engine::Vector3 forward;
    float trajectoryAngle = 0.0f;
    float tilesLaunchDistance = 0.0f;
    bool includeMinimumTileDistance = false;
};

/// The car's simulation records that the track effects set.
struct VehicleSimulationData {
    Engine::Ref<Engine::Component> m_LastAttachedTrackPieceComponent;
    Engine::Ref<Engine::Component> m_LastAttachedValidTrackPieceComponent;

    // --- What tests read: the launches asked of the off-ground simulation.
    std::vector<VehicleLaunchRequest> m_Launches;
};

}  // namespace Tamsel::Racing
