// The landing help after jumps: whether a flight's ending should move onto a better landing.
// Stand-in: the search for candidate landings over the road.
// The candidates are set by hand; the search leaves out the excluded pieces.
// Its tuning is the adjustment parameters asset of the car's kind.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/vehicles/TrajectoryAdjustmentData.h"
#include "game/vehicles/TrajectoryAdjustmentParameters.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

class TrajectoryAdjustmentHandler {
public:
    /// The share of the track width, centred, into which a car may be snapped (the default
    /// danger zone's without parameters).
    float MaxTrackWidthRatio() const {
        return m_AdjustmentParameters ? m_AdjustmentParameters->MaxTrackWidthRatio()
                                      : 1.0f - 2.0f * TrajectoryAdjustmentParameters::DEFAULT_LANDING_DANGER_ZONE;
    }
    void SetAdjustmentParameters(std::shared_ptr<const TrajectoryAdjustmentParameters> parameters) {
        m_AdjustmentParameters = std::move(parameters);
    }

    /// After a jump, for an ending at least 1 unit from the take-off that hits the ground or a tile
    /// or attaches to a lane off the race path.
    bool ShouldAdjustTrajectory(const VehicleSimulationDataPoint& point) const {
        if (!m_LastPieceIsJump) return false;
        if (Engine::Vector3::Distance(point.m_WorldPosition, m_LastAttachedPosition) < 1.0f) return false;
        switch (point.m_VehicleStateAtPosition) {
            case eSimulationPointState::HIT_GROUND:
            case eSimulationPointState::HIT_TILE:
                return true;
            case eSimulationPointState::ATTACH_TO_TRACK:
                return std::find(m_ValidRacePathIDs.begin(), m_ValidRacePathIDs.end(), point.m_AttachedTrackPathID) ==
                       m_ValidRacePathIDs.end();
            default:
                return false;
        }
    }
    /// Fills the candidates between the new and the first position, leaving out excluded pieces.
    void AdjustTrajectory(Engine::Vector3, Engine::Vector3, const std::vector<int>& excludedPieceIDs) {
        m_AdjustmentDatas = m_Candidates;
        std::erase_if(m_AdjustmentDatas, [&](const TrajectoryAdjustmentData& data) {
            return std::find(excludedPieceIDs.begin(), excludedPieceIDs.end(), data.m_TrackPieceID) !=
                   excludedPieceIDs.end();
        });
    }

    std::vector<TrajectoryAdjustmentData> m_AdjustmentDatas;
    std::shared_ptr<const TrajectoryAdjustmentParameters> m_AdjustmentParameters;

    // --- Set by hand until the road search exists.
    bool m_LastPieceIsJump = false;
    Engine::Vector3 m_LastAttachedPosition;
    std::vector<std::string> m_ValidRacePathIDs;
    std::vector<TrajectoryAdjustmentData> m_Candidates;
};

}  // namespace Tamsel::Racing
