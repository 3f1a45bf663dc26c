/*
 * Computes the velocities of a car that leaves the road: the arc of a launch and the rebounds from
 * surfaces and tiles. SetLaunchVelocity takes the car's position, the scene's tile size and
 * gravity, solves the arc through GetLaunchVelocity and GetBallisticVelocity, stores the result in
 * the simulation data and then starts the KNOCK_OUT state. The bounce functions keep no state and
 * rewrite the velocity passed to them. Directions on the road are compared with their height
 * removed.
 */
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tiles are measured by the x size of the grid's reference tile; the default stands in when there
// is no grid handler or no grid.
float SceneTileSize() {
    const GridHandler* gridHandler = RacingServices::Get<GridHandler>();
    const Grid* grid = gridHandler != nullptr ? gridHandler->GetGrid() : nullptr;
    return grid != nullptr ? grid->ReferenceTileSize().x : OffGroundVehicleSimulationHandlerHelper::DEFAULT_TILE_SIZE;
}

}  // namespace

// A vector that is almost vertical has no level direction and gives zero, which callers must
// expect.
Vector3 OffGroundVehicleSimulationHandlerHelper::LevelDirection(Vector3 v) {
    const Vector3 level(v.x, 0.0f, v.z);
    return level.magnitude() > 1e-5f ? level.normalized() : Vector3::zero;
}

// Solves the arc for the horizontal speed v. Gravity is signed, negative for down. With gravity
// -10, slope 1 and a landing 10 away at the same height, drop is -10, squared is 10 * -50 / -10 =
// 50, and v is about 7.07, both forward and up.
std::optional<Vector3> OffGroundVehicleSimulationHandlerHelper::GetBallisticVelocity(float slope,
                                                                                     Vector3 launchPosition,
                                                                                     Vector3 landingPosition,
                                                                                     float gravity) {
    const float dx = landingPosition.x - launchPosition.x;
    const float dz = landingPosition.z - launchPosition.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d <= 1e-5f || !std::isfinite(slope)) return std::nullopt;
    // The arc y(x) = y0 + slope x + (g / 2)(x / v)^2 through the landing point.
    const float drop = landingPosition.y - (launchPosition.y + d * slope);
    const float squared = d * (gravity * 0.5f * d) / drop;
    // A landing point on the launch line makes drop 0, and one on the wrong side of it makes
    // squared negative; neither has an arc. The negated comparison also rejects NaN.
    if (!(squared > 0.0f) || !std::isfinite(squared)) return std::nullopt;
    const float v = std::sqrt(squared);
    // v is the speed over the ground, so the vertical part is v times the slope and the total
    // speed is higher.
    const Vector3 velocity(v * dx / d, v * slope, v * dz / d);
    if (!IsFinite(velocity)) return std::nullopt;
    return velocity;
}

std::optional<Vector3> OffGroundVehicleSimulationHandlerHelper::GetLaunchVelocity(
    Vector3 position, Vector3 forwardVector, float trajectoryAngle, float tilesLaunchDistance,
    bool includeMinimumTileDistance, float tileSize, float gravity) {
    const float slope = std::tan(trajectoryAngle * std::numbers::pi_v<float> / 180.0f);
    const float tiles = (includeMinimumTileDistance ? MINIMUM_TILE_DISTANCE : 0.0f) + tilesLaunchDistance;
    // forwardVector is used at its given length and tilt: a length other than 1 scales the
    // distance, and a tilt raises or lowers the landing point. With a level vector, an angle of 0
    // yields no arc.
    const Vector3 landing = position + forwardVector * (tiles * tileSize);
    return GetBallisticVelocity(slope, position, landing, gravity);
}

// Returns false before anything on the car has changed, either without a car or without an arc.
// True means that the velocity is set, even when the car has no context to change state.
bool OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(TRVehicleBase* vehicleBase, Vector3 forwardVector,
                                                                float trajectoryAngle, float tilesLaunchDistance,
                                                                bool includeMinimumTileDistance) {
    VehicleComponent* car = vehicleBase != nullptr ? vehicleBase->GetVehicleComponent() : nullptr;
    if (car == nullptr) return false;
    VehicleSimulationController& simulation = car->GetVehicleSimulationController();
    const std::shared_ptr<SimulationProperties>& properties = simulation.GetSimulationProperties();
    const float gravity =
        properties ? properties->AirGravity() : VehicleSimulationController::DEFAULT_GRAVITY_ACCELERATION;
    const std::optional<Vector3> velocity =
        GetLaunchVelocity(vehicleBase->transform()->position(), forwardVector, trajectoryAngle, tilesLaunchDistance,
                          includeMinimumTileDistance, SceneTileSize(), gravity);
    if (!velocity) {
        Engine::Debug::LogError(std::string("[Off-ground launch] no arc at ")
                                    .append(std::to_string(trajectoryAngle))
                                    .append(" degrees over ")
                                    .append(std::to_string(tilesLaunchDistance))
                                    .append(" tiles: the launch is skipped"));
        return false;
    }
    VehicleSimulationData& data = car->GetVehicleSimulationData();
    data.m_Launches.push_back({forwardVector, trajectoryAngle, tilesLaunchDistance, includeMinimumTileDistance});
    // Both velocities are written before the state change below, so whatever KNOCK_OUT starts
    // already finds the new launch.
    data.m_ExternalLaunchVelocity = *velocity;
    data.m_CurrentVelocityVector = *velocity;
    simulation.SetEngineAcceleration(0.0f, true);
    // Only a track-based handler has this cache to refresh; for any other current handler the cast
    // gives null.
    if (auto* trackBased =
            dynamic_cast<TrackBasedVehicleSimulationHandler*>(simulation.CurrentVehicleSimulationHandler()))
        trackBased->UpdateCachedVehicleInfo();
    VehicleContext* context = car->GetVehicleContext();
    if (context == nullptr) return true;
    // A launch during KNOCK_OUT starts the current state again directly, since the car is already
    // in the state it would change to.
    if (context->CurrentStateID() == eVehicleStateID::KNOCK_OUT) {
        if (VehicleState* knockOut = context->CurrentVehicleState()) knockOut->StartState();
    } else {
        context->SetState(eVehicleStateID::KNOCK_OUT);
    }
    return true;
}

