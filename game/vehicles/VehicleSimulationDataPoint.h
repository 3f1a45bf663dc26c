// One time-stamped sample of a car's flight, and the per-car pool the
// samples come from: a flight takes its points from the pool and gives them
// back all at once when the simulation resets, so flying allocates nothing
// once the pool has grown to the longest flight.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// What happens to the car at a sample of its flight.
enum class eSimulationPointState { NONE = 0, HIT_GROUND = 1, ATTACH_TO_TRACK = 2, HIT_TILE = 3, HIT_COLLISION = 4 };

/// How the flight advances through a sample at run time.
enum class eRuntimeProcessingState { NONE = 0, NORMAL = 1, PAUSED = 2, SLOW_DOWN_10X = 3, SLOW_DOWN_20X = 4 };

class VehicleSimulationDataPoint {
public:
    static constexpr float SLOW_DOWN_10X_MULTIPLIER = 0.1f;
    static constexpr float SLOW_DOWN_20X_MULTIPLIER = 0.05f;

    /// Fills the sample and marks it used; the processing state and the callback stay.
    void InitData(eSimulationPointState vehicleStateAtPosition, const std::string& attachedTrackId, bool isCloseToTrack,
                  const std::string& closeTrackID, Engine::Vector3 worldPosition, float timeElapsed,
                  Engine::Vector3 vehicleVelocity, Engine::Vector3 snapToCloseTrackPosition);
    /// Frees the sample: every field back to its default.
    void ResetData();
    /// A point where the flight bounces off a tile or a collider.
    bool IsBounce() const {
        return m_VehicleStateAtPosition == eSimulationPointState::HIT_TILE ||
               m_VehicleStateAtPosition == eSimulationPointState::HIT_COLLISION;
    }

    Engine::Vector3 m_WorldPosition;
    eSimulationPointState m_VehicleStateAtPosition = eSimulationPointState::NONE;
    std::string m_AttachedTrackPathID;
    float m_TimeElapsed = 0.0f;
    Engine::Vector3 m_VehicleVelocity;
    eRuntimeProcessingState m_RuntimeProcessingState = eRuntimeProcessingState::NORMAL;
    bool m_IsCloseToTrack = false;
    std::string m_CloseToTrackID;
    Engine::Vector3 m_SnapToCloseTrackPosition;
    bool m_HasData = false;
    std::function<void(VehicleSimulationDataPoint&)> m_OnDataPointProcessed;
};

/// The car's pool of flight samples.
class SimulationDataPointsHandler {
public:
    static constexpr int INITIAL_VEHICLE_SIMULATION_DATA_POINT_POOL_COUNT_NO_RECORD_FULL_PATH = 5;
    static constexpr int INITIAL_VEHICLE_SIMULATION_DATA_POINT_POOL_COUNT_RECORD_FULL_PATH = 75;
    /// Flights record every sample, so the pool starts at the full-path count.
    static constexpr bool SHOULD_RECORD_ALL_DATA_POINTS = true;
    static constexpr int InitialVehicleSimulationDataPointPoolCount() {
        return SHOULD_RECORD_ALL_DATA_POINTS ? INITIAL_VEHICLE_SIMULATION_DATA_POINT_POOL_COUNT_RECORD_FULL_PATH
                                             : INITIAL_VEHICLE_SIMULATION_DATA_POINT_POOL_COUNT_NO_RECORD_FULL_PATH;
    }

    SimulationDataPointsHandler();

    /// The first free sample from where the last search stopped; a new one appended when none is
    /// free. Fill it with InitData before asking for the next.
    VehicleSimulationDataPoint& GetFreeDataPoint();
    /// Frees every sample and restarts the search at the first.
    void ResetAllDataPointsInPool();
    /// Frees every sample and empties the pool.
    void CleanUp();

    int PoolCount() const { return static_cast<int>(m_VehicleSimulationDataPointPool.size()); }

private:
    void InitializeDataPointPool();

    // Owned one by one so that a growing pool never moves a sample a flight holds.
    std::vector<std::unique_ptr<VehicleSimulationDataPoint>> m_VehicleSimulationDataPointPool;
    int m_LastFreeDataPointIndex = 0;
};

}  // namespace Tamsel::Racing
