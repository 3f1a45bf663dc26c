// Picks, on an authored piece, the path best oriented to a moving reference
// (the anchor facing it, else the one pointing its way).
#pragma once

#include <vector>

#include "engine/Object.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
class TrackPath;
class TrackPiece;
}  // namespace Tamsel::Gameplay::Tracks::Track

namespace Tamsel::Racing {

class TrackPieceHelper {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    using TrackPiece = Gameplay::Tracks::Track::TrackPiece;

    static constexpr float ORIENTATION_DOT_THRESHOLD = 0.85f;

    /// The path leaving the piece's anchor that faces the reference (or, failing that, points the
    /// reference's way) toward another anchor that points the reference's way; null when no anchor
    /// qualifies or the anchor is farther than `maxDistance` from `referencePositionTransform`.
    static TrackPath* GetBestOrientedPath(TrackPiece* trackPiece, const Engine::Transform* reference,
                                          const Engine::Transform* referencePositionTransform, float maxDistance);
    /// Among the anchors facing the reference (dot of forwards at most −0.85), the most squarely facing.
    static TrackAnchor* TryFindAnchorInTrainDirection(const Engine::Transform* reference,
                                                      const std::vector<Engine::Ref<TrackAnchor>>& anchors);
    /// Among the anchors pointing the reference's way (dot at least 0.85), the most squarely aligned.
    static TrackAnchor* TryFindAnchorInOppositeTrainDirection(const Engine::Transform* reference,
                                                              const std::vector<Engine::Ref<TrackAnchor>>& anchors);
};

}  // namespace Tamsel::Racing
