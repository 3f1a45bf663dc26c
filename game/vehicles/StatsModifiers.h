// One stat modification of a car (a data asset).
// Stand-in: the other stat values and their effect on the car's driving.
// It holds what the track effects, the contacts, the power-ups and the
// obstacles read so far: the velocity it adds (negative slows the car), how
// long it lasts, the distance over which it lasts, whether it handles its
// own duration, and whether it makes the car invulnerable.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class StatsModifiers : public Engine::DataAsset {
public:
    float m_VelocityDifference = 0.0f;
    float m_Duration = 0.0f;
    float m_Distance = 0.0f;
    bool m_AutoHandleDuration = false;
    bool m_IsInvulnerable = false;

    bool AutoHandleDuration() const { return m_AutoHandleDuration; }

    static void DescribeFields(Engine::FieldTable<StatsModifiers>& f);
};

}  // namespace Tamsel::Racing
