#include "game/menus/StadiumCloseUpPopupView.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Racing {

std::string StadiumCloseUpPopupView::FormatTime(float seconds) {
    using Platform::TimeSpan;
    // Beyond a day the minutes would not fit the badge; such a time is no race time.
    if (!std::isfinite(seconds) || seconds <= 0.0f || seconds >= 86400.0f) return "0:00.00";
    const std::int64_t ticks = TimeSpan::FromSeconds(seconds).Ticks();
    const std::int64_t minutes = ticks / TimeSpan::TICKS_PER_MINUTE;
    const std::int64_t wholeSeconds = (ticks / TimeSpan::TICKS_PER_SECOND) % 60;
    const std::int64_t hundredths = (ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000 / 10;
    return fmt::format("{}:{:02}.{:02}", minutes, wholeSeconds, hundredths);
}

}  // namespace Tamsel::Racing
