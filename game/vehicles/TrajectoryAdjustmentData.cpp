/*
 * Ranks landing candidates in two passes, first finding each piece's representative candidate and
 * then building one key per candidate for the sort. The keys carry indices, so the candidates
 * themselves are moved just once, after the order is settled. Distances that are not numbers are
 * read as infinity, because comparing them directly would break the ordering the sort relies on.
 */
#include "game/vehicles/TrajectoryAdjustmentData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>

namespace Tamsel::Racing {

namespace {

/// A distance that is not a number sorts last.
float Ordered(float distance) { return std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance; }

}  // namespace

void TrajectoryAdjustmentData::SortCandidates(std::vector<TrajectoryAdjustmentData>& candidates) {
    if (candidates.size() < 2) return;
    struct Keyed {
        bool invalid;
        float pieceDistanceToOrigin;
        std::size_t pieceOrder;
        float distanceToSample;
        std::size_t index;
    };
    // Each piece's best candidate, in the order the pieces were first found.
    struct Piece {
        int id;
        std::size_t best;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const TrajectoryAdjustmentData& candidate = candidates[i];
        auto piece = std::find_if(pieces.begin(), pieces.end(),
                                  [&candidate](const Piece& p) { return p.id == candidate.m_TrackPieceID; });
        // The strict comparison keeps the earlier candidate when two are equally near their sample
        // points.
        if (piece == pieces.end())
            pieces.push_back({candidate.m_TrackPieceID, i});
        else if (Ordered(candidate.m_DistanceToEvaluatingPosition) <
                 Ordered(candidates[piece->best].m_DistanceToEvaluatingPosition))
            piece->best = i;
    }
    std::vector<Keyed> keys;
    keys.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const TrajectoryAdjustmentData& candidate = candidates[i];
        const auto piece = std::find_if(pieces.begin(), pieces.end(),
                                        [&candidate](const Piece& p) { return p.id == candidate.m_TrackPieceID; });
        // Candidates share their piece's distance instead of using their own. If a piece's best
        // candidate lies 9 from the flight's end and another of its candidates lies 1 away, both
        // are keyed 9 and come after a piece keyed 4 of the same validity.
        keys.push_back({!candidate.m_IsValidPath, Ordered(candidates[piece->best].m_DistanceToOrigin),
                        static_cast<std::size_t>(piece - pieces.begin()),
                        Ordered(candidate.m_DistanceToEvaluatingPosition), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        // False sorts before true, which puts race-path candidates first. The piece order keeps
        // two equally distant pieces from interleaving.
        return std::tie(a.invalid, a.pieceDistanceToOrigin, a.pieceOrder, a.distanceToSample) <
               std::tie(b.invalid, b.pieceDistanceToOrigin, b.pieceOrder, b.distanceToSample);
    });
    std::vector<TrajectoryAdjustmentData> sorted;
    sorted.reserve(candidates.size());
    for (const Keyed& key : keys) sorted.push_back(std::move(candidates[key.index]));
    candidates = std::move(sorted);
}

}  // namespace Tamsel::Racing
