/*
 * Writes one quoted, comma-separated line per timed event to a log file in the app's persistent
 * data folder. LogEvent formats the timer's state, then either appends to the file or, with a line
 * limit or a symbolic link in place, rewrites it whole through an atomic write. A refused target
 * or a failed write is reported to the error log.
 */
#include "framework/telemetry/timedevents/TimedEventsLogger.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/telemetry/timedevents/TelemetryTimer.h"

namespace Tamsel::Analytics::TimedEvents {

namespace {

constexpr std::string_view kLogTag = "TimedEventsLogger";

void AppendQuoted(std::string& line, std::string_view field) {
    // Even an empty field writes two quotes, so an empty line means that this is the first field.
    if (!line.empty()) line += ',';
    line += '"';
    for (const char c : field) {
        // Quotes inside a field are doubled: say "hi" becomes "say ""hi""".
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

// Cuts the text to its last `keep` lines once it holds more than that many.
void KeepLastLines(std::string& text, std::size_t keep) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    // A last line without a line break counts too.
    if (!text.empty() && text.back() != '\n') ++count;
    if (count <= keep) return;
    // With three lines and a keep of 2, one is dropped: the text is erased up to and including the
    // first line break. A keep of 0 empties it.
    std::size_t drop = count - keep;
    std::size_t at = 0;
    while (drop > 0 && at < text.size()) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
        --drop;
    }
    text.erase(0, at);
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

TimedEventsLogger::TimedEventsLogger(std::string fileName, int maxLogLineCount)
    : _maxLogLineCount(maxLogLineCount), _logFileName(std::move(fileName)) {}

std::filesystem::path TimedEventsLogger::LogFilePath() const {
    return Engine::Application::persistentDataPath() / _logFileName;
}

std::string TimedEventsLogger::FormatLine(const TelemetryTimer& timer, const Platform::DateTime& now) {
    std::string line;
    AppendQuoted(line, std::to_string(now.Year()) + "/" + TwoDigits(now.Month()) + "/" + TwoDigits(now.Day()));
    AppendQuoted(line, TwoDigits(now.Hour()) + ":" + TwoDigits(now.Minute()) + ":" + TwoDigits(now.Second()));
    AppendQuoted(line, timer.EventName);
    AppendQuoted(line, NumberText::FormatGeneral(timer.AccumulatedTime, 7));
    AppendQuoted(line, timer.EventId);
    AppendQuoted(line, timer.ParametersString());
    return line;
}

void TimedEventsLogger::LogEvent(const TelemetryTimer& timer) { LogEvent(timer, Platform::DateTime::Now()); }

void TimedEventsLogger::LogEvent(const TelemetryTimer& timer, const Platform::DateTime& now) {
    // Without a file name the path would be the data folder itself.
    if (!IsEnabled || _logFileName.empty()) return;
    const std::filesystem::path path = LogFilePath();
    std::string why;
    if (!Engine::FileUtil::IsReplaceableTarget(path, &why)) {
        Debugging::Detamsel::LogError(kLogTag, "The timed-event log " + path.string() + " is not written: " + why);
        return;
    }
    const std::string line = FormatLine(timer, now) + "\n";
    std::error_code error;
    // A link is replaced by a file of its own, never written through.
    const bool isLink = std::filesystem::is_symlink(path, error);
    // A limit of zero or less means an unbounded log, which takes the append below unless the path
    // is a link.
    if (_maxLogLineCount > 0 || isLink) {
        // A link's target is not read, so its replacement holds this event alone; a failed read
        // also counts as an empty log.
        std::string text = isLink ? std::string() : Engine::FileUtil::ReadAll(path).value_or(std::string());
        // Leaves room for the new line: a limit of 100 keeps 99 old lines, a limit of 1 keeps
        // none.
        if (_maxLogLineCount > 0) KeepLastLines(text, static_cast<std::size_t>(_maxLogLineCount - 1));
        text += line;
        if (!Engine::FileUtil::WriteAllAtomic(path, text, &why))
            Debugging::Detamsel::LogError(kLogTag, "The timed-event log could not be written: " + why);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line;
    if (!out) Debugging::Detamsel::LogError(kLogTag, "The timed-event log could not be appended: " + path.string());
}

void TimedEventsLogger::DeleteLogFile() {
    std::error_code error;
    // This overload reports failure through the error code, which is ignored; a missing file is no
    // error.
    std::filesystem::remove(LogFilePath(), error);
}

}  // namespace Tamsel::Analytics::TimedEvents
