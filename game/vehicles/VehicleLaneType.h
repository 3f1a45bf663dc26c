// The lanes a car takes on the road, as the start piece assigns them.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

#define RALLUX_LANE_TYPE(X) X(NONE, 0) X(LEFT, 1) X(RIGHT, 2) X(CENTER, 3)
ENGINE_ENUM(eLaneType, int, RALLUX_LANE_TYPE)

}  // namespace Tamsel::Racing
