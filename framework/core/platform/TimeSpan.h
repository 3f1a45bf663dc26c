// A signed length of time in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>

namespace Tamsel::Platform {

// A small value type around one signed tick count. Only the factories that take a double check the
// range; elsewhere the caller keeps the result within 64 bits.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // Each larger unit builds on the one below; a day comes to 864,000,000,000 ticks, too many for
    // 32 bits.
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}
    // The parts are simply summed, so they may be negative or exceed their usual range: 1 hour and
    // 90 minutes make two and a half hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : m_Ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                  seconds * TICKS_PER_SECOND + milliseconds * TICKS_PER_MILLISECOND) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// Rounded to the nearest tick; values beyond the range throw ArgumentOutOfRangeException.
    static TimeSpan FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
    // 1.5 seconds become 15,000,000 ticks.
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TICKS_PER_MILLISECOND); }

    constexpr std::int64_t Ticks() const noexcept { return m_Ticks; }
    // The Total getters give the whole span in one unit, not a clock part: 90 minutes are 1.5
    // hours. Beyond 2^53 ticks, about 28 years, the double may round.
    constexpr double TotalDays() const noexcept { return static_cast<double>(m_Ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const noexcept { return static_cast<double>(m_Ticks) / TICKS_PER_HOUR; }
    constexpr double TotalSeconds() const noexcept { return static_cast<double>(m_Ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const noexcept { return static_cast<double>(m_Ticks) / TICKS_PER_MILLISECOND; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    // The lowest 64-bit value has no positive counterpart and must not be negated.
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

private:
    // Shared by the double factories; halves round away from zero, so 2.5 ticks become 3 and -2.5
    // become -3.
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t m_Ticks = 0;
};

}  // namespace Tamsel::Platform
