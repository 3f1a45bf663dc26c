// A date and time of day in ticks of 100 nanoseconds since 0001-01-01 00:00
// (up to the end of 9999), with a kind that says whether it is a UTC time, a
// local time of the machine's time zone, or unspecified. Local conversions
// use the process's time zone (TZ).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Platform {

enum class eDateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    /// The ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999LL;
    /// The ticks of the Unix epoch, 1970-01-01 00:00:00 UTC.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000LL;

    /// 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    /// Ticks outside [0, MAX_TICKS] throw ArgumentOutOfRangeException ("ticks").
    explicit DateTime(std::int64_t ticks, eDateTimeKind kind = eDateTimeKind::Unspecified);
    /// A calendar date and time; invalid parts throw ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             eDateTimeKind kind = eDateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    /// The Unix epoch as a UTC time.
    static DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS, eDateTimeKind::Utc); }

    std::int64_t Ticks() const noexcept { return m_Ticks; }
    eDateTimeKind Kind() const noexcept { return m_Kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const noexcept;
    int Minute() const noexcept;
    int Second() const noexcept;
    int Millisecond() const noexcept;

    /// The same instant as a UTC time: a local time is shifted by the zone's
    /// offset at that time; an unspecified time is taken as local, as the
    /// platform does.
    DateTime ToUniversalTime() const;
    /// The same instant as a local time; an unspecified time is taken as UTC.
    DateTime ToLocalTime() const;

    DateTime Add(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks(), m_Kind); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks(), m_Kind); }

    /// "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for a UTC time (invariant).
    std::string ToString() const;
    /// The date-time of a text in the form ToString writes (the fraction of
    /// a second and the "Z" optional); nothing for any other text or a date
    /// out of range.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Instants compare by their ticks alone, whatever their kinds.
    friend bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.m_Ticks == b.m_Ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) noexcept {
        return a.m_Ticks <=> b.m_Ticks;
    }

private:
    std::int64_t m_Ticks = 0;
    eDateTimeKind m_Kind = eDateTimeKind::Unspecified;
};

}  // namespace Tamsel::Platform
