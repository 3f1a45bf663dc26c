// One stat modification of a car (a data asset).
// Stand-in: the stat values themselves and their effect, which come with the car simulation.
// It holds what the track effects read so far: the distance over which it
// lasts, whether it handles its own duration, and whether it makes the car
// invulnerable.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class StatsModifiers : public Engine::DataAsset {
public:
    float m_Distance = 0.0f;
    bool m_AutoHandleDuration = false;
    bool m_IsInvulnerable = false;

    bool AutoHandleDuration() const { return m_AutoHandleDuration; }

    static void DescribeFields(Engine::FieldTable<StatsModifiers>& f);
};

}  // namespace Tamsel::Racing