// Mirrors the direction about the surface and scales the speed. The normal must have unit length.
// For velocity (3, -4, 0), normal (0, 1, 0) and multiplier 0.5, the direction (0.6, -0.8, 0)
// becomes (0.6, 0.8, 0) and the result is (1.5, 2, 0). A car at rest stays at rest.
void OffGroundVehicleSimulationHandlerHelper::CalculatePostCollisionBounceVelocityVector(Vector3& currentVelocity,
                                                                                         Vector3 collisionNormalVector,
                                                                                         float speedMultiplier) {
    const float speed = currentVelocity.magnitude();
    const Vector3 incoming = speed > 1e-5f ? currentVelocity * (1.0f / speed) : Vector3::zero;
    Vector3 reflected = incoming - collisionNormalVector * (2.0f * Vector3::Dot(collisionNormalVector, incoming));
    reflected = reflected.magnitude() > 1e-5f ? reflected.normalized() : Vector3::zero;
    currentVelocity = reflected * (speed * speedMultiplier);
}

void OffGroundVehicleSimulationHandlerHelper::ProcessPostCollisionBounceVelocityVector(
    Vector3& currentVelocityVector, Vector3 preBounceVelocityVector, const VehicleSimulationData& simulationData) {
    const Vector3 out = currentVelocityVector.magnitude() > 1e-5f ? currentVelocityVector.normalized() : Vector3::zero;
    const Vector3 in =
        preBounceVelocityVector.magnitude() > 1e-5f ? preBounceVelocityVector.normalized() : Vector3::zero;
    // The dot product nears -1 when the car is thrown straight back along its way in; bounces
    // above the threshold stay as they are.
    if (Vector3::Dot(out, in) > HEAD_ON_BOUNCE_DOT) return;
    Vector3 nudge = LevelDirection(preBounceVelocityVector);
    // A vertical fall has no level direction, so the car's last heading on the track decides. If
    // that is zero too, no nudge is added.
    if (nudge == Vector3::zero) nudge = LevelDirection(simulationData.m_LastAttachedVehicleForwardDirection);
    currentVelocityVector += nudge * HEAD_ON_BOUNCE_NUDGE;
}

void OffGroundVehicleSimulationHandlerHelper::CalculatePostCollisionVelocityVector(
    Vector3& currentVelocity, Vector3 collisionNormalVector, const VehicleSimulationData& simulationData,
    float speedMultiplier) {
    // The bounce overwrites currentVelocity in place, so the incoming value has to be copied first
    // for the head-on test.
    const Vector3 incoming = currentVelocity;
    CalculatePostCollisionBounceVelocityVector(currentVelocity, collisionNormalVector, speedMultiplier);
    ProcessPostCollisionBounceVelocityVector(currentVelocity, incoming, simulationData);
}

void OffGroundVehicleSimulationHandlerHelper::CalculatePostTileBounceVelocityVector(
    Vector3& velocityVector, float tileBounceUpLimitingFactor, float tileBounceForwardLimitingFactor) {
    velocityVector =
        Vector3(velocityVector.x * tileBounceForwardLimitingFactor, -velocityVector.y * tileBounceUpLimitingFactor,
                velocityVector.z * tileBounceForwardLimitingFactor);
}

bool OffGroundVehicleSimulationHandlerHelper::VehicleWillAttachInCompatibleDirection(
    Vector3 pathForwardAtPoint, const VehicleSimulationData& vehicleSimulationData) {
    // Slopes do not matter here, only headings less than 90 degrees apart. An exactly sideways
    // path, or a direction without a level part, gives 0 and counts as incompatible.
    return Vector3::Dot(LevelDirection(pathForwardAtPoint),
                        LevelDirection(vehicleSimulationData.m_LastAttachedVehicleForwardDirection)) > 0.0f;
}

}  // namespace Tamsel::Racing
