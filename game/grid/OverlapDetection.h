// A decoration's overlap check (a grid-object component of its template).
// Stand-in: the capture areas and the coverage test against track and decorations.
// It marks an object as a decoration and answers a set overlap with track,
// which is all the placement rules ask of it so far.
#pragma once

#include "engine/content/FieldTable.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing {

class OverlapDetection : public GridObjectComponent {
public:
    /// Whether the decoration covers track where it stands.
    bool HasTrackOverlap() const { return m_HasTrackOverlap; }
    void SetHasTrackOverlap(bool value) { m_HasTrackOverlap = value; }

    static void DescribeFields(Engine::FieldTable<OverlapDetection>&) {}

private:
    bool m_HasTrackOverlap = false;
};

}  // namespace Tamsel::Racing
