// The car's flight states. PHYSICS_SIMULATION is the flight itself: it
// stops the engine, hears the simulation's landing and ground-hit events,
// switches to the off-ground mode (or recomputes the flight when already
// in it, and when a piece is dragged or dropped under it), lands the car on
// the lane the flight reaches and crashes it on a ground hit (not in the
// race's payoff). KNOCK_OUT is a flight that first detaches the car from
// its track. AIRBORN never runs: it dispatches a car that left the track to
// AIR_BOOST (boosting, or lightweight) or PHYSICS_SIMULATION, playing
// JUMP_RAMP off a jump piece. AIR_BOOST (and ROCKET_AIR_BOOST) add the air
// boost's modifier for the whole flight, play it faster and level the car
// out unless it was speed boosting.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class OffGroundVehicleSimulationHandler;
class VehicleComponent;
class VehicleSimulationController;

class VehiclePhysicsSimulationState : public VehicleState {
public:
    explicit VehiclePhysicsSimulationState(eVehicleStateID id = eVehicleStateID::PHYSICS_SIMULATION)
        : VehicleState(id) {}

    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    void ProcessGridObjectDragBegan(GridObject* gridObject) override;
    void ProcessGridObjectDragEnded(GridObject* gridObject) override;

    /// The flight reached a lane: the car lands on it.
    void ProcessSimulationAttachToTrack(Gameplay::Tracks::Track::TrackPath* trackPath, Engine::Vector3 attachPosition);
    /// The flight hit the ground: a crash, except in the race's payoff.
    void ProcessSimulationHitGround();

protected:
    /// The engine off (its stop timer stopped).
    void UpdateSimulationController() override;
    VehicleSimulationController* Simulation() const;
    VehicleComponent* Car() const;
    /// The off-ground handler when it is the current one.
    OffGroundVehicleSimulationHandler* CurrentOffGroundHandler() const;
    void Subscribe(bool subscribe);
};

class VehicleKnockOutState final : public VehiclePhysicsSimulationState {
public:
    VehicleKnockOutState() : VehiclePhysicsSimulationState(eVehicleStateID::KNOCK_OUT) {}
    /// Records the car's path and detaches it, then the flight.
    void StartState() override;
};

class VehicleAirBoostState;

class VehicleAirbornState final : public VehiclePhysicsSimulationState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleAirbornState>& fields);
    static constexpr float JUMP_SFX_DURATION = 2.655f;

    VehicleAirbornState() : VehiclePhysicsSimulationState(eVehicleStateID::AIRBORN) {}
    /// Dispatches at once; the state itself never starts.
    void StartState() override;
    bool IsSendingEventStateChanged() const override { return !m_ForceEndState; }

    std::shared_ptr<StatsModifiers> m_AirBoostModifier;

protected:
    void AddModifiers() override {}
    void RemoveModifiers() override;

private:
    bool m_ForceEndState = true;
};

class VehicleAirBoostState final : public VehiclePhysicsSimulationState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleAirBoostState>& fields);
    explicit VehicleAirBoostState(eVehicleStateID id = eVehicleStateID::AIR_BOOST)
        : VehiclePhysicsSimulationState(id) {}

    /// Takes its own copy of the lightweight modifier.
    void Initialize(MachineContext* context) override;
    /// The flight's start, then its faster clock (a new flight starts at the plain pace).
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    std::shared_ptr<StatsModifiers> m_BoostModifier;
    std::shared_ptr<StatsModifiers> m_LightweightBoost;
    bool m_WasBoostingBeforeStateStarted = false;

protected:
    void AddModifiers() override;
    void RemoveModifiers() override;
    void UpdateSimulationController() override;

private:
    void ApplyAirBoostDeltaTimeMultiplier();
    /// The lightweight copy for a car that can do lightweight tricks, else the boost modifier.
    std::shared_ptr<StatsModifiers> ChosenModifier() const;
};

}  // namespace Tamsel::Racing
