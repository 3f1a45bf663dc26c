#include "game/rendering/TimeSpanExtensions.h"

#include <fmt/format.h>

namespace Tamsel::Racing {

std::string TimeSpanExtensions::ToRaceTimeString(const Platform::TimeSpan& span) {
    using Platform::TimeSpan;
    // A negative span is no time either: its components would print with minus signs.
    if (span.Ticks() <= 0) return NO_TIME_TEXT;
    if (span.TotalHours() >= 1.0) return MAX_TIME_TEXT;
    const std::int64_t ticks = span.Ticks();
    const std::int64_t minutes = (ticks / TimeSpan::TICKS_PER_MINUTE) % 60;
    const std::int64_t seconds = (ticks / TimeSpan::TICKS_PER_SECOND) % 60;
    const std::int64_t hundredths = (ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000 / 10;
    return fmt::format("{:02}:{:02}:{:02}", minutes, seconds, hundredths);
}

}  // namespace Tamsel::Racing
