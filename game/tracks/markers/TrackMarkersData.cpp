/*
 * Pairs field names with the members of the marker classes, nested from the asset down to the two
 * marker lists and their elements. The names are separate strings, so renaming a member leaves its
 * field name as it was.
 */
#include "game/tracks/markers/TrackMarkersData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Vehicles::Track {

void TrackVelocityMarker::DescribeFields(Engine::FieldTable<TrackVelocityMarker>& f) {
    // TrackRatio and m_Directional come from the base class, which has no table of its own, so
    // both marker types list them.
    f.Field("TrackRatio", &TrackVelocityMarker::TrackRatio);
    f.Field("m_Directional", &TrackVelocityMarker::m_Directional);
    f.Field("TargetVelocity", &TrackVelocityMarker::TargetVelocity);
    f.Field("m_TriggerBoostVFX", &TrackVelocityMarker::m_TriggerBoostVFX);
}

void TrackStuntMarker::DescribeFields(Engine::FieldTable<TrackStuntMarker>& f) {
    f.Field("TrackRatio", &TrackStuntMarker::TrackRatio);
    f.Field("m_Directional", &TrackStuntMarker::m_Directional);
    f.Field("m_TargetAngle", &TrackStuntMarker::m_TargetAngle);
    f.Field("m_IsAngleTarget", &TrackStuntMarker::m_IsAngleTarget);
    f.Field("m_AdditionalRotations", &TrackStuntMarker::m_AdditionalRotations);
    f.Field("m_StuntDuration", &TrackStuntMarker::m_StuntDuration);
    f.Field("m_StuntEaseType", &TrackStuntMarker::m_StuntEaseType);
}

void TrackMarkers::DescribeFields(Engine::FieldTable<TrackMarkers>& f) {
    // The cached velocities are not a field: they are copied from this list at the first lookup,
    // so the list must be filled before then.
    f.Field("m_TrackVelocities", &TrackMarkers::m_TrackVelocities);
    f.Field("m_TrackStunts", &TrackMarkers::m_TrackStunts);
    f.Field("m_IsAbsoluteVelocity", &TrackMarkers::m_IsAbsoluteVelocity);
    f.Field("m_BoostDuration", &TrackMarkers::m_BoostDuration);
}

void TrackMarkersData::DescribeFields(Engine::FieldTable<TrackMarkersData>& f) {
    f.Field("m_TrackMarkers", &TrackMarkersData::m_TrackMarkers);
}

}  // namespace Tamsel::Racing::Vehicles::Track
