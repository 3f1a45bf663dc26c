// What a racing camera reads of the car it follows: its follow point (also
// its up for the cameras), the grid object under it for the ground planes,
// its speeds and the point it will reach a distance ahead; what the camera
// controller turns into camera modes (the kind of state the car entered,
// whether it goes backwards or is lightweight, its ground hits); and what
// the normal camera frames (the track follower and the track ahead, the
// drift tilt, a monster truck). The vehicles library answers it for a car,
// since the cameras sit below the cars.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/Event.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TRVehicleBase;
class VehicleComponent;

class IRacingCameraTarget {
public:
    virtual ~IRacingCameraTarget() = default;
    /// The car the events name.
    virtual VehicleComponent* Vehicle() const = 0;
    /// The camera anchors' follow point, or none.
    virtual Engine::Transform* FollowParent() const = 0;
    /// The car's grid object (its position and up trace the road).
    virtual Engine::Transform* GridObjectTransform() const = 0;
    /// Units a second along its way; below 0 when reversing.
    virtual float CurrentVelocity() const = 0;
    virtual float MaxVelocity() const = 0;
    /// Where the car will be `distance` ahead, as its current simulation predicts; none without one.
    virtual std::optional<Engine::Vector3> PredictPosition(float distance) const = 0;

    /// The car as the scene's component (what the race's lookups compare).
    virtual Engine::Component* VehicleObject() const { return nullptr; }
    /// The car's track follower (what the track's camera adjustments name).
    virtual TRVehicleBase* VehicleBase() const { return nullptr; }
    /// A boost state id (the car's boost states, the air boost among them).
    virtual bool IsBoostState(std::string_view /*stateID*/) const { return false; }
    /// A state id that flies the car by its physics simulation.
    virtual bool IsPhysicsSimulationState(std::string_view /*stateID*/) const { return false; }
    /// A launch aims the car against its heading.
    virtual bool IsGoingBackwards() const { return false; }
    /// The car's edges include the lightweight one.
    virtual bool IsLightweight() const { return false; }
    virtual bool IsMonsterTruck() const { return false; }
    /// Plays the car's respawn particles.
    virtual void PlayRespawnParticles() {}
    /// Raised when a flight of the car hits the ground; none for a car without a simulation.
    virtual Tamsel::Event<>* OnSimulationHitGround() const { return nullptr; }
    /// The transform of the car's track follower, or none.
    virtual Engine::Transform* TrackFollowerTransform() const { return nullptr; }
    /// On a track path: the follower's position `distance` ahead along its
    /// original path minus its last position on the path; none off a path.
    virtual std::optional<Engine::Vector3> TrackPathLookAhead(float /*distance*/) const { return std::nullopt; }
    /// The end of the current simulation's track path and the direction there; none without one.
    virtual std::optional<std::pair<Engine::Vector3, Engine::Vector3>> CurrentTrackPathEnd() const {
        return std::nullopt;
    }
    /// The camera anchors' point behind a car that flies backwards, or none.
    virtual Engine::Transform* JumpBackwardsFollow() const { return nullptr; }
    /// The simulation's velocity vector (units a second).
    virtual Engine::Vector3 SimulationVelocity() const { return Engine::Vector3::zero; }
    /// The drift's signed camera tilt ratio (about -1 to 1; 0 without a drift controller).
    virtual float CameraTiltRatio() const { return 0.0f; }
    /// Whether the boost the car is in shows the boost's circle vignette (a trick
    /// or drift-end boost does not; any other boost does).
    virtual bool ShowsBoostCircleVignette() const { return true; }
    /// The transform of the car's loaded visual, or none.
    virtual Engine::Transform* VisualTransform() const { return nullptr; }
    /// The countdown's launch-lever ratio (0 to 1); none for a car without a countdown state.
    virtual std::optional<float> CountdownBoostRatio() const { return std::nullopt; }
    /// Takes the car out of autopilot into normal racing; nothing in any other state.
    virtual void LeaveAutopilot() {}
};

/// Makes the camera view of a car. The vehicles library sets it when it
/// registers its types; without one a car gives no view.
using RacingCameraTargetMaker = std::unique_ptr<IRacingCameraTarget> (*)(VehicleComponent* vehicle);
void SetRacingCameraTargetMaker(RacingCameraTargetMaker maker);
std::unique_ptr<IRacingCameraTarget> MakeRacingCameraTarget(VehicleComponent* vehicle);

}  // namespace Tamsel::Racing
