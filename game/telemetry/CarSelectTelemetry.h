// The car-selection screen's telemetry: how the screen was left.
// Stand-in: the car-selection screen's report (CloseCarSelect), which reads the exit reason kept by the service.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing::Events {

#define RACING_CAR_SELECT_EXIT_REASON(X) X(RETURN, 0) X(RACE, 1) X(ENDLESS_RUNNER, 2) X(MONSTER_TRUCK, 3)

class CarSelectTelemetry {
public:
    /// How car selection was left; reported by name in lower case.
    ENGINE_NESTED_ENUM(CarSelectExitReason, int, RACING_CAR_SELECT_EXIT_REASON)
};

}  // namespace Tamsel::Racing::Events
