// The grid-object component of every track piece.
// Stand-in: the road itself (lanes, paths, connections, the race path).
// It holds what the grid reads: the start and the end anchor of the piece's
// left lane (path A), which the piece's tiles cache by side.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/TrackAnchor.h"

namespace Tamsel::Racing {

class TrackPieceComponent : public GridObjectComponent {
public:
    bool IsTrackPieceComponent() const override { return true; }
    void AppendLeftLaneAnchors(std::vector<TrackAnchorLink>& anchors) const override;

    TrackAnchor* StartAnchor() const { return m_PathAStartAnchor.get(); }
    TrackAnchor* EndAnchor() const { return m_PathAEndAnchor.get(); }
    void SetLeftLaneAnchors(TrackAnchor* start, TrackAnchor* end) {
        m_PathAStartAnchor = start;
        m_PathAEndAnchor = end;
    }

    static void DescribeFields(Engine::FieldTable<TrackPieceComponent>& fields);

private:
    Engine::Ref<TrackAnchor> m_PathAStartAnchor;  // the left lane's start
    Engine::Ref<TrackAnchor> m_PathAEndAnchor;    // the left lane's end
};

}  // namespace Tamsel::Racing
