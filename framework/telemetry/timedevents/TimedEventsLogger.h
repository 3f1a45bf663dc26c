// Appends one CSV line per reported timed event to a file in the data
// folder: date, time, name, seconds, id and parameters, each quoted (inner
// quotes doubled), so the file reads back as six fields per line. The time
// is on the 24-hour clock and numbers are written the same in every locale.
#pragma once

#include <filesystem>
#include <string>

#include "framework/core/platform/DateTime.h"

namespace Tamsel::Analytics::TimedEvents {

class TelemetryTimer;

class TimedEventsLogger {
public:
    /// `maxLogLineCount` 0 keeps every line.
    explicit TimedEventsLogger(std::string fileName, int maxLogLineCount = 0);

    bool IsEnabled = true;

    std::filesystem::path LogFilePath() const;
    /// Appends the timer's line (at the time `now`, local); while the file
    /// holds the maximum, it is first cut to its last maximum − 1 lines.
    void LogEvent(const TelemetryTimer& timer);
    void LogEvent(const TelemetryTimer& timer, const Platform::DateTime& now);
    void DeleteLogFile();

    /// The line without its line break.
    static std::string FormatLine(const TelemetryTimer& timer, const Platform::DateTime& now);

private:
    int _maxLogLineCount = 0;
    std::string _logFileName;
};

}  // namespace Tamsel::Analytics::TimedEvents
