/*
 * Registers the anchor's transform reference as a field; left unset, AnchorPosition answers the
 * component's own transform.
 */
#include "game/tracks/TrackAnchor.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void TrackAnchor::DescribeFields(Engine::FieldTable<TrackAnchor>& fields) {
    fields.Field("m_AnchorPosition", &TrackAnchor::m_AnchorPosition);
}

}  // namespace Tamsel::Racing
