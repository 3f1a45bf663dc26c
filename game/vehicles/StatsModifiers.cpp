#include "game/vehicles/StatsModifiers.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void StatsModifiers::DescribeFields(Engine::FieldTable<StatsModifiers>& f) {
    f.Field("m_VelocityDifference", &StatsModifiers::m_VelocityDifference);
    f.Field("m_Duration", &StatsModifiers::m_Duration);
    f.Field("m_Distance", &StatsModifiers::m_Distance);
    f.Field("m_AutoHandleDuration", &StatsModifiers::m_AutoHandleDuration);
    f.Field("m_IsInvulnerable", &StatsModifiers::m_IsInvulnerable);
}

}  // namespace Tamsel::Racing
