/*
 * Binds the tuning values that a breakable's fragments share to names in the field table, one
 * entry per member.
 */
#include "game/tracks/hazards/BreakablePiecesData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

// A member added to the class needs its own entry here. Most members are floats, so a name paired
// with the wrong float member would still compile.
void BreakablePiecesData::DescribeFields(Engine::FieldTable<BreakablePiecesData>& f) {
    f.Field("m_Gravity", &BreakablePiecesData::m_Gravity);
    f.Field("m_MaxImpactForceMagnitude", &BreakablePiecesData::m_MaxImpactForceMagnitude);
    f.Field("m_ImpactForceSourceForwardAdjustmentRatio",
            &BreakablePiecesData::m_ImpactForceSourceForwardAdjustmentRatio);
    f.Field("m_AccelerationDuration", &BreakablePiecesData::m_AccelerationDuration);
    f.Field("m_RotationAccelerationMultiplier", &BreakablePiecesData::m_RotationAccelerationMultiplier);
    f.Field("m_RotationAccelerationDuration", &BreakablePiecesData::m_RotationAccelerationDuration);
    f.Field("m_WillScaleDown", &BreakablePiecesData::m_WillScaleDown);
    f.Field("m_ScalingDuration", &BreakablePiecesData::m_ScalingDuration);
}

}  // namespace Tamsel::Racing
