// The hub component of a car: its definition, who drives it, and what the sound, the camera and the race read.
// Stand-in: the vehicle's controller, simulation modes, state machine, stats handler and visuals.
// The motion values are set by whoever drives the car (the tests, for now);
// the state ids are those the car's state machine will switch between.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleDefinition;

/// The car's states, by the names its state machine uses.
#define RACING_VEHICLE_STATE_IDS(X) \
    X(NONE) X(IDLE) X(TRACK_BASED) X(PHYSICS_SIMULATION) X(AIR_BOOST) X(KNOCK_OUT) X(CRASH) X(RESPAWN) X(FINISHED)
ENGINE_ENUM(eVehicleStateID, int, RACING_VEHICLE_STATE_IDS)

/// True for the states in which the car flies off the track under physics.
bool IsPhysicsSimulation(std::string_view stateID);

class VehicleComponent : public Engine::Behaviour {
public:
    std::shared_ptr<VehicleDefinition> m_VehicleDefinition;  // the car
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    bool m_IsHuman = false;            // a person drives it
    float m_CurrentVelocity = 0.0f;    // units a second along the track
    float m_RawMaxVelocity = 0.0f;     // without stat modifiers
    float m_MaxVelocity = 0.0f;        // with the active stat modifiers
    bool m_IsAttachedToTrack = false;  // follows a track path now
    std::string m_PreviousStateID;     // the state before the current one

    bool IsHuman() const { return m_IsHuman; }
    GameEnums::ePlayerID PlayerID() const { return m_PlayerID; }
    /// The definition's vehicle id (NONE without a definition).
    GameEnums::eVehicleID VehicleID() const;
    /// The definition's engine sound set (NONE without a definition).
    GameEnums::eVehicleSFXCollection VehicleSFXCollection() const;
    bool IsAttachedToTrack() const { return m_IsAttachedToTrack; }
    float CurrentVelocity() const { return m_CurrentVelocity; }
    float GetMaxVelocity() const { return m_MaxVelocity; }
    float GetRawMaxVelocity() const { return m_RawMaxVelocity; }
    const std::string& PreviousStateID() const { return m_PreviousStateID; }
};

}  // namespace Tamsel::Racing
