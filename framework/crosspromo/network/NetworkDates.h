// The calendar dates of the network package: "yyyy-MM-dd" written and read
// in the invariant form whatever the device's language, today's date on the
// validated clock, and the day of the year.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Network {

class NetworkDates {
public:
    NetworkDates() = delete;

    static constexpr std::string_view DateFormat = "yyyy-MM-dd";

    /// "yyyy-MM-dd" of the date.
    static std::string Format(const Platform::DateTime& date);
    /// The date of a "yyyy-MM-dd" text (nothing else, no time of day); none
    /// for any other text or an impossible date.
    static std::optional<Platform::DateTime> Parse(std::string_view text);
    /// A stored date in either form the package writes: "yyyy-MM-dd" or the
    /// invariant general form "MM/dd/yyyy HH:mm:ss" (time at midnight).
    static std::optional<Platform::DateTime> ParseStored(std::string_view text);
    /// The invariant general form at midnight of the date ("MM/dd/yyyy 00:00:00").
    static std::string FormatGeneral(const Platform::DateTime& date);
    /// The validated clock's date (UTC) at midnight.
    static Platform::DateTime Today();
    /// The validated clock's local date at midnight.
    static Platform::DateTime LocalToday();
    /// The date at midnight of a time.
    static Platform::DateTime DateOf(const Platform::DateTime& time);
    /// 1 for 1 January.
    static int DayOfYear(const Platform::DateTime& date);
    static bool IsLeapYear(int year);
    /// Whole days from `from` to `to` (negative when `to` is earlier).
    static int WholeDaysBetween(const Platform::DateTime& from, const Platform::DateTime& to);
};

}  // namespace Tamsel::Network
