/*
 * Walks a flight's points in order and settles how the flight ends. Each point is judged together
 * with the one before it: a lane nearby is tried first, and the tile or the ground counts only if
 * the lane left the state at NONE. The walk stops once an ending has cut points off, then the last
 * point is checked for a state. The points are changed in place through the caller's pointers, and
 * cutting drops pointers from the list without deleting any point.
 */
#include "game/vehicles/SimulationPathProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

Vector3 UnitOrZero(Vector3 v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero; }

// A swamp tile never bounces the car, even after a jump piece: it counts as ground and ends the
// flight there.
eSimulationPointState HitState(bool wasPreviousTrackAJump, bool isSwamp) {
    return wasPreviousTrackAJump && !isSwamp ? eSimulationPointState::HIT_TILE : eSimulationPointState::HIT_GROUND;
}

}  // namespace

void SimulationPathProcessor::ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& pathPoints,
                                                    const sFlightProcessingContext& context) const {
    for (std::size_t i = 0; i < pathPoints.size(); ++i) {
        // The first point has none before it and is passed as its own previous, which gives a step
        // of zero length.
        ProcessPathPoint(*pathPoints[i], *pathPoints[i == 0 ? 0 : i - 1], context);
        if (TryCutOffPathPoints(i, pathPoints)) break;
    }
    VerifyPathEndValidity(pathPoints, context);
}

void SimulationPathProcessor::ProcessPathPoint(VehicleSimulationDataPoint& point,
                                               const VehicleSimulationDataPoint& previous,
                                               const sFlightProcessingContext& context) const {
    // Without surroundings no point is given a state here, so a path whose last point has none
    // ends on the ground through VerifyPathEndValidity.
    if (m_Surroundings == nullptr) return;
    const std::optional<sFlightTile> tile = m_Surroundings->GetTile(point.m_WorldPosition);
    if (tile) {
        if (const std::optional<sFlightClosestTrack> track = m_Surroundings->FindClosestTrack(
                point.m_WorldPosition, context.forwardSearchRadius, context.lastAttachedTrackPathID))
            EvaluateClosestTrack(point, previous, *track, context);
    }
    // A state set by the lane, or already there on entry, outranks the tile and the ground.
    if (point.m_VehicleStateAtPosition != eSimulationPointState::NONE) return;
    // Off the grid the flight ends on the ground whatever the point's height.
    if (!tile) {
        point.m_VehicleStateAtPosition = eSimulationPointState::HIT_GROUND;
    } else if (IsComingDownOnTile(point) || (tile->hasSnappingObject && tile->intersectsTileObjects)) {
        point.m_VehicleStateAtPosition = HitState(context.wasPreviousTrackAJump, tile->isSwamp);
    }
}

// Reads m_Surroundings unchecked and relies on ProcessPathPoint having returned early when it is
// null. The height limit works both ways, so a point slightly below the grid's height counts too.
bool SimulationPathProcessor::IsComingDownOnTile(const VehicleSimulationDataPoint& point) const {
    // A car still rising from a launch off a road at the grid's height has not come down on the
    // tile under it: only a falling (or level) car close to the tile bounces off it.
    return std::fabs(point.m_WorldPosition.y - m_Surroundings->GridHeight()) <= CLOSE_TO_TILE_DISTANCE_TO_BOUNCE &&
           point.m_VehicleVelocity.y <= 0.0f;
}

