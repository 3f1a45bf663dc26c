/*
 * Works out the car's signed speed along its path once per step and writes it both to the shared
 * simulation data and to the vehicle controller. UpdateSimulation gathers the inputs from that
 * data, the stats and the slope under the follower, then leaves the arithmetic to the static
 * StepSpeed, which depends on nothing but its arguments. The stored speed is the next step's
 * input, so whatever one step adds carries over. The path, piece and body axes are recorded in the
 * same data around that calculation.
 */
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

namespace {

/// A vector of length 1e-5 or less normalises to zero.
Engine::Vector3 SafeNormalized(Engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Engine::Vector3{};
}

}  // namespace

void TrackBasedVehicleSimulationHandler::StartSimulation() {
    CacheLastAttachedVehicleInfo();
    UpdateLastAttachedTrackPathInfo();
}

// Only the axes and position are refreshed here; the path and piece stay as the last update
// recorded them.
void TrackBasedVehicleSimulationHandler::EndSimulation() { CacheLastAttachedVehicleInfo(); }

Engine::Vector3 TrackBasedVehicleSimulationHandler::GetPredictedPosition(float lookAheadDistance) const {
    if (m_TrackFollower == nullptr) return BaseVehicleSimulationHandler::GetPredictedPosition(lookAheadDistance);
    return m_TrackFollower->GetAheadPosition(lookAheadDistance);
}

void TrackBasedVehicleSimulationHandler::UpdateCachedVehicleInfo() {
    UpdateLastAttachedTrackPathInfo();
    CacheLastAttachedVehicleInfo();
}

void TrackBasedVehicleSimulationHandler::CacheLastAttachedVehicleInfo() {
    if (m_VehicleSimulationController == nullptr || m_TrackFollower == nullptr) return;
    VehicleSimulationData& data = m_VehicleSimulationController->GetVehicleSimulationData();
    const Engine::Transform* body = m_TrackFollower->transform();
    data.m_LastAttachedVehicleForwardDirection = body->forward();
    data.m_LastAttachedVehicleWorldPosition = body->position();
    data.m_LastAttachedVehicleRightDirection = body->right();
}

void TrackBasedVehicleSimulationHandler::UpdateLastAttachedTrackPathInfo() {
    if (m_VehicleSimulationController == nullptr || m_TrackFollower == nullptr) return;
    Gameplay::Tracks::Track::TrackPath* path = m_TrackFollower->CurrentTrackPath();
    // Off a path the earlier path ID and pieces are kept instead of being cleared.
    if (path == nullptr) return;
    VehicleSimulationData& data = m_VehicleSimulationController->GetVehicleSimulationData();
    data.m_LastAttachedTrackPathID = path->ID;
    const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
    // The path ID is already written by now, so without a valid race path it can be newer than the
    // recorded pieces.
    if (road == nullptr || !road->HasValidRacePath()) return;
    GridObjectComponent* piece = road->GetTrackPiece(path);
    if (piece == nullptr) return;
    data.m_LastAttachedTrackPieceComponent = piece;
    // On a piece outside the race path this keeps the last piece that was on it, while the field
    // above follows the car everywhere.
    if (road->IsInValidRacePath(piece)) data.m_LastAttachedValidTrackPieceComponent = piece;
}

float TrackBasedVehicleSimulationHandler::GetRawEngineAccelerationSpeedChange() const {
    if (m_VehicleSimulationController == nullptr) return 0.0f;
    return m_VehicleSimulationController->GetVehicleSimulationData().m_EngineAcceleration * m_CurrentDeltaTime;
}

// Samples the path at the car and slightly ahead, and returns a negative value uphill and a
// positive one downhill. Both multipliers are reset first, so an early return leaves them neutral.
float TrackBasedVehicleSimulationHandler::ComputeSlopeAcceleration() {
    m_SlopeAccelerationAngleBasedMultiplier = 0.0f;
    m_SlopeAccelerationNormalBasedMultiplier = 1.0f;
    if (m_TrackFollower == nullptr || m_TrackFollower->CurrentTrackPath() == nullptr) return 0.0f;
    const Engine::Vector3 b = m_TrackFollower->GetAheadPosition(0.0f);
    const Engine::Vector3 c = m_TrackFollower->GetAheadPosition(TRACK_SLOPE_FORWARD_DISTANCE_UNIT);
    if (std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z) || std::isnan(b.x)) return 0.0f;
    const Engine::Vector3 d = c - b;
    const Engine::Vector3 direction = SafeNormalized(d);
    const Engine::Vector3 level = SafeNormalized({d.x, 0.0f, d.z});
    // One minus the cosine of the climb: 0 on level road, 0.5 at 60 degrees, and 1 on a vertical
    // path, whose level part normalises to zero.
    const float angle = 1.0f - std::fabs(Engine::Vector3::Dot(direction, level));
    const Engine::Vector3 up = m_TrackFollower->GetCurrentTrackPathPointWorldUpVector();
    // Maps the road's tilt to 0 when upright, 0.5 on a wall and 1 upside down, which then blends
    // the multiplier from 1 to its maximum. With a maximum of 3, a wall gives 2.
    const float n0 = (1.0f - Engine::Vector3::Dot(up, Engine::Vector3::up)) * 0.5f;
    const float m = m_VehicleSimulationController->MaxSlopeAccelerationNormalBasedMultiplier();
    const float normal = n0 * (m - 1.0f) + 1.0f;
    m_SlopeAccelerationAngleBasedMultiplier = angle;
    m_SlopeAccelerationNormalBasedMultiplier = normal;
    const float s = normal * m_VehicleSimulationController->MaxTrackSlopeAcceleration() * angle;
    return c.y > b.y ? -s : s;
}

