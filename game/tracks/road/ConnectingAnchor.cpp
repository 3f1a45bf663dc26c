/*
 * Binds the grid connector and lane anchor references to their field names; when the connector is
 * unset, GridConnector falls back to the component's own transform.
 */
#include "game/tracks/road/ConnectingAnchor.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackAnchor.h"

namespace Tamsel::Racing {

void ConnectingAnchor::DescribeFields(Engine::FieldTable<ConnectingAnchor>& f) {
    f.Field("m_GridConnector", &ConnectingAnchor::m_GridConnector);
    f.Field("m_TrackAnchor", &ConnectingAnchor::m_TrackAnchor);
}

}  // namespace Tamsel::Racing
