/*
 * Describes the two ratio members to the content field table, under string names that do not
 * follow a member's renaming.
 */
#include "game/tracks/road/TrackFinishLinePlacementData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void TrackFinishLinePlacementData::DescribeFields(Engine::FieldTable<TrackFinishLinePlacementData>& f) {
    f.Field("m_MinRatio", &TrackFinishLinePlacementData::m_MinRatio);
    f.Field("m_MaxRatio", &TrackFinishLinePlacementData::m_MaxRatio);
}

}  // namespace Tamsel::Racing
