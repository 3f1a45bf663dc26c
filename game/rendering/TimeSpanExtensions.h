// The race-time text of the race HUD and the record times: minutes,
// seconds and hundredths ("01:01:50"), "--:--:--" for no time (a span of 0
// or a negative one) and 59:59:99 from one hour on.
#pragma once

#include <string>

#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Racing {

class TimeSpanExtensions {
public:
    TimeSpanExtensions() = delete;

    static constexpr const char* NO_TIME_TEXT = "--:--:--";
    static constexpr const char* MAX_TIME_TEXT = "59:59:99";

    static std::string ToRaceTimeString(const Platform::TimeSpan& span);
};

}  // namespace Tamsel::Racing
