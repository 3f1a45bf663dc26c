// The stretch of a piece's own road on which the finish line may stand when
// the piece ends the race path of a track that does not loop, as path ratios;
// the finish-line service keeps the line inside it.
#pragma once

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

/// The path ratios on which a finish line may stand.
struct TrackFinishLinePlacementData {
    float m_MinRatio = 0.0f;  // path ratio 0..1 where the range begins (0: the path's start)
    float m_MaxRatio = 1.0f;  // path ratio 0..1 where it ends (1: the path's end)
    float MinRatio() const { return m_MinRatio; }
    float MaxRatio() const { return m_MaxRatio; }
    static void DescribeFields(Engine::FieldTable<TrackFinishLinePlacementData>& f);
};

}  // namespace Tamsel::Racing
