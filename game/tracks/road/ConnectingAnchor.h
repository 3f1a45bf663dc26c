// Where a piece's lane end meets the next tile: the grid looks up the point
// just inside the neighbouring tile to find the piece a lane connects to, and
// the anchor names the lane end it stands for. The lane generator makes one
// for each lane end of the piece.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/road/TrackAnchor.h"

namespace Tamsel::Racing {

/// A lane end's point on the neighbouring tile: its own transform stands
/// half a unit beyond the lane anchor it stands for. The lane generator makes
/// one for each of the piece's six lane ends.
class ConnectingAnchor : public Engine::Behaviour {
public:
    Engine::Transform* GridConnector() const { return m_GridConnector ? m_GridConnector.get() : transform(); }
    Gameplay::Tracks::Track::TrackAnchor* GetTrackAnchor() const { return m_TrackAnchor.get(); }
    void Set(Engine::Transform* gridConnector, Gameplay::Tracks::Track::TrackAnchor* trackAnchor) {
        m_GridConnector = gridConnector;
        m_TrackAnchor = trackAnchor;
    }

    static void DescribeFields(Engine::FieldTable<ConnectingAnchor>& f);

private:
    /// The point looked up on the grid, 0.5 units beyond the lane anchor along its forward
    /// direction (inside the neighbouring tile); none: the component's own transform.
    Engine::Ref<Engine::Transform> m_GridConnector;
    /// The lane anchor (at the middle of the tile edge) it stands for.
    Engine::Ref<Gameplay::Tracks::Track::TrackAnchor> m_TrackAnchor;
};

}  // namespace Tamsel::Racing
