// The car's simulation: which of its modes moves it and the records a flight reads.
// Stand-in: the track-based, off-ground and crash simulation handlers themselves.
// It holds what the machines that throw cars set so far: the mode, the jump
// kind, the launch and current velocity vectors, the stunt switch, the
// gravity of flights, a count of simulation starts, and the hit-ground event
// that a flight raises when it lands (raised by hand until the off-ground
// handler lands cars itself).
#pragma once

#include "engine/Event.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// Which simulation moves the car: along the track, in a flight, or crashing.
enum class eSimulationMode { TRACK_BASED = 1, SIMULATION = 2, CRASH = 3 };

/// What kind of flight the car is in.
enum class eCurrentJumpType { NONE = 0, NORMAL_JUMP = 1, TILE_BOUNCE = 2, COLLISION_BOUNCE = 3 };

class VehicleSimulationController {
public:
    /// The default air gravity of the simulation properties.
    static constexpr float DEFAULT_GRAVITY_ACCELERATION = -6.8f;

    eSimulationMode CurrentSimulationMode() const { return m_CurrentSimulationMode; }
    /// Ends the old mode's simulation and starts the new one's; nothing when unchanged.
    void ChangeSimulationMode(eSimulationMode mode) {
        if (mode == m_CurrentSimulationMode) return;
        m_CurrentSimulationMode = mode;
        StartSimulation();
    }
    /// Starts the current mode's simulation (again).
    void StartSimulation() { ++m_SimulationStarts; }
    int SimulationStarts() const { return m_SimulationStarts; }

    /// The gravity of airborne cars.
    float GravityAcceleration() const { return m_GravityAcceleration; }
    void SetGravityAcceleration(float value) { m_GravityAcceleration = value; }

    /// The game context's simulation multiplier of the car's frame time (1 without one).
    float DeltaTimeMultiplier() const { return m_DeltaTimeMultiplier; }
    void SetDeltaTimeMultiplier(float value) { m_DeltaTimeMultiplier = value; }
    /// The current mode's step: counted, then announced with the step's time.
    void UpdateSimulationController(float deltaTime) {
        ++m_SimulationSteps;
        m_OnSimulationStep.Invoke(deltaTime);
    }
    int SimulationSteps() const { return m_SimulationSteps; }
    Tamsel::Event<float>& OnSimulationStep() { return m_OnSimulationStep; }

    /// Raised when a flight lands on the road.
    Tamsel::Event<>& OnSimulationHitGround() { return m_OnSimulationHitGround; }
    void RaiseSimulationHitGround() { m_OnSimulationHitGround.Invoke(); }

    eCurrentJumpType m_CurrentJumpType = eCurrentJumpType::NONE;
    Engine::Vector3 m_ExternalLaunchVelocity;  // the launch a piece gave the flight
    Engine::Vector3 m_CurrentVelocityVector;   // the flight's velocity now
    bool m_StuntsDisabled = false;             // no stunts in this flight

private:
    eSimulationMode m_CurrentSimulationMode = eSimulationMode::TRACK_BASED;
    float m_GravityAcceleration = DEFAULT_GRAVITY_ACCELERATION;
    int m_SimulationStarts = 0;
    float m_DeltaTimeMultiplier = 1.0f;
    int m_SimulationSteps = 0;
    Tamsel::Event<float> m_OnSimulationStep;
    Tamsel::Event<> m_OnSimulationHitGround;
};

}  // namespace Tamsel::Racing
