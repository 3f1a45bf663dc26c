/*
 * Converts between a single tick count and calendar parts, time zones and text. The constructors
 * enforce the tick range, so the getters can split the count by plain division without checks.
 * Zone shifts go through Unix seconds and the C library's local time, and are clamped before a new
 * value is built. TryParse relies on the constructor to judge the parts and turns its exceptions
 * into an empty result.
 */
#include "framework/core/platform/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"
#include "framework/core/platform/UtcClock.h"

namespace Tamsel::Platform {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t EPOCH_DAYS = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;

// Rounds towards minus infinity for a positive divisor, where C++ division rounds towards zero.
// Half a second before 1970 is -5,000,000 ticks: plain division by 10,000,000 gives second 0, this
// gives -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Ticks are never negative here, so plain division already rounds down. Tick 0 gives -719,162 days
// from the Unix epoch, which is 0001-01-01.
year_month_day CivilDate(std::int64_t ticks) {
    const std::int64_t count = ticks / TimeSpan::TICKS_PER_DAY - EPOCH_DAYS;
    return year_month_day(sys_days(std::chrono::days(count)));
}

// The local zone's offset from UTC, in seconds, at an instant.
std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library cannot convert counts as having no offset.
    if (localtime_r(&instant, &local) == nullptr) {
        return 0;
    }
    // The local clock fields are read back as if they were UTC, so the difference is the offset.
    // Two hours ahead of UTC, instant 0 shows 02:00, which reads back as 7200.
    return static_cast<std::int64_t>(timegm(&local)) - unixSeconds;
}

// Zone shifts near either end of the range would otherwise make the constructor throw: 0001-01-01
// 00:00 moved back two hours stays at tick 0.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, eDateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) {
        throw ArgumentOutOfRangeException("ticks");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, eDateTimeKind kind)
    : m_Kind(kind) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year");
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // Year and month have passed by now, so a date that is not ok, such as 29 February 2023, is
    // reported as a wrong day.
    if (day < 1 || !date.ok()) throw ArgumentOutOfRangeException("day");
    if (hour < 0 || hour > 23) throw ArgumentOutOfRangeException("hour");
    if (minute < 0 || minute > 59) throw ArgumentOutOfRangeException("minute");
    if (second < 0 || second > 59) throw ArgumentOutOfRangeException("second");
    if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
    // The chrono count starts at 1970, so the epoch's days are added: 1970-01-02 is 1 + 719,162 =
    // 719,163 days.
    const std::int64_t dayCount = sys_days(date).time_since_epoch().count() + EPOCH_DAYS;
    m_Ticks = dayCount * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
              minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
              millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

namespace {
std::function<DateTime()>& PinnedUtcClock() {
    static std::function<DateTime()> clock;
    return clock;
}
}  // namespace

// An empty function brings back the system clock, since UtcNow tests the function before calling
// it.
void SetUtcClock(std::function<DateTime()> clock) { PinnedUtcClock() = std::move(clock); }

DateTime DateTime::UtcNow() {
    // The pinned clock's value is returned as it is, kind included; Now then leaves a Local one
    // unshifted.
    if (const auto& clock = PinnedUtcClock()) return clock();
    // The ratio makes one count equal one 100-nanosecond tick, so it adds straight onto the
    // epoch's ticks.
    const auto since =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime(UNIX_EPOCH_TICKS + since.count(), eDateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilDate(m_Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).day())); }
// The time getters take the remainder of the next larger unit, then divide by their own. For 14:05
// the day's remainder is 507,000,000,000 ticks, which gives hour 14; the hour's remainder is
// 3,000,000,000, which gives minute 5.
int DateTime::Hour() const noexcept {
    return static_cast<int>(m_Ticks % TimeSpan::TICKS_PER_DAY / TimeSpan::TICKS_PER_HOUR);
}
int DateTime::Minute() const noexcept {
    return static_cast<int>(m_Ticks % TimeSpan::TICKS_PER_HOUR / TimeSpan::TICKS_PER_MINUTE);
}
int DateTime::Second() const noexcept {
    return static_cast<int>(m_Ticks % TimeSpan::TICKS_PER_MINUTE / TimeSpan::TICKS_PER_SECOND);
}
int DateTime::Millisecond() const noexcept {
    return static_cast<int>(m_Ticks % TimeSpan::TICKS_PER_SECOND / TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == eDateTimeKind::Utc) {
        return *this;
    }
    // The offset at the local time taken as UTC, then at the instant that
    // gives; the second reading settles times near a change of offset.
    const std::int64_t localSeconds = FloorDiv(m_Ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
    // Take a zone that moves from one to two hours ahead at 01:00 UTC. Local 01:30 read as UTC
    // lies after the change, so the guess is 23:30 the day before; there the offset is one hour,
    // and the result is 00:30 UTC.
    const std::int64_t guess = localSeconds - LocalOffsetSeconds(localSeconds);
    const std::int64_t offset = LocalOffsetSeconds(guess);
    // The shift applies to the full ticks, not to the rounded seconds, so the fraction of a second
    // is kept.
    return DateTime(Clamp(m_Ticks - offset * TimeSpan::TICKS_PER_SECOND), eDateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == eDateTimeKind::Local) {
        return *this;
    }
    const std::int64_t seconds = FloorDiv(m_Ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
    const std::int64_t offset = LocalOffsetSeconds(seconds);
    return DateTime(Clamp(m_Ticks + offset * TimeSpan::TICKS_PER_SECOND), eDateTimeKind::Local);
}

// Local and unspecified times both go without a suffix, so TryParse reads either back as
// Unspecified.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(), Minute(),
                       Second(), m_Ticks % TimeSpan::TICKS_PER_SECOND, m_Kind == eDateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::TryParse(std::string_view view) {
    // sscanf needs a terminated string, which a view does not promise.
    const std::string text(view);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // %n stores how many characters were read and is not counted in the result, so six means that
    // all the number fields matched.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return std::nullopt;
    std::int64_t fraction = 0;
    std::size_t at = static_cast<std::size_t>(consumed);
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        // Seven digits make whole ticks: "5" is padded to 5,000,000, and digits after the seventh
        // are read but dropped.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
        for (; digits < 7; ++digits) fraction *= 10;
    }
    auto kind = eDateTimeKind::Unspecified;
    if (at < text.size() && text[at] == 'Z') {
        kind = eDateTimeKind::Utc;
        ++at;
    }
    if (at != text.size()) return std::nullopt;
    try {
        DateTime date(year, month, day, hour, minute, second, 0, kind);
        if (date.Ticks() + fraction > DateTime::MAX_TICKS) return std::nullopt;
        return DateTime(date.Ticks() + fraction, kind);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Tamsel::Platform
