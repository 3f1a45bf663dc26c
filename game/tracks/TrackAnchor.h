// A track connection point of a piece (a scene component).
// Stand-in: the track package's anchors with their connections and paths.
// It holds what the grid reads: the transform whose forward vector points
// out of the piece (the anchor's own node when none is set).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class TrackAnchor : public Engine::Behaviour {
public:
    Engine::Transform* AnchorPosition() const {
        Engine::Transform* position = m_AnchorPosition.get();
        return position != nullptr ? position : transform();
    }
    void SetAnchorPosition(Engine::Transform* position) { m_AnchorPosition = position; }

    static void DescribeFields(Engine::FieldTable<TrackAnchor>& fields);

private:
    Engine::Ref<Engine::Transform> m_AnchorPosition;
};

}  // namespace Tamsel::Racing
