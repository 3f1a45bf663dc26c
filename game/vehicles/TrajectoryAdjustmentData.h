// One landing candidate that the landing correction found around a
// flight's end: the spot on a lane's surface, its distances to the flight's
// unadjusted end and to the sample point that found it, the lane and its
// piece, and whether the piece lies on the validated race path.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class TrajectoryAdjustmentData {
public:
    /// Stores the spot, both distances, the lane and its piece.
    void Initialize(const std::string& attachingPathID, int attachTrackPieceID, Engine::Vector3 attachPosition,
                    Engine::Vector3 evaluatingPosition, Engine::Vector3 originPosition, bool validPath) {
        m_AttachPosition = attachPosition;
        m_DistanceToOrigin = Engine::Vector3::Distance(attachPosition, originPosition);
        m_DistanceToEvaluatingPosition = Engine::Vector3::Distance(attachPosition, evaluatingPosition);
        m_TrackPathID = attachingPathID;
        m_TrackPieceID = attachTrackPieceID;
        m_IsValidPath = validPath;
    }
    void CleanUp() {
        m_TrackPathID.clear();
        m_TrackPieceID = 0;
    }

    /// Orders the candidates, best first, by a total key: race-path candidates first; then the
    /// pieces, each by its best candidate's distance to the flight's end (its best being the one
    /// nearest the sample point that found it); within a piece by the distance to that sample
    /// point; equal keys keep the order in which they were found.
    static void SortCandidates(std::vector<TrajectoryAdjustmentData>& candidates);

    Engine::Vector3 m_AttachPosition;
    float m_DistanceToOrigin = 0.0f;
    float m_DistanceToEvaluatingPosition = 0.0f;
    /// The lane landed on.
    std::string m_TrackPathID;
    /// The instance id of the lane's track piece.
    int m_TrackPieceID = 0;
    bool m_IsValidPath = false;
};

}  // namespace Tamsel::Racing
