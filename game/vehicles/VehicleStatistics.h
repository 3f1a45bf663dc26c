// A car's statistics record: the challenges completed with it.
#pragma once

namespace Tamsel::Racing {

struct VehicleStatistics {
    int m_ChallengesCompleted = 0;
};

}  // namespace Tamsel::Racing
