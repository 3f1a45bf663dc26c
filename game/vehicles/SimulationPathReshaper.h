// The second pass over a flight: the ending moved onto the landing the
// landing help chose, the path trimmed and bent smoothly into it with its
// end time kept; or, without a new landing, the approach turned about the
// bounce pivot to line up with where the car attaches.
#pragma once

#include <vector>

#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

class TrajectoryAdjustmentHandler;

class SimulationPathReshaper {
public:
    /// The time from the last point above a new landing to the drop onto it.
    static constexpr float DROP_STEP_TIME = 0.033f;

    void Initialize(TrajectoryAdjustmentHandler* trajectoryAdjustmentHandler) {
        m_TrajectoryAdjustmentHandler = trajectoryAdjustmentHandler;
    }
    void CleanUp() { m_TrajectoryAdjustmentHandler = nullptr; }

    void ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath,
                               const std::vector<int>& trajectoryAdjustmentExclusions) const;

    /// Bends the points from `adjustmentStartIndex` up to the adjusted one so the one before it ends on it.
    static void ReshapeSimulationPath(std::vector<VehicleSimulationDataPoint*>& dataPoints, int adjustmentStartIndex,
                                      int adjustedPointIndex);

private:
    bool TryAdjustTrajectory(VehicleSimulationDataPoint& newDataPoint, const VehicleSimulationDataPoint& firstDataPoint,
                             const std::vector<int>& exclusions) const;
    static void TrimPathBasedOnAdjustedPoint(std::vector<VehicleSimulationDataPoint*>& simulationPath,
                                             VehicleSimulationDataPoint& adjustedDataPoint);
    static void TryReshapeSimulationPath(std::vector<VehicleSimulationDataPoint*>& simulationPath);
    static void AdjustSimulationAlignment(std::vector<VehicleSimulationDataPoint*>& simulationPath);

    TrajectoryAdjustmentHandler* m_TrajectoryAdjustmentHandler = nullptr;
};

}  // namespace Tamsel::Racing
