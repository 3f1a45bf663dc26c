// Racing under the player's or the AI's control, on the track: the
// simulation runs track-based with the car's own speed limits, the race
// samples the accelerate taps while the state runs, and a piece the builder
// swaps under the car drops it into the physics simulation. It is the base
// of the boosts, the spin-outs and the wrong-way state. Its end logic runs
// before the follower starts, so a follower of the same family keeps the
// tap sampling running.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class GridObjectReplacedGameEvent;

class VehicleNormalRacingState : public VehicleState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleNormalRacingState>& fields);
    static constexpr float DEFAULT_AUTO_PILOT_ACCELERATION = 1.0f;

    explicit VehicleNormalRacingState(eVehicleStateID id = eVehicleStateID::NORMAL_RACING) : VehicleState(id) {}
    ~VehicleNormalRacingState() override;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;

    bool m_ApplyAcceleration = false;  // force the engine acceleration every frame
    float m_AutoPilotAcceleration = DEFAULT_AUTO_PILOT_ACCELERATION;

protected:
    void UpdateSimulationController() override;
    /// In a race, resumes the tap sampling; listens for pieces replaced under the car.
    virtual void ProcessStartStateLogic();
    /// Stops listening; in a race, pauses the tap sampling.
    virtual void ProcessEndStateLogic();
    void OnGridObjectReplaced(GridObjectReplacedGameEvent& gameEvent);

private:
    void ListenForReplacedPieces(bool listen);
    bool m_IsListeningForReplacedPieces = false;
};

}  // namespace Tamsel::Racing
