/*
 * Decides whether the current UTC time lies between an entry's start and end. Bound reads each
 * limit through ParseExact and falls back to the current time when a limit is missing or
 * unreadable, which leaves that side open.
 */
#include "framework/content/configurations/filtering/DateTimeFilter.h"

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Configurations::Filtering {

namespace {

// The number of the digits at [at, at + count), or none when one is no digit.
std::optional<int> DateTimeFilterDigits(std::string_view text, std::size_t at, std::size_t count) {
    // Does no bounds check of its own; ParseExact has compared the text's length with the format's
    // before it calls this.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<Platform::DateTime> DateTimeFilter::ParseExact(std::string_view text) {
    if (text.size() != DateFormat.size()) return std::nullopt;
    for (std::size_t i = 0; i < DateFormat.size(); ++i) {
        const char pattern = DateFormat[i];
        const bool separator = pattern == '/' || pattern == ' ' || pattern == ':';
        if (separator && text[i] != pattern) return std::nullopt;
    }
    // The offsets are fixed with the month first: "03/09/2024 18:05:00" gives month 3, day 9, year
    // 2024, hour 18.
    const auto month = DateTimeFilterDigits(text, 0, 2);
    const auto day = DateTimeFilterDigits(text, 3, 2);
    const auto year = DateTimeFilterDigits(text, 6, 4);
    const auto hour = DateTimeFilterDigits(text, 11, 2);
    const auto minute = DateTimeFilterDigits(text, 14, 2);
    const auto second = DateTimeFilterDigits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // Digits alone do not make a date: month 13 passes the checks above and is refused by the
    // constructor's exception.
    try {
        return Platform::DateTime(*year, *month, *day, *hour, *minute, *second, 0, Platform::eDateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt;  // a day or time that does not exist
    }
}

Platform::DateTime DateTimeFilter::Bound(const Tamsel::Json::JsonObject& content, std::string_view key,
                                         const Platform::DateTime& now) const {
    const Tamsel::Json::JsonValue* value = content.Find(key);
    if (value == nullptr) return now;
    const std::string* text = value->TryString();
    const auto parsed = text ? ParseExact(*text) : std::nullopt;
    if (parsed) return *parsed;
    Debugging::Detamsel::LogWarningFormat(
        LogTag,
        "Unable to parse a date time to the format '{0}'. The parse was attempted on '{1}'. Returning UTC Time "
        "instead of config filter value.",
        DateFormat, text ? *text : std::string("(not a text)"));
    return now;
}

bool DateTimeFilter::AreRequirementsMet(const Tamsel::Json::JsonObject& content) {
    // The clock is read once and passed to both bounds. A second, later reading used for a missing
    // start would lie after now and fail the test. Both comparisons include equality, so an entry
    // with neither limit is met.
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    return Bound(content, StartTimeKey, now) <= now && now <= Bound(content, EndTimeKey, now);
}

}  // namespace Tamsel::Configurations::Filtering
