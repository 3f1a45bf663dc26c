// The common base of a car's simulation handlers (track-based, off-ground,
// crash): the controller that runs them, the frame time, and what the
// camera and the car ask of whichever handler is current.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TRVehicleBase;
class VehicleSimulationController;

class BaseVehicleSimulationHandler : public Engine::Behaviour {
public:
    void OnDestroy() override { CleanUp(); }

    /// Keeps the controller and the car's track follower: the one its driving controller moves, else
    /// the one given.
    virtual void Initialize(VehicleSimulationController* vehicleSimulationController, TRVehicleBase* trackFollower);
    virtual void CleanUp() {
        m_VehicleSimulationController = nullptr;
        m_TrackFollower = nullptr;
    }
    virtual void StartSimulation() {}
    virtual void UpdateSimulation(float deltaTime) { m_CurrentDeltaTime = deltaTime; }
    virtual void EndSimulation() {}
    /// Where the car will be that far ahead; the invalid vector here.
    virtual Engine::Vector3 GetPredictedPosition(float lookAheadDistance) const;
    /// The end of the follower's current track path; the invalid vector without a follower.
    virtual Engine::Vector3 GetCurrentTrackPathEndPosition(Engine::Vector3& direction) const;
    /// The track piece a flight is planned to land on; none here.
    virtual Engine::Component* GetLandingTrackPieceComponent() const { return nullptr; }
    /// The flight's transform animations performed a jump trick (a flight handler's answer).
    virtual bool PerformedJumpTrick() const { return false; }

    VehicleSimulationController* SimulationController() const { return m_VehicleSimulationController; }
    /// The follower's transform, for the airborne camera's look-at point; null without a follower.
    Engine::Transform* GetVehicleTransform() const;
    float CurrentDeltaTime() const { return m_CurrentDeltaTime; }

protected:
    VehicleSimulationController* m_VehicleSimulationController = nullptr;
    TRVehicleBase* m_TrackFollower = nullptr;
    float m_CurrentDeltaTime = 0.0f;
};

/// In crash mode the car is not moved by its simulation.
class CrashVehicleSimulationHandler final : public BaseVehicleSimulationHandler {};

}  // namespace Tamsel::Racing
