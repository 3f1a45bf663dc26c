/*
 * Chooses a path on a piece by comparing anchor forwards with a reference's forward through dot
 * products. GetBestOrientedPath first settles on one anchor, preferring one that faces the
 * reference over one that points its way, and then looks among that anchor's paths for one whose
 * other end continues in the reference's direction. Both anchor searches share one picker and
 * differ only in the threshold test and in which dot wins.
 */
#include "game/tracks/road/TrackPieceHelper.h"

#include "engine/Transform.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

/// The anchor whose forward's dot product with the reference's forward is best by `better` among
/// those that `qualifies` accepts (the first on ties).
template <typename Qualifies, typename Better>
TrackPieceHelper::TrackAnchor* PieceHelperPickAnchor(
    const Engine::Transform* reference, const std::vector<Engine::Ref<TrackPieceHelper::TrackAnchor>>& anchors,
    Qualifies qualifies, Better better) {
    if (reference == nullptr) return nullptr;
    const Vector3 forward = reference->forward();
    TrackPieceHelper::TrackAnchor* best = nullptr;
    float bestDot = 0.0f;
    for (const auto& anchor : anchors) {
        if (!anchor) continue;
        const float dot = Vector3::Dot(anchor->AnchorPosition()->forward(), forward);
        if (!qualifies(dot)) continue;
        // The null test lets the first qualifying anchor in whatever its dot, so the initial
        // bestDot of 0 is never compared. The strict comparisons passed in keep the earlier anchor
        // on a tie.
        if (best == nullptr || better(dot, bestDot)) {
            best = anchor.get();
            bestDot = dot;
        }
    }
    return best;
}

}  // namespace

TrackPieceHelper::TrackAnchor* TrackPieceHelper::TryFindAnchorInTrainDirection(
    const Engine::Transform* reference, const std::vector<Engine::Ref<TrackAnchor>>& anchors) {
    return PieceHelperPickAnchor(
        reference, anchors, [](float dot) { return dot <= -ORIENTATION_DOT_THRESHOLD; },
        [](float a, float b) { return a < b; });
}

TrackPieceHelper::TrackAnchor* TrackPieceHelper::TryFindAnchorInOppositeTrainDirection(
    const Engine::Transform* reference, const std::vector<Engine::Ref<TrackAnchor>>& anchors) {
    return PieceHelperPickAnchor(
        reference, anchors, [](float dot) { return dot >= ORIENTATION_DOT_THRESHOLD; },
        [](float a, float b) { return a > b; });
}

TrackPieceHelper::TrackPath* TrackPieceHelper::GetBestOrientedPath(TrackPiece* trackPiece,
                                                                   const Engine::Transform* reference,
                                                                   const Engine::Transform* referencePositionTransform,
                                                                   float maxDistance) {
    if (trackPiece == nullptr || reference == nullptr) return nullptr;
    TrackAnchor* anchor = TryFindAnchorInTrainDirection(reference, trackPiece->AnchorPoints);
    if (anchor == nullptr) anchor = TryFindAnchorInOppositeTrainDirection(reference, trackPiece->AnchorPoints);
    if (anchor == nullptr) return nullptr;
    // Only the chosen anchor is measured; when it is too far the search ends without trying
    // another. A null position transform turns the distance limit off.
    if (referencePositionTransform != nullptr &&
        Vector3::Distance(anchor->AnchorPosition()->position(), referencePositionTransform->position()) > maxDistance)
        return nullptr;
    // A lone path is returned without checking where its other end points.
    if (anchor->Paths.size() == 1) return anchor->Paths.front().get();
    const Vector3 forward = reference->forward();
    // A path whose other end points the reference's way, else any path with another end.
    TrackPath* fallback = nullptr;
    for (const auto& path : anchor->Paths) {
        if (!path) continue;
        for (const auto& other : path->Anchors()) {
            if (!other || other.get() == anchor) continue;
            // The first path that passes wins, even if a later one is better aligned.
            if (Vector3::Dot(other->AnchorPosition()->forward(), forward) >= ORIENTATION_DOT_THRESHOLD)
                return path.get();
            if (fallback == nullptr) fallback = path.get();
        }
    }
    // Still null when no path of the anchor has a second anchor.
    return fallback;
}

}  // namespace Tamsel::Racing
