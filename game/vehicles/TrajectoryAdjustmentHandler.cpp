/*
 * Decides whether the end of a simulated jump needs correcting and, if it does, sweeps a grid of
 * sample points around that end for track pieces to land on. The controller, the road and the
 * search settings persist between calls, while each query takes a fresh snapshot of the car
 * through Car(). The road gathers candidate pieces during the sweep and turns them into landings
 * in one pass afterwards. Its temporary state and m_AdjustmentDatas are therefore reset together
 * before each search.
 */
#include "game/vehicles/TrajectoryAdjustmentHandler.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "game/vehicles/OffGroundVehicleSimulationHandlerHelper.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

/// Sample offsets from −radius to radius in whole steps (one sample at 0 for a zero radius).
int StepsAcross(float radius, float step) { return static_cast<int>(std::floor(2.0f * radius / step + 1e-4f)); }

}  // namespace

void TrajectoryAdjustmentHandler::CleanUp() {
    // Has to run before m_Road is cleared, since ResetData reaches the road's temporary state
    // through that pointer.
    ResetData();
    m_Road = nullptr;
    m_SimulationController = nullptr;
    m_AdjustmentParameters = nullptr;
}

void TrajectoryAdjustmentHandler::ResetData() {
    m_AdjustmentDatas.clear();
    if (m_Road != nullptr) m_Road->CleanTempVariables();
}

sTrajectoryAdjustmentCar TrajectoryAdjustmentHandler::Car() const {
    sTrajectoryAdjustmentCar car;
    // Without a controller the lane and radii are not copied either, so the record keeps lane NONE
    // and radii of 0.
    if (m_SimulationController == nullptr) return car;
    const VehicleSimulationData& data = m_SimulationController->GetVehicleSimulationData();
    car.lastPiece = data.m_LastAttachedTrackPieceComponent.get();
    car.lastPieceID = car.lastPiece != nullptr ? car.lastPiece->GetInstanceID() : 0;
    car.lastAttachedPosition = data.m_LastAttachedVehicleWorldPosition;
    car.lastAttachedForward = data.m_LastAttachedVehicleForwardDirection;
    car.lastAttachedRight = data.m_LastAttachedVehicleRightDirection;
    car.lane = m_Lane;
    car.forwardSearchRadius = m_ForwardSearchRadius;
    car.perpendicularSearchRadius = m_PerpendicularSearchRadius;
    return car;
}

bool TrajectoryAdjustmentHandler::ShouldAdjustTrajectory(const VehicleSimulationDataPoint& dataPoint) const {
    if (m_Road == nullptr) return false;
    const sTrajectoryAdjustmentCar car = Car();
    if (!m_Road->IsJumpPiece(car.lastPiece)) return false;
    if (Vector3::Distance(dataPoint.m_WorldPosition, car.lastAttachedPosition) < MINIMUM_ADJUSTMENT_DISTANCE)
        return false;
    switch (dataPoint.m_VehicleStateAtPosition) {
        case eSimulationPointState::HIT_GROUND:
        case eSimulationPointState::HIT_TILE:
            return true;
        case eSimulationPointState::ATTACH_TO_TRACK: {
            const std::optional<bool> onRacePath = m_Road->IsLaneOnValidRacePath(dataPoint.m_AttachedTrackPathID);
            // A path that belongs to no piece yields no value and is left alone; only a definite
            // "off the race path" asks for a correction.
            return onRacePath.has_value() && !*onRacePath;
        }
        default:
            return false;
    }
}

void TrajectoryAdjustmentHandler::AdjustTrajectory(Vector3 originPosition, Vector3 firstDataPointPosition,
                                                   const std::vector<int>& exclusions) {
    ResetData();
    if (m_Road == nullptr) return;
    const sTrajectoryAdjustmentCar car = Car();
    const Vector3 forward = OffGroundVehicleSimulationHandlerHelper::LevelDirection(car.lastAttachedForward);
    // A quarter turn in the horizontal plane: a forward of (0, 0, 1) gives (-1, 0, 0).
    const Vector3 perpendicular = OffGroundVehicleSimulationHandlerHelper::LevelDirection({-forward.z, 0, forward.x});
    const float step = SEARCH_INCREMENT_VALUE_TILE_SIZE_MULTIPLIER * m_Road->ReferenceTileSize();
    const float forwardRadius = car.forwardSearchRadius;
    const float perpendicularRadius = car.perpendicularSearchRadius;
    // The negated comparisons also reject NaN. Infinite values are refused because StepsAcross
    // divides by the step and casts to int. The reset above has already run, so a refused search
    // leaves no old candidates behind.
    if (!(step > 0.0f) || !std::isfinite(step) || !(forwardRadius >= 0.0f) || !std::isfinite(forwardRadius) ||
        !(perpendicularRadius >= 0.0f) || !std::isfinite(perpendicularRadius)) {
        Engine::Debug::LogWarning(std::string("[Trajectory adjustment] no search with a step of ")
                                      .append(std::to_string(step))
                                      .append(" and radii ")
                                      .append(std::to_string(forwardRadius))
                                      .append(", ")
                                      .append(std::to_string(perpendicularRadius)));
        return;
    }
    const Vector3 back =
        OffGroundVehicleSimulationHandlerHelper::LevelDirection(originPosition - firstDataPointPosition);
    // A radius of 1 with a step of 0.33 gives floor(6.06) = 6 steps, so 7 samples from -1 to 0.98.
    // The small term inside StepsAcross keeps the last sample when rounding leaves the quotient
    // just under a whole number.
    const int forwardSteps = StepsAcross(forwardRadius, step);
    const int perpendicularSteps = StepsAcross(perpendicularRadius, step);
    for (int i = 0; i <= forwardSteps; ++i) {
        const float u = -forwardRadius + static_cast<float>(i) * step;
        for (int j = 0; j <= perpendicularSteps; ++j) {
            const float v = -perpendicularRadius + static_cast<float>(j) * step;
            const Vector3 sample = originPosition + forward * u + perpendicular * v;
            const Vector3 fromFirst =
                OffGroundVehicleSimulationHandlerHelper::LevelDirection(sample - firstDataPointPosition);
            // Drops samples lying more than a quarter turn away from the direction that leads from
            // the first data point to the origin.
            if (Vector3::Dot(fromFirst, back) >= 0.0f) m_Road->TryEvaluateTile(sample, exclusions);
        }
    }
    // Done after the sweep, when no further tile can add the take-off piece again, and before the
    // evaluation, so that the car is not offered the piece it just left.
    if (car.lastPieceID != 0) m_Road->RemoveCandidatePiece(car.lastPieceID);
    m_Road->EvaluateCandidatePieces(originPosition, forward, car, MaxTrackWidthRatio(), m_AdjustmentDatas);
}

}  // namespace Tamsel::Racing
