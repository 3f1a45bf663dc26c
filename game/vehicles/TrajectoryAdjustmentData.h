// One candidate landing that the landing help found for a flight.
// Stand-in: the candidates' search over the road (its own data only).
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

struct TrajectoryAdjustmentData {
    Engine::Vector3 m_AttachPosition;
    float m_DistanceToOrigin = 0.0f;
    float m_DistanceToEvaluatedPosition = 0.0f;
    std::string m_TrackPathID;
    /// The track piece the lane belongs to.
    int m_TrackPieceID = 0;
    bool m_IsInValidRacePath = false;

    /// Race-path candidates first; between pieces the one nearer the flight's origin, within one
    /// piece the one nearer the evaluated position.
    friend bool operator<(const TrajectoryAdjustmentData& a, const TrajectoryAdjustmentData& b) {
        if (a.m_IsInValidRacePath != b.m_IsInValidRacePath) return a.m_IsInValidRacePath;
        if (a.m_TrackPieceID != b.m_TrackPieceID) return a.m_DistanceToOrigin < b.m_DistanceToOrigin;
        return a.m_DistanceToEvaluatedPosition < b.m_DistanceToEvaluatedPosition;
    }
};

}  // namespace Tamsel::Racing
