// The rules that turn an event into a flight velocity: a ballistic launch
// toward a point a number of tiles ahead (catapults, launcher pieces and the
// out-of-bounds knock throw the car with it), the bounce off something hit
// in the air with its head-on nudge, the bounce off a tile, and whether a
// landing keeps the way the car was driving. What needs the road (the
// receiver hit, the lane landed on) is in game/driving/OffGroundRoadHelper.h.
#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class TRVehicleBase;
class VehicleSimulationData;

class OffGroundVehicleSimulationHandlerHelper {
public:
    /// The tile size of a launch without a grid.
    static constexpr float DEFAULT_TILE_SIZE = 10.0f;
    /// Tiles a launch adds when it asks for the minimum distance.
    static constexpr float MINIMUM_TILE_DISTANCE = 1.5f;
    /// The speed gain of a bounce off something without a physics material.
    static constexpr float DEFAULT_COLLISION_BOUNCE_SPEED_MULTIPLIER = 1.25f;
    /// At or below this dot product a bounce sends the car straight back the way it came.
    static constexpr float HEAD_ON_BOUNCE_DOT = -0.975f;
    /// The share of the incoming level direction a head-on bounce gains.
    static constexpr float HEAD_ON_BOUNCE_NUDGE = 0.2f;

    /// Throws the car `tilesLaunchDistance` tiles (1.5 more with the minimum distance) along
    /// `forwardVector` at `trajectoryAngle` degrees above the horizontal: the velocity is stored
    /// as the flight's launch, the engine stops, a car on the track records where it left it, and
    /// the car is knocked out (a running knock-out starts again). A launch no arc can fly is
    /// logged and skipped; false then, or without a car.
    static bool SetLaunchVelocity(TRVehicleBase* vehicleBase, Engine::Vector3 forwardVector, float trajectoryAngle,
                                  float tilesLaunchDistance, bool includeMinimumTileDistance);
    /// The velocity of such a launch from `position`; none when no finite arc reaches the landing.
    static std::optional<Engine::Vector3> GetLaunchVelocity(Engine::Vector3 position, Engine::Vector3 forwardVector,
                                                            float trajectoryAngle, float tilesLaunchDistance,
                                                            bool includeMinimumTileDistance, float tileSize,
                                                            float gravity);
    /// The ballistic velocity along `slope` (rise over run) whose arc under `gravity` passes through
    /// the landing point; none when no real arc does (no horizontal distance, a landing on or above
    /// the launch line, no downward gravity).
    static std::optional<Engine::Vector3> GetBallisticVelocity(float slope, Engine::Vector3 launchPosition,
                                                               Engine::Vector3 landingPosition, float gravity);

    /// The mirror of the velocity about the hit normal, its speed times `speedMultiplier`.
    static void CalculatePostCollisionBounceVelocityVector(Engine::Vector3& currentVelocity,
                                                           Engine::Vector3 collisionNormalVector,
                                                           float speedMultiplier);
    /// A bounce straight back gains a nudge along the incoming level direction (the car's last
    /// forward on the track when it came straight down), so it never retraces its path.
    static void ProcessPostCollisionBounceVelocityVector(Engine::Vector3& currentVelocityVector,
                                                         Engine::Vector3 preBounceVelocityVector,
                                                         const VehicleSimulationData& simulationData);
    /// The bounce with its head-on nudge.
    static void CalculatePostCollisionVelocityVector(Engine::Vector3& currentVelocity,
                                                     Engine::Vector3 collisionNormalVector,
                                                     const VehicleSimulationData& simulationData,
                                                     float speedMultiplier);
    /// (x × forward factor, −y × up factor, z × forward factor).
    static void CalculatePostTileBounceVelocityVector(Engine::Vector3& velocityVector, float tileBounceUpLimitingFactor,
                                                      float tileBounceForwardLimitingFactor);
    /// Whether a lane running along `pathForwardAtPoint` where the car lands keeps the car's
    /// last driving direction on the track (both seen level).
    static bool VehicleWillAttachInCompatibleDirection(Engine::Vector3 pathForwardAtPoint,
                                                       const VehicleSimulationData& vehicleSimulationData);
    /// (x, 0, z) normalised; zero when that is 1e-5 long or less.
    static Engine::Vector3 LevelDirection(Engine::Vector3 v);
};

}  // namespace Tamsel::Racing
