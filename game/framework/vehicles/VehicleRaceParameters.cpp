/*
 * Fills a field table with the race parameters, each entry pairing a name string with the member
 * that holds the value.
 */
#include "game/framework/vehicles/VehicleRaceParameters.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

// The compiler checks the member pointer but not the string: a misspelt name still builds, and a
// lookup by field name, such as VehicleRaceParameterRange::Of, depends on the exact text.
void VehicleRaceParameters::DescribeFields(Engine::FieldTable<VehicleRaceParameters>& f) {
    using P = VehicleRaceParameters;
    f.Field("m_TestVariable", &P::m_TestVariable);
    f.Field("m_BaseMaxVelocity", &P::m_BaseMaxVelocity);
    f.Field("m_MaxAccelerationMultiplier", &P::m_MaxAccelerationMultiplier);
    f.Field("m_DecelerationMultiplier", &P::m_DecelerationMultiplier);
    f.Field("m_MaxRotationSpeed", &P::m_MaxRotationSpeed);
    f.Field("m_RotationAccelerationMultiplier", &P::m_RotationAccelerationMultiplier);
    f.Field("m_MinRotationAccelerationMultiplier", &P::m_MinRotationAccelerationMultiplier);
    f.Field("m_TrackForwardLookAtDistance", &P::m_TrackForwardLookAtDistance);
    f.Field("m_StraightTracksMaxForwardAngleDifference", &P::m_StraightTracksMaxForwardAngleDifference);
    f.Field("m_CurveTracksMaxForwardAngleDifference", &P::m_CurveTracksMaxForwardAngleDifference);
    f.Field("m_RotationSpeedMultiplierMinimum", &P::m_RotationSpeedMultiplierMinimum);
    f.Field("m_DriftStartAngle", &P::m_DriftStartAngle);
    f.Field("m_DriftStartDelayTime", &P::m_DriftStartDelayTime);
    // Max and Min name the ends of the velocity multiplier, not the larger and smaller time: by
    // default the smooth time is 0.25 at multiplier 1.2 and 0 from 2.1 on.
    f.Field("m_BoostRotationAssistMaxSmoothTime", &P::m_BoostRotationAssistMaxSmoothTime);
    f.Field("m_BoostRotationAssistMinSmoothTime", &P::m_BoostRotationAssistMinSmoothTime);
    f.Field("m_BoostAssistMinVelocityMultiplier", &P::m_BoostAssistMinVelocityMultiplier);
    f.Field("m_BoostAssistMaxVelocityMultiplier", &P::m_BoostAssistMaxVelocityMultiplier);
}

}  // namespace Tamsel::Racing
