// Lengths of time in whole months and years of average length.
#pragma once

#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Extensions {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    /// The average month: the single-precision value nearest to 30.436875 days.
    static constexpr double DAYS_PER_MONTH = 30.436874389648438;
    /// The average year: the single-precision value nearest to 365.2425 days.
    static constexpr double DAYS_PER_YEAR = 365.24249267578125;

    /// Total days over the month length, truncated toward zero.
    static int GetTotalMonths(const Platform::TimeSpan& self);
    /// Total days over the year length, truncated toward zero.
    static int GetTotalYears(const Platform::TimeSpan& self);
};

}  // namespace Tamsel::Extensions
