// A car's authored track markers as a data asset: the target velocities and
// stunts its autopilot state follows along a track.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/markers/TrackMarkers.h"

namespace Tamsel::Racing::Vehicles::Track {

class TrackMarkersData : public Engine::DataAsset {
public:
    static void DescribeFields(Engine::FieldTable<TrackMarkersData>& fields);

    TrackMarkers m_TrackMarkers;
};

}  // namespace Tamsel::Racing::Vehicles::Track
