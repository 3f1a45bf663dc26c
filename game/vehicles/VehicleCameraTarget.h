// A car as its racing camera reads it: the camera anchors' follow point, the
// grid object under it, the simulation's speeds and the current simulation
// handler's prediction of where the car will be a distance ahead; the kinds
// of its states, its edges and ground hits for the camera controller; its
// track follower, the track ahead and its drift tilt for the normal camera.
#pragma once

#include "engine/Object.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleCameraTarget final : public IRacingCameraTarget {
public:
    explicit VehicleCameraTarget(VehicleComponent* vehicle);

    VehicleComponent* Vehicle() const override;
    Engine::Transform* FollowParent() const override;
    Engine::Transform* GridObjectTransform() const override;
    float CurrentVelocity() const override;
    float MaxVelocity() const override;
    std::optional<Engine::Vector3> PredictPosition(float distance) const override;
    Engine::Component* VehicleObject() const override;
    TRVehicleBase* VehicleBase() const override;
    bool IsBoostState(std::string_view stateID) const override;
    bool IsPhysicsSimulationState(std::string_view stateID) const override;
    bool IsGoingBackwards() const override;
    bool IsLightweight() const override;
    bool IsMonsterTruck() const override;
    void PlayRespawnParticles() override;
    Tamsel::Event<>* OnSimulationHitGround() const override;
    Engine::Transform* TrackFollowerTransform() const override;
    std::optional<Engine::Vector3> TrackPathLookAhead(float distance) const override;
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> CurrentTrackPathEnd() const override;
    float CameraTiltRatio() const override;
    Engine::Transform* JumpBackwardsFollow() const override;
    Engine::Vector3 SimulationVelocity() const override;
    bool ShowsBoostCircleVignette() const override;
    Engine::Transform* VisualTransform() const override;
    std::optional<float> CountdownBoostRatio() const override;
    void LeaveAutopilot() override;

    /// The maker the cameras call for a car.
    static std::unique_ptr<IRacingCameraTarget> Make(VehicleComponent* vehicle);

private:
    Engine::Ref<VehicleComponent> m_Vehicle;
};

}  // namespace Tamsel::Racing
