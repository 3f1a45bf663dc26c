/*
 * Ties each driving stat to the field name under which content supplies it, so that the asset's
 * values can be filled from data.
 */
#include "game/stadium/sandbox/characters/StatsModifiers.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Characters {

// The strings are spelled like the members and have to agree with the content. A new stat needs a
// line here too, or it keeps its default from the header.
void StatsModifiers::DescribeFields(Engine::FieldTable<StatsModifiers>& fields) {
    fields.Field("m_DefaultSpeed", &StatsModifiers::m_DefaultSpeed);
    fields.Field("m_AccelerationCurve", &StatsModifiers::m_AccelerationCurve);
    fields.Field("m_AccelerationCurveWhenHasTarget", &StatsModifiers::m_AccelerationCurveWhenHasTarget);
    fields.Field("m_BoostIntensity", &StatsModifiers::m_BoostIntensity);
    fields.Field("m_BoostDuration", &StatsModifiers::m_BoostDuration);
    fields.Field("m_BoostStartVelocity", &StatsModifiers::m_BoostStartVelocity);
    fields.Field("m_SpeedTrailTriggerThreshold", &StatsModifiers::m_SpeedTrailTriggerThreshold);
    fields.Field("m_DecelerationCurve", &StatsModifiers::m_DecelerationCurve);
    fields.Field("m_SlowdownIntensity", &StatsModifiers::m_SlowdownIntensity);
    fields.Field("m_SlowdownDuration", &StatsModifiers::m_SlowdownDuration);
}

}  // namespace KOVA::Characters
