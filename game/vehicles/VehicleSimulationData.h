// The car's simulation record: its engine acceleration, signed speed along
// the track and maximum speed, its world velocity in a flight, and what it
// last touched: the path and pieces it last drove on with its axes and
// position there, the launch a piece gave it, the receiver it last bounced
// off, the kind of flight it is in and whether that flight plays stunts.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class GridObject;

/// What kind of flight the car is in.
enum class eCurrentJumpType { NONE = 0, NORMAL_JUMP = 1, TILE_BOUNCE = 2, COLLISION_BOUNCE = 3 };

/// What a launch asked of the car's off-ground simulation.
struct VehicleLaunchRequest {
    Engine::Vector3 forward;
    float trajectoryAngle = 0.0f;
    float tilesLaunchDistance = 0.0f;
    bool includeMinimumTileDistance = false;
};

class VehicleSimulationData {
public:
    float m_EngineAcceleration = 0.0f;  // units per second squared along the track
    float m_CurrentVelocity = 0.0f;     // signed speed along the track
    float m_MaxVelocity = -1.0f;        // -1: none set yet
    Engine::Vector3 m_CurrentVelocityVector;
    std::string m_LastAttachedTrackPathID;
    Engine::Vector3 m_LastAttachedVehicleForwardDirection;
    Engine::Vector3 m_LastAttachedVehicleRightDirection;
    Engine::Vector3 m_LastAttachedVehicleWorldPosition;
    float m_AirBoostDeltaTimeMultiplier = 1.0f;
    Engine::Vector3 m_ExternalLaunchVelocity;
    Engine::Ref<Engine::Component> m_LastAttachedValidTrackPieceComponent;
    Engine::Ref<Engine::Component> m_LastAttachedTrackPieceComponent;
    Engine::Ref<Engine::Component> m_LastCollidedCollisionReceiver;
    eCurrentJumpType m_CurrentJumpType = eCurrentJumpType::NONE;
    bool _stuntsDisabled = false;

    /// Speeds, the air-boost multiplier, what was last touched and the jump kind back to their start;
    /// the maximum speed, the cached axes and position, the launch and the stunt switch stay.
    void ResetVehicleParameters() {
        m_EngineAcceleration = 0.0f;
        m_CurrentVelocity = 0.0f;
        m_AirBoostDeltaTimeMultiplier = 1.0f;
        m_LastAttachedTrackPathID.clear();
        m_LastAttachedTrackPieceComponent = nullptr;
        m_LastAttachedValidTrackPieceComponent = nullptr;
        m_LastCollidedCollisionReceiver = nullptr;
        m_CurrentVelocityVector = {};
        m_CurrentJumpType = eCurrentJumpType::NONE;
    }

    // --- What tests read: the launches asked of the off-ground simulation.
    std::vector<VehicleLaunchRequest> m_Launches;
};

}  // namespace Tamsel::Racing
