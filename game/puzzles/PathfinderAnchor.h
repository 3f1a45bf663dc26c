// One end of a piece's lane as the puzzle search and the stored solutions
// see it: a world position and the direction pointing out of the piece. Two
// anchors that join face each other.
#pragma once

#include "engine/math/Vector3.h"
#include "game/grid/TrackAnchorLink.h"

namespace Tamsel::Racing {

class PathfinderAnchor {
public:
    PathfinderAnchor() = default;
    PathfinderAnchor(Engine::Vector3 position, Engine::Vector3 forward)
        : m_AnchorPosition(position), m_AnchorForward(forward) {}
    /// The anchor's transform as it stands now.
    explicit PathfinderAnchor(const TrackAnchor* trackAnchor);

    Engine::Vector3 m_AnchorPosition;  // world position
    Engine::Vector3 m_AnchorForward;   // points out of the piece
};

}  // namespace Tamsel::Racing
