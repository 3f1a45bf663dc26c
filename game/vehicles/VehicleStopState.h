// The car stands still: its simulation is reset with no maximum velocity and
// its track follower's movement is locked until the state is left. The base
// of the timed stop and of the warp into the finish vortex.
#pragma once

#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class TRVehicleBase;

class VehicleStopState : public VehicleState {
public:
    explicit VehicleStopState(eVehicleStateID id = eVehicleStateID::STOP) : VehicleState(id) {}

    void StartState() override;
    /// Nothing moves while stopped: no animations, no modifier timeout.
    void UpdateState(float /*deltaTime*/) override {}
    void CancelState() override;
    void EndState() override;

protected:
    void UpdateSimulationController() override;
    /// Unlocks the movement.
    virtual void ProcessStateEnded();
    /// Resets the simulation's parameters and runs a step of no time.
    void ResetAndStepSimulation(bool noMaxVelocity);
    TRVehicleBase* Follower() const;
};

}  // namespace Tamsel::Racing
