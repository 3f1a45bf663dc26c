/*
 * Fills and frees flight samples and hands them out of a pool that grows on demand. A sample
 * counts as taken once InitData sets m_HasData and as free after ResetData; the pool keeps no
 * separate list of free ones. Between two full resets the search index never moves back, so a
 * flight draws its samples in pool order.
 */
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

void VehicleSimulationDataPoint::InitData(eSimulationPointState vehicleStateAtPosition,
                                          const std::string& attachedTrackId, bool isCloseToTrack,
                                          const std::string& closeTrackID, Engine::Vector3 worldPosition,
                                          float timeElapsed, Engine::Vector3 vehicleVelocity,
                                          Engine::Vector3 snapToCloseTrackPosition) {
    m_VehicleStateAtPosition = vehicleStateAtPosition;
    m_AttachedTrackPathID = attachedTrackId;
    m_IsCloseToTrack = isCloseToTrack;
    m_CloseToTrackID = closeTrackID;
    m_WorldPosition = worldPosition;
    m_TimeElapsed = timeElapsed;
    m_VehicleVelocity = vehicleVelocity;
    m_SnapToCloseTrackPosition = snapToCloseTrackPosition;
    m_HasData = true;
}

void VehicleSimulationDataPoint::ResetData() {
    m_HasData = false;
    m_VehicleStateAtPosition = eSimulationPointState::NONE;
    m_TimeElapsed = 0.0f;
    m_WorldPosition = Engine::Vector3::zero;
    m_VehicleVelocity = Engine::Vector3::zero;
    m_SnapToCloseTrackPosition = Engine::Vector3::zero;
    m_IsCloseToTrack = false;
    m_CloseToTrackID.clear();
    // InitData writes neither the callback nor the processing state, so whatever stayed here would
    // carry over into the sample's next use.
    m_OnDataPointProcessed = nullptr;
    m_RuntimeProcessingState = eRuntimeProcessingState::NORMAL;
    m_AttachedTrackPathID.clear();
}

SimulationDataPointsHandler::SimulationDataPointsHandler() { InitializeDataPointPool(); }

void SimulationDataPointsHandler::InitializeDataPointPool() {
    m_VehicleSimulationDataPointPool.clear();
    m_VehicleSimulationDataPointPool.reserve(InitialVehicleSimulationDataPointPoolCount());
    for (int i = 0; i < InitialVehicleSimulationDataPointPoolCount(); ++i)
        m_VehicleSimulationDataPointPool.push_back(std::make_unique<VehicleSimulationDataPoint>());
    m_LastFreeDataPointIndex = 0;
}

// The search leaves the index on the sample it returns and does not mark it taken, so a second
// call before InitData returns the same sample.
VehicleSimulationDataPoint& SimulationDataPointsHandler::GetFreeDataPoint() {
    const int count = PoolCount();
    for (int i = m_LastFreeDataPointIndex; i < count; ++i) {
        if (!m_VehicleSimulationDataPointPool[i]->m_HasData) {
            m_LastFreeDataPointIndex = i;
            return *m_VehicleSimulationDataPointPool[i];
        }
    }
    m_VehicleSimulationDataPointPool.push_back(std::make_unique<VehicleSimulationDataPoint>());
    // The count was read before the append, so it is the new sample's index: with 75 taken, the
    // 76th lands at index 75.
    m_LastFreeDataPointIndex = count;
    return *m_VehicleSimulationDataPointPool.back();
}

void SimulationDataPointsHandler::ResetAllDataPointsInPool() {
    for (auto& point : m_VehicleSimulationDataPointPool) point->ResetData();
    m_LastFreeDataPointIndex = 0;
}

// Destroys the samples, so references from GetFreeDataPoint end here; a later request appends
// again from index 0.
void SimulationDataPointsHandler::CleanUp() {
    ResetAllDataPointsInPool();
    m_VehicleSimulationDataPointPool.clear();
}

}  // namespace Tamsel::Racing
