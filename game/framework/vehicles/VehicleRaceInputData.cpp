/*
 * Ties a text name to each per-asset member of VehicleRaceInputData, so that the field table can
 * reach the tuning values by name. The static debug switch and screen input range are left out, as
 * they belong to the class and not to one asset. A new tuning member needs its own entry here.
 */
#include "game/framework/vehicles/VehicleRaceInputData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void VehicleRaceInputData::DescribeFields(Engine::FieldTable<VehicleRaceInputData>& f) {
    using D = VehicleRaceInputData;
    f.Field("m_SteeringCurve", &D::m_SteeringCurve);
    f.Field("m_EdgeTapSteeringCurve", &D::m_EdgeTapSteeringCurve);
    f.Field("m_EdgeTapMaxHeldTime", &D::m_EdgeTapMaxHeldTime);
    f.Field("m_EdgeTapGracePeriod", &D::m_EdgeTapGracePeriod);
    f.Field("m_RotationAcceleration", &D::m_RotationAcceleration);
    f.Field("m_VelocityByRotation", &D::m_VelocityByRotation);
    f.Field("m_RotationSpeedToDriftAngle", &D::m_RotationSpeedToDriftAngle);
    f.Field("m_DriftMaxAngularSpeed", &D::m_DriftMaxAngularSpeed);
    f.Field("m_DriftResetMaxAngularSpeed", &D::m_DriftResetMaxAngularSpeed);
    f.Field("m_InverseCarShellAnimation", &D::m_InverseCarShellAnimation);
    f.Field("m_RotationSpeedToCarShellAnimation", &D::m_RotationSpeedToCarShellAnimation);
    f.Field("m_RotationSpeedToCameraTilt", &D::m_RotationSpeedToCameraTilt);
    f.Field("m_WheelYRotationRange", &D::m_WheelYRotationRange);
    f.Field("m_RotationSpeedToWheelRotation", &D::m_RotationSpeedToWheelRotation);
    f.Field("m_BoundsCorrectionSmoothDampTime", &D::m_BoundsCorrectionSmoothDampTime);
    // The member is typed as the DataAsset base, so this entry alone does not ensure that the
    // asset is a StatsModifiers.
    f.Field("m_GuardrailSlowdownModifier", &D::m_GuardrailSlowdownModifier);
}

}  // namespace Tamsel::Racing