float TrackBasedVehicleSimulationHandler::FrictionSpeedChange(const SpeedInputs& in, float t) {
    // Without track friction the coasting deceleration below is skipped too, so the car keeps its
    // speed.
    if (in.velocity == 0.0f || !(in.trackFriction > 0.0f)) return 0.0f;
    const float sign = in.velocity >= 0.0f ? 1.0f : -1.0f;
    const float f = std::fabs(in.trackFriction) * t * sign;
    float change = 0.0f;
    // Under power only the track friction resists; otherwise the stats' deceleration takes its
    // place and the two are not added together. Either way the change opposes the direction of
    // travel.
    if (in.engineAcceleration > 0.0f) {
        change = -f;
    } else {
        const float g = std::fabs(in.deceleration * t);
        change = in.velocity > 0.0f ? -g : g;
    }
    // Friction may stop the car but not reverse it: at speed 0.1 a change of -0.2 becomes -0.1,
    // which ends at exactly 0.
    if (std::fabs(in.velocity) <= std::fabs(change)) change = -in.velocity;
    return change;
}

float TrackBasedVehicleSimulationHandler::StepSpeed(const SpeedInputs& in, float t) {
    float v = in.velocity;
    const float vmax = std::fabs(in.maxVelocity);
    float delta = in.engineAcceleration * t + in.slopeAcceleration * t + FrictionSpeedChange(in, t);
    // The bounds limit the change, not the speed, and include 0, so a car already over its limit
    // is not snapped back. At speed 50 with a limit of 40 the upper bound is 0, and acceleration
    // adds nothing.
    const float lower = std::min(-vmax - v, 0.0f);
    const float upper = std::max(vmax - v, 0.0f);
    if (delta < lower)
        delta = lower;
    else if (delta > upper)
        delta = upper;
    v += delta;
    if (in.maxVelocity != -1.0f && std::fabs(v) > vmax) {
        const float excess = std::fabs(v) - vmax;
        // Speed over the limit is bled off gradually and not past the limit. From 50 with a limit
        // of 40, an engine deceleration of 30 and a step of 0.1, it drops by 3 to 47.
        const float slow = std::min(in.engineDeceleration * t, excess);
        v += v > 0.0f ? -slow : slow;
    }
    // From here on the limit no longer applies: the floor and the applied velocity can both lift
    // the car above it, and the next step starts bleeding that off.
    v = std::max(v, in.absoluteVelocity);
    v += in.appliedVelocity * t;
    // Comes last so that nothing pulls the speed below the minimum again; a minimum above the
    // maximum velocity is ignored.
    if (in.hasMinimumVelocity && in.minimumVelocity <= in.maxVelocity) v = std::max(v, in.minimumVelocity);
    return v;
}

float TrackBasedVehicleSimulationHandler::GetFrictionSpeedChange() const {
    if (m_VehicleSimulationController == nullptr) return 0.0f;
    const VehicleSimulationData& data = m_VehicleSimulationController->GetVehicleSimulationData();
    SpeedInputs in;
    in.velocity = data.m_CurrentVelocity;
    in.engineAcceleration = data.m_EngineAcceleration;
    in.trackFriction = m_VehicleSimulationController->TrackFriction();
    if (const VehicleStatsHandler* stats = m_VehicleSimulationController->GetVehicleStatsHandler())
        in.deceleration = stats->GetDeceleration();
    return FrictionSpeedChange(in, m_CurrentDeltaTime);
}

void TrackBasedVehicleSimulationHandler::UpdateSimulation(float deltaTime) {
    BaseVehicleSimulationHandler::UpdateSimulation(deltaTime);
    if (m_VehicleSimulationController == nullptr) return;
    UpdateLastAttachedTrackPathInfo();
    VehicleSimulationData& data = m_VehicleSimulationController->GetVehicleSimulationData();
    const VehicleStatsHandler* stats = m_VehicleSimulationController->GetVehicleStatsHandler();
    float slope = ComputeSlopeAcceleration();
    // Traction scales the slope only while the engine pushes the car uphill; downhill and coasting
    // slopes keep their full strength.
    if (slope < 0.0f && data.m_EngineAcceleration > 0.0f && stats != nullptr && stats->VehicleStats() != nullptr)
        slope *= stats->VehicleStats()->TractionSlopeAccelerationMultiplier();
    m_TrackSlopeAcceleration = slope;

    SpeedInputs in;
    in.velocity = data.m_CurrentVelocity;
    in.engineAcceleration = data.m_EngineAcceleration;
    in.slopeAcceleration = slope;
    in.maxVelocity = data.m_MaxVelocity;
    in.trackFriction = m_VehicleSimulationController->TrackFriction();
    in.engineDeceleration = m_VehicleSimulationController->EngineDeceleration();
    if (stats != nullptr) {
        in.deceleration = stats->GetDeceleration();
        in.absoluteVelocity = stats->GetAbsoluteVelocity();
        in.appliedVelocity = stats->GetAppliedVelocity();
        in.hasMinimumVelocity = stats->UniqueStats().m_HasMinimumVelocity;
        in.minimumVelocity = stats->UniqueStats().m_MinimumVelocity;
    } else {
        // The default floor of -1 would cut off faster reversing, so without stats the lowest
        // float makes the floor ineffective.
        in.absoluteVelocity = std::numeric_limits<float>::lowest();
    }
    data.m_CurrentVelocity = StepSpeed(in, deltaTime);

    if (VehicleController* controller = m_VehicleSimulationController->GetVehicleController())
        controller->CurrentVelocity = data.m_CurrentVelocity;
    CacheLastAttachedVehicleInfo();
}

}  // namespace Tamsel::Racing