void SimulationPathProcessor::EvaluateClosestTrack(VehicleSimulationDataPoint& point,
                                                   const VehicleSimulationDataPoint& previous,
                                                   const sFlightClosestTrack& track,
                                                   const sFlightProcessingContext& context) {
    // At speed 10 the scale is 2, so snapping reaches 1.5 instead of 0.75. At 5 or below it stays
    // 1 and never shrinks the ranges.
    const float scale = context.currentSpeed > RANGE_SCALING_SPEED ? context.currentSpeed / RANGE_SCALING_SPEED : 1.0f;
    if (track.distance > ATTACH_RANGE * scale) return;

    const Vector3 previousPosition = previous.m_WorldPosition;
    const Vector3 midpoint = (track.positionToAttach + previousPosition) * 0.5f;
    const Vector3 towardsPrevious = UnitOrZero(previousPosition - midpoint);
    const Vector3 towardsPoint = UnitOrZero(point.m_WorldPosition - midpoint);

    if (track.distance <= SNAP_RANGE * scale && track.isDirectionCompatible && track.canAttachAtPosition) {
        point.m_IsCloseToTrack = true;
        point.m_SnapToCloseTrackPosition = track.positionToAttach;
        point.m_CloseToTrackID = track.trackPathID;
        // Attaches when almost touching, or when the point lies beyond the plane halfway between
        // the previous point and the attach position, so nearer to the latter. The first point is
        // its own previous, so the product is not negative and only the near-touch test can attach
        // it.
        if (track.distance <= INSTANT_ATTACH_RANGE * scale || Vector3::Dot(towardsPrevious, towardsPoint) < 0.0f) {
            // The time is that of the part of the last step actually flown to the lane: between the
            // previous point's time and this one's, so times never run backwards.
            const float flown = Vector3::Distance(previousPosition, track.positionToAttach);
            float step = Vector3::Distance(previousPosition, point.m_WorldPosition);
            if (step <= 1e-5f) step = flown;
            const float share = step > 1e-5f ? std::clamp(flown / step, 0.0f, 1.0f) : 1.0f;
            // With the previous point at 1.0 s, this one at 1.1 s, a step of 2 and 1 flown to the
            // lane, the share is 0.5 and the time 1.05 s. The step has to be measured before the
            // position is overwritten below.
            point.m_TimeElapsed = previous.m_TimeElapsed + (point.m_TimeElapsed - previous.m_TimeElapsed) * share;
            point.m_VehicleStateAtPosition = eSimulationPointState::ATTACH_TO_TRACK;
            point.m_WorldPosition = track.positionToAttach;
            point.m_AttachedTrackPathID = track.trackPathID;
        }
    }
    // A lane running the wrong way cannot be joined, but very close by it stops the car like an
    // obstacle.
    if (track.distance <= BLOCKING_RANGE * scale && point.m_VehicleStateAtPosition == eSimulationPointState::NONE &&
        !track.isDirectionCompatible)
        point.m_VehicleStateAtPosition = HitState(context.wasPreviousTrackAJump, false);
}

// Returns true only when points were removed. An ending on the last point returns false, but the
// caller's loop is over then anyway.
bool SimulationPathProcessor::TryCutOffPathPoints(std::size_t index,
                                                  std::vector<VehicleSimulationDataPoint*>& pathPoints) {
    VehicleSimulationDataPoint& point = *pathPoints[index];
    const eSimulationPointState state = point.m_VehicleStateAtPosition;
    if (state != eSimulationPointState::HIT_GROUND && state != eSimulationPointState::ATTACH_TO_TRACK &&
        state != eSimulationPointState::HIT_TILE)
        return false;
    if (state == eSimulationPointState::HIT_TILE && index == 0) {
        // With the state cleared, the flight goes on to the next point. If this was the only
        // point, VerifyPathEndValidity turns it into a ground hit.
        point.m_VehicleStateAtPosition = eSimulationPointState::NONE;  // no bounce at the take-off
        return false;
    }
    if (index + 1 >= pathPoints.size()) return false;
    pathPoints.erase(pathPoints.begin() + static_cast<std::ptrdiff_t>(index) + 1, pathPoints.end());
    return true;
}

void SimulationPathProcessor::VerifyPathEndValidity(std::vector<VehicleSimulationDataPoint*>& pathPoints,
                                                    const sFlightProcessingContext& context) {
    if (pathPoints.empty()) return;
    VehicleSimulationDataPoint& last = *pathPoints.back();
    if (last.m_VehicleStateAtPosition != eSimulationPointState::NONE) return;
    Engine::Debug::LogWarningFormat(
        "[Simulation Path Generator] Vehicle ID {0} has generated a path with incorrect end state data point.",
        context.vehicleID);
    last.m_VehicleStateAtPosition = eSimulationPointState::HIT_GROUND;
    last.m_HasData = true;
}

}  // namespace Tamsel::Racing
