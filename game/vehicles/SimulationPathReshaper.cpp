/*
 * Moves a flight's ending onto a corrected landing, or lines its approach up with the lane it
 * already attaches to. With a correction, the last point is rewritten in place, the points before
 * it are trimmed, their times stretched and their positions bent towards it. That order matters,
 * since trimming sets a provisional landing time which the stretching reads, and the bending needs
 * the landing back at the end of the list. Without a correction only the positions before the
 * attach point change, and times and states stay as they were.
 */
#include "game/vehicles/SimulationPathReshaper.h"

#include <algorithm>
#include <cmath>

#include "game/vehicles/TrajectoryAdjustmentHandler.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

Vector3 Horizontal(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

Vector3 HorizontalUnitOrZero(Vector3 v) {
    const Vector3 flat = Horizontal(v);
    return flat.magnitude() > 1e-5f ? flat.normalized() : Vector3::zero;
}

}  // namespace

void SimulationPathReshaper::ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath,
                                                   const std::vector<int>& trajectoryAdjustmentExclusions) const {
    if (simulationPath.empty()) return;
    VehicleSimulationDataPoint& last = *simulationPath.back();
    if (!TryAdjustTrajectory(last, *simulationPath.front(), trajectoryAdjustmentExclusions)) {
        AdjustSimulationAlignment(simulationPath);
        return;
    }
    const float endTime = last.m_TimeElapsed;
    // The landing leaves the list so that trimming searches only the points before it. The
    // reference is to the point itself, not to its slot in the vector, so it stays usable until it
    // is pushed back.
    simulationPath.pop_back();
    TrimPathBasedOnAdjustedPoint(simulationPath, last);
    // Stretch the times left so that the landing keeps the untrimmed flight's end time.
    const std::size_t count = simulationPath.size();
    if (count >= 2) {
        // With four points left, an end time of 2.0 s and a trimmed landing time of 1.5 s, the
        // stretch is 0.1: points 1 to 3 move by 0.1, 0.2 and 0.3 s and the landing by the full
        // 0.5. The take-off keeps its time.
        const float stretch = (endTime - last.m_TimeElapsed) / static_cast<float>(count + 1);
        for (std::size_t i = 1; i < count; ++i) simulationPath[i]->m_TimeElapsed += stretch * static_cast<float>(i);
    }
    last.m_TimeElapsed = endTime;
    simulationPath.push_back(&last);
    TryReshapeSimulationPath(simulationPath);
}

// On false the point is untouched, so the caller can still align the path by its old ending. On
// true it has become an attachment to the first of the sorted candidates, and its old snap data is
// cleared.
bool SimulationPathReshaper::TryAdjustTrajectory(VehicleSimulationDataPoint& newDataPoint,
                                                 const VehicleSimulationDataPoint& firstDataPoint,
                                                 const std::vector<int>& exclusions) const {
    TrajectoryAdjustmentHandler* handler = m_TrajectoryAdjustmentHandler;
    if (handler == nullptr || !handler->ShouldAdjustTrajectory(newDataPoint)) return false;
    handler->AdjustTrajectory(newDataPoint.m_WorldPosition, firstDataPoint.m_WorldPosition, exclusions);
    if (handler->m_AdjustmentDatas.empty()) return false;
    handler->SortAdjustmentDatas();
    const TrajectoryAdjustmentData& best = handler->m_AdjustmentDatas.front();
    newDataPoint.m_IsCloseToTrack = false;
    newDataPoint.m_CloseToTrackID.clear();
    newDataPoint.m_SnapToCloseTrackPosition = Vector3::zero;
    newDataPoint.m_VehicleStateAtPosition = eSimulationPointState::ATTACH_TO_TRACK;
    newDataPoint.m_WorldPosition = best.m_AttachPosition;
    newDataPoint.m_AttachedTrackPathID = best.m_TrackPathID;
    newDataPoint.m_HasData = true;
    return true;
}

// Searches backwards for the last point higher than the landing, so that the car drops onto it
// from above. If no point is higher, nothing is cut and the landing keeps its own time and
// velocity.
void SimulationPathReshaper::TrimPathBasedOnAdjustedPoint(std::vector<VehicleSimulationDataPoint*>& simulationPath,
                                                          VehicleSimulationDataPoint& adjustedDataPoint) {
    for (std::size_t i = simulationPath.size(); i-- > 0;) {
        const VehicleSimulationDataPoint& above = *simulationPath[i];
        if (!(above.m_WorldPosition.y > adjustedDataPoint.m_WorldPosition.y)) continue;
        // A single lower point after the higher one is kept; two or more are cut together. With
        // six points and index 3 the last higher one, points 4 and 5 go.
        if (simulationPath.size() - 1 - i >= 2)
            simulationPath.erase(simulationPath.begin() + static_cast<std::ptrdiff_t>(i) + 1, simulationPath.end());
        adjustedDataPoint.m_VehicleStateAtPosition = eSimulationPointState::ATTACH_TO_TRACK;
        adjustedDataPoint.m_IsCloseToTrack = false;
        adjustedDataPoint.m_CloseToTrackID.clear();
        adjustedDataPoint.m_SnapToCloseTrackPosition = Vector3::zero;
        adjustedDataPoint.m_VehicleVelocity = above.m_VehicleVelocity;
        // Provisional: the caller compares this time with the old end time to find how far to
        // stretch.
        adjustedDataPoint.m_TimeElapsed = above.m_TimeElapsed + DROP_STEP_TIME;
        adjustedDataPoint.m_HasData = true;
        return;
    }
}

