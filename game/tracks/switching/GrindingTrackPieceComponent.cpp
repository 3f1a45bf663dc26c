/*
 * Keeps a start and an end set of anchors, filled from authored fields, by SetAnchorSets, or from
 * the generated lanes. A flag per set decides its route: internal sets are stitched to the middle
 * anchors passed in, while external ones are lent to the middle piece and later taken back.
 * Stitching records the ids of the middle paths, and that record is what later tells internal
 * connections from external ones when either kind is undone. The record must therefore outlive the
 * stitching until the internal connections have been removed.
 */
#include "game/tracks/switching/GrindingTrackPieceComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"

namespace Tamsel::Racing {

namespace {

// Compares the objects pointed to, not their contents, and takes out every occurrence. The
// remaining items keep their order.
template <typename T>
void GrindingRemoveAll(std::vector<Engine::Ref<T>>& list, const std::vector<Engine::Ref<T>>& removed) {
    std::erase_if(list, [&removed](const Engine::Ref<T>& item) {
        return std::any_of(removed.begin(), removed.end(),
                           [&item](const Engine::Ref<T>& r) { return r.get() == item.get(); });
    });
}

}  // namespace

// The pointer leads to the member itself, not to a copy, so it follows later changes to the set.
// With both sets external only the start set is reported.
const std::vector<Engine::Ref<ConnectingAnchor>>* GrindingTrackPieceComponent::ExternalConnectingAnchors() const {
    if (!m_StartAnchorsAreInternal) return &m_StartConnectingAnchors;
    if (!m_EndAnchorsAreInternal) return &m_EndConnectingAnchors;
    return nullptr;
}

const std::vector<Engine::Ref<GrindingTrackPieceComponent::TrackAnchor>>&
GrindingTrackPieceComponent::InternalTrackAnchors() {
    // An empty list means not gathered yet. Code that changes the anchor sets must clear it, or
    // the old anchors would still be returned.
    if (m_InternalTrackAnchors.empty()) {
        if (m_StartAnchorsAreInternal)
            m_InternalTrackAnchors.insert(m_InternalTrackAnchors.end(), m_StartTrackAnchors.begin(),
                                          m_StartTrackAnchors.end());
        if (m_EndAnchorsAreInternal)
            m_InternalTrackAnchors.insert(m_InternalTrackAnchors.end(), m_EndTrackAnchors.begin(),
                                          m_EndTrackAnchors.end());
    }
    return m_InternalTrackAnchors;
}

// Each call starts a new record, so an earlier stitching has to be undone first: an id dropped
// here would afterwards count as external in UnStitchTrackAnchors.
void GrindingTrackPieceComponent::StitchInternalConnectingAnchors(const std::vector<TrackAnchor*>& middleAnchors) {
    // One record for both sets: a piece internal at both ends keeps the ids of both.
    m_InternalConnectingPathIDs.clear();
    if (m_StartAnchorsAreInternal) StitchSet(m_StartConnectingAnchors, middleAnchors);
    if (m_EndAnchorsAreInternal) StitchSet(m_EndConnectingAnchors, middleAnchors);
}

void GrindingTrackPieceComponent::StitchSet(const std::vector<Engine::Ref<ConnectingAnchor>>& connecting,
                                            const std::vector<TrackAnchor*>& middleAnchors) {
    for (const auto& anchor : connecting) {
        const TrackAnchor* own = anchor ? anchor->GetTrackAnchor() : nullptr;
        if (own == nullptr) continue;
        const Engine::Vector3 position = own->transform()->position();
        // There is no break after a match, so one connecting anchor joins every middle anchor in
        // reach. The limit is inclusive and measured between world positions: with 0.1, a middle
        // anchor 0.05 away is joined and one 0.2 away is skipped.
        for (TrackAnchor* middle : middleAnchors) {
            if (middle == nullptr ||
                Engine::Vector3::Distance(middle->transform()->position(), position) > INTERNAL_STITCH_DISTANCE)
                continue;
            // The ids come from the middle anchor's paths because UnStitchTrackAnchors looks them
            // up among the connections of this piece's own paths. An id may be recorded twice,
            // which does not matter to that search.
            for (const auto& path : middle->Paths)
                if (path) m_InternalConnectingPathIDs.push_back(path->ID);
            StitchTrackPaths(own, middle);
        }
    }
}

// Goes through the connections of every path at the piece's anchors and removes the chosen kind
// from both ends, so neither path keeps an id pointing at the other.
void GrindingTrackPieceComponent::UnStitchTrackAnchors(bool removeInternal) {
    TrackPiece* piece = GetTrackPiece();
    if (piece == nullptr) return;
    using Controller = Gameplay::Tracks::Track::TrackController;
    // Without a controller no id can be resolved to a path, so every connection stays as it is.
    const Controller* controller = Controller::IsInstanceNull() ? nullptr : Controller::Instance();
    for (const auto& anchor : piece->AnchorPoints) {
        if (!anchor) continue;
        for (const auto& path : anchor->Paths) {
            TrackPath* own = path.get();
            if (own == nullptr) continue;
            auto& ids = own->ConnectingPaths;
            // The index advances only past entries that stay. With ids a, b and both to go,
            // erasing a at index 0 moves b to index 0, where the next pass finds it.
            for (std::size_t i = 0; i < ids.size();) {
                const bool internal = std::find(m_InternalConnectingPathIDs.begin(), m_InternalConnectingPathIDs.end(),
                                                ids[i]) != m_InternalConnectingPathIDs.end();
                // Null covers three cases: the connection is of the other kind, there is no
                // controller, or the id has no path. The entry is kept in each of them.
                TrackPath* other =
                    internal == removeInternal && controller != nullptr ? controller->GetTrackPath(ids[i]) : nullptr;
                if (other == nullptr) {
                    ++i;
                    continue;
                }
                std::erase(other->ConnectingPaths, own->ID);
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

void GrindingTrackPieceComponent::UnStitchInternalTrackAnchors() {
    // The removal must run before the record is cleared. With an empty record every id would count
    // as external and nothing would be removed here. Clearing it also turns IsConnected false.
    UnStitchTrackAnchors(true);
    m_InternalConnectingPathIDs.clear();
}

void GrindingTrackPieceComponent::UnStitchExternalTrackAnchors() {
    // With both sets internal the whole pass is skipped, so even connections missing from the
    // record are left alone.
    if (HasExternalSet()) UnStitchTrackAnchors(false);
}

void GrindingTrackPieceComponent::RemoveAllTrackPathsFromTrackPiece() { UnStitchExternalTrackAnchors(); }

void GrindingTrackPieceComponent::OnLanesGenerated() {
    TRTrackPieceComponent::OnLanesGenerated();
    // One filled set is enough to count as authored, and then none of the four is generated. Sets
    // filled by an earlier call count too, so generating lanes again keeps them.
    const bool authored = !m_StartConnectingAnchors.empty() || !m_StartTrackAnchors.empty() ||
                          !m_EndConnectingAnchors.empty() || !m_EndTrackAnchors.empty();
    if (authored) return;
    for (const auto& connecting : ConnectingAnchorList())
        if (connecting)
            (IsStartAnchor(connecting->GetTrackAnchor()) ? m_StartConnectingAnchors : m_EndConnectingAnchors)
                .push_back(connecting);
    if (const TrackPiece* piece = GetTrackPiece())
        for (const auto& anchor : piece->AnchorPoints)
            if (anchor) (IsStartAnchor(anchor.get()) ? m_StartTrackAnchors : m_EndTrackAnchors).push_back(anchor);
    // The gathered list is derived from the sets just filled, so it has to be gathered again.
    m_InternalTrackAnchors.clear();
}

void GrindingTrackPieceComponent::RestoreOriginalStartAnchors() {
    // Appends without checking what is already listed: an anchor still in AnchorPoints would then
    // appear twice.
    if (TrackPiece* piece = GetTrackPiece())
        piece->AnchorPoints.insert(piece->AnchorPoints.end(), m_StartTrackAnchors.begin(), m_StartTrackAnchors.end());
}

void GrindingTrackPieceComponent::RestoreOriginalEndAnchors() {
    if (TrackPiece* piece = GetTrackPiece())
        piece->AnchorPoints.insert(piece->AnchorPoints.end(), m_EndTrackAnchors.begin(), m_EndTrackAnchors.end());
}

// This piece keeps its own sets while they are lent, and RemoveSubstitutedAnchors uses them to
// know what to take out. The sets and their flags must stay unchanged between the two calls.
void GrindingTrackPieceComponent::SetSubstitutedAnchors(TrackPieceComponent* middlePiece) {
    if (middlePiece == nullptr) return;
    TrackPiece* middleTrack = middlePiece->GetTrackPiece();
    auto lend = [&](const std::vector<Engine::Ref<ConnectingAnchor>>& connecting,
                    const std::vector<Engine::Ref<TrackAnchor>>& track) {
        auto& list = middlePiece->ConnectingAnchorList();
        list.insert(list.end(), connecting.begin(), connecting.end());
        // Connecting anchors live on the component and track anchors on its track piece, so a
        // middle piece without a track piece receives only the former.
        if (middleTrack != nullptr)
            middleTrack->AnchorPoints.insert(middleTrack->AnchorPoints.end(), track.begin(), track.end());
    };
    if (!m_StartAnchorsAreInternal) lend(m_StartConnectingAnchors, m_StartTrackAnchors);
    if (!m_EndAnchorsAreInternal) lend(m_EndConnectingAnchors, m_EndTrackAnchors);
}

void GrindingTrackPieceComponent::RemoveSubstitutedAnchors(TrackPieceComponent* middlePiece) {
    if (middlePiece == nullptr) return;
    TrackPiece* middleTrack = middlePiece->GetTrackPiece();
    auto takeBack = [&](const std::vector<Engine::Ref<ConnectingAnchor>>& connecting,
                        const std::vector<Engine::Ref<TrackAnchor>>& track) {
        // Every copy goes, so one call also undoes anchors that were lent twice.
        GrindingRemoveAll(middlePiece->ConnectingAnchorList(), connecting);
        if (middleTrack != nullptr) GrindingRemoveAll(middleTrack->AnchorPoints, track);
    };
    if (!m_StartAnchorsAreInternal) takeBack(m_StartConnectingAnchors, m_StartTrackAnchors);
    if (!m_EndAnchorsAreInternal) takeBack(m_EndConnectingAnchors, m_EndTrackAnchors);
}

// Replaces both sets and flags together but leaves the recorded path ids alone, so connections
// stitched under the old sets can still be undone by UnStitchInternalTrackAnchors.
void GrindingTrackPieceComponent::SetAnchorSets(std::vector<Engine::Ref<ConnectingAnchor>> startConnecting,
                                                std::vector<Engine::Ref<TrackAnchor>> startTrack, bool startInternal,
                                                std::vector<Engine::Ref<ConnectingAnchor>> endConnecting,
                                                std::vector<Engine::Ref<TrackAnchor>> endTrack, bool endInternal) {
    m_StartConnectingAnchors = std::move(startConnecting);
    m_StartTrackAnchors = std::move(startTrack);
    m_StartAnchorsAreInternal = startInternal;
    m_EndConnectingAnchors = std::move(endConnecting);
    m_EndTrackAnchors = std::move(endTrack);
    m_EndAnchorsAreInternal = endInternal;
    m_InternalTrackAnchors.clear();
}

// The gathered anchors and the path ids are not described here, since they are built at run time
// from these fields and by stitching.
void GrindingTrackPieceComponent::DescribeFields(Engine::FieldTable<GrindingTrackPieceComponent>& fields) {
    fields.Field("m_StartConnectingAnchors", &GrindingTrackPieceComponent::m_StartConnectingAnchors);
    fields.Field("m_StartTrackAnchors", &GrindingTrackPieceComponent::m_StartTrackAnchors);
    fields.Field("m_StartAnchorsAreInternal", &GrindingTrackPieceComponent::m_StartAnchorsAreInternal);
    fields.Field("m_EndConnectingAnchors", &GrindingTrackPieceComponent::m_EndConnectingAnchors);
    fields.Field("m_EndTrackAnchors", &GrindingTrackPieceComponent::m_EndTrackAnchors);
    fields.Field("m_EndAnchorsAreInternal", &GrindingTrackPieceComponent::m_EndAnchorsAreInternal);
    fields.Field("m_InitializeWithFinishLineProps", &GrindingTrackPieceComponent::m_InitializeWithFinishLineProps);
}

}  // namespace Tamsel::Racing
