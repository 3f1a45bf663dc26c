// The endless runner's boost: a stats modifier whose three phases come, the
// first time its duration is read in the endless runner, from the runner's
// configuration.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

class EndlessBoostStatsModifier : public StatsModifiers {
public:
    bool m_SetConfigs = false;  // the phases were taken from the configuration

    float BoostDuration() override;

    static void DescribeFields(Engine::FieldTable<EndlessBoostStatsModifier>& f);
};

}  // namespace Tamsel::Racing
