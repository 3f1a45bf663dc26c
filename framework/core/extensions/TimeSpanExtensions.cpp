#include "framework/core/extensions/TimeSpanExtensions.h"

namespace Tamsel::Extensions {

// A time span holds at most about 29,000 years, so both quotients fit in an int.
int TimeSpanExtensions::GetTotalMonths(const Platform::TimeSpan& self) {
    return static_cast<int>(self.TotalDays() / DAYS_PER_MONTH);
}

int TimeSpanExtensions::GetTotalYears(const Platform::TimeSpan& self) {
    return static_cast<int>(self.TotalDays() / DAYS_PER_YEAR);
}

}  // namespace Tamsel::Extensions
