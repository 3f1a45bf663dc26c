// A track connection point as the grid sees it: the anchor itself (the track
// package's anchor, which the grid never looks into) and the transform whose forward
// vector points out of its piece. Track pieces hand these to their grid
// object, which caches them on the tiles they touch.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;

struct TrackAnchorLink {
    Engine::Ref<TrackAnchor> anchor;                // the track's anchor
    Engine::Ref<Engine::Transform> anchorPosition;  // forward points out of the piece

    friend bool operator==(const TrackAnchorLink& a, const TrackAnchorLink& b) {
        return a.anchor.get() == b.anchor.get() && a.anchorPosition.get() == b.anchorPosition.get();
    }
};

}  // namespace Tamsel::Racing
