// A car as its racing camera reads it: the camera anchors' follow point, the
// grid object under it, the simulation's speeds and the current simulation
// handler's prediction of where the car will be a distance ahead.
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

private:
    Engine::Ref<VehicleComponent> m_Vehicle;
};

}  // namespace Tamsel::Racing
