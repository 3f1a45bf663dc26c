// The clock DateTime::UtcNow reads, for a run that pins its own.
#pragma once

#include <functional>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Platform {

/// DateTime::UtcNow reads this clock instead of the system's (a run that pins its clock, so that two
/// runs show the same days and countdowns); an empty function puts the system's clock back.
void SetUtcClock(std::function<DateTime()> clock);

}  // namespace Tamsel::Platform