void SimulationPathReshaper::TryReshapeSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath) {
    const int adjustedIndex = static_cast<int>(simulationPath.size()) - 1;
    // The take-off at index 0 must not move, so bending starts at 1. After a bounce it starts just
    // behind it, which leaves the bounce point and all before it in place.
    int startIndex = 1;
    for (int i = 0; i < adjustedIndex; ++i) {
        if (simulationPath[i]->IsBounce()) {
            startIndex = i + 1;
            break;
        }
    }
    ReshapeSimulationPath(simulationPath, startIndex, adjustedIndex);
}

// Spreads the gap between the landing and the point before it over the range, growing towards the
// end. Sideways every point takes part; in height only those after the highest one do, so the
// climb is kept. Invalid or empty ranges change nothing.
void SimulationPathReshaper::ReshapeSimulationPath(std::vector<VehicleSimulationDataPoint*>& dataPoints,
                                                   int adjustmentStartIndex, int adjustedPointIndex) {
    if (adjustedPointIndex < 1 || adjustmentStartIndex >= adjustedPointIndex ||
        adjustedPointIndex >= static_cast<int>(dataPoints.size()) || adjustmentStartIndex < 0)
        return;
    const Vector3 landing = dataPoints[adjustedPointIndex]->m_WorldPosition;
    const Vector3 before = dataPoints[adjustedPointIndex - 1]->m_WorldPosition;
    // If no point is higher than -1 the index stays -1 and the whole range counts as descending;
    // the last point still gets the full height difference. Of equally high points the first is
    // taken.
    int apexIndex = -1;
    float apexHeight = -1.0f;
    for (int i = adjustmentStartIndex; i < adjustedPointIndex; ++i) {
        if (dataPoints[i]->m_WorldPosition.y > apexHeight) {
            apexHeight = dataPoints[i]->m_WorldPosition.y;
            apexIndex = i;
        }
    }
    // With start 1, highest point 3 and landing 6, two points descend. If the landing is 1 lower
    // than point 5, the step is -0.5: point 4 drops by 0.5 and point 5 by 1, down to the landing's
    // height. The sideways shares run from 0.2 to 1.
    const int descent = adjustedPointIndex - apexIndex - 1;
    const float heightStep = descent != 0 ? (landing.y - before.y) / static_cast<float>(descent) : 0.0f;
    const float span = static_cast<float>(adjustedPointIndex - adjustmentStartIndex);
    for (int i = adjustmentStartIndex; i < adjustedPointIndex; ++i) {
        Vector3& position = dataPoints[i]->m_WorldPosition;
        const float share = static_cast<float>(i - adjustmentStartIndex + 1) / span;
        position.x += (landing.x - before.x) * share;
        position.z += (landing.z - before.z) * share;
        if (i > apexIndex) position.y += heightStep * static_cast<float>(i - apexIndex);
    }
}

// Uses the first tile hit as pivot, or the take-off if there is none, and the first attachment as
// target. Without an attachment, or with one on the first point, there is nothing to turn.
void SimulationPathReshaper::AdjustSimulationAlignment(std::vector<VehicleSimulationDataPoint*>& simulationPath) {
    int tileIndex = -1;
    int attachIndex = -1;
    for (int i = 0; i < static_cast<int>(simulationPath.size()); ++i) {
        const eSimulationPointState state = simulationPath[i]->m_VehicleStateAtPosition;
        if (state == eSimulationPointState::HIT_TILE && tileIndex < 0) tileIndex = i;
        if (state == eSimulationPointState::ATTACH_TO_TRACK && attachIndex < 0) attachIndex = i;
    }
    const bool hasTileHit = tileIndex >= 0;
    if (!hasTileHit) tileIndex = 0;
    if (attachIndex < 1) return;

    // A copy is needed, because the loop below may move the pivot point itself in its first round.
    const Vector3 pivot = simulationPath[tileIndex]->m_WorldPosition;
    const Vector3 attach = simulationPath[attachIndex]->m_WorldPosition;
    const Vector3 before = simulationPath[attachIndex - 1]->m_WorldPosition;
    // The turn about the vertical taking the approach's direction onto the attach point's, as a
    // unit complex number over (x, z).
    const Vector3 from = HorizontalUnitOrZero(before - pivot);
    const Vector3 to = HorizontalUnitOrZero(attach - pivot);
    float turnCos = 1.0f;
    float turnSin = 0.0f;
    if (from != Vector3::zero && to != Vector3::zero) {
        // For a direction from (1, 0) to (0, 1) the cosine is 0 and the sine 1, so an offset of
        // (2, 0) becomes (0, 2). If either direction has no horizontal length, the path is not
        // turned.
        turnCos = to.x * from.x + to.z * from.z;
        turnSin = to.z * from.x - to.x * from.z;
    }
    // If the approach reaches 5 from the bounce and the attach point lies at 4, the turned points
    // move back by 1, which puts the last one horizontally on the attach point. The absolute value
    // keeps the shift pointing backwards whichever length is greater. Heights do not change.
    const Vector3 pullBack =
        hasTileHit ? to * -std::fabs(Horizontal(before - pivot).magnitude() - Horizontal(attach - pivot).magnitude())
                   : Vector3::zero;
    for (int i = tileIndex; i < attachIndex; ++i) {
        Vector3& position = simulationPath[i]->m_WorldPosition;
        const Vector3 offset = position - pivot;
        position =
            pivot + Vector3(offset.x * turnCos - offset.z * turnSin, offset.y, offset.x * turnSin + offset.z * turnCos);
        position = position + pullBack;
    }
}

}  // namespace Tamsel::Racing
