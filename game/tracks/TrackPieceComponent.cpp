/*
 * Supplies the two ends of a piece's left lane as anchor links and registers both anchors as
 * fields.
 */
#include "game/tracks/TrackPieceComponent.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void TrackPieceComponent::AppendLeftLaneAnchors(std::vector<TrackAnchorLink>& anchors) const {
    // Start comes before end, and an unset anchor is skipped, so a call appends zero to two links.
    for (TrackAnchor* anchor : {m_PathAStartAnchor.get(), m_PathAEndAnchor.get()})
        if (anchor != nullptr) anchors.push_back({anchor, anchor->AnchorPosition()});
}

void TrackPieceComponent::DescribeFields(Engine::FieldTable<TrackPieceComponent>& fields) {
    fields.Field("m_PathAStartAnchor", &TrackPieceComponent::m_PathAStartAnchor);
    fields.Field("m_PathAEndAnchor", &TrackPieceComponent::m_PathAEndAnchor);
}

}  // namespace Tamsel::Racing
