#include "framework/crosspromo/network/NetworkDates.h"

#include <cstdio>

#include "framework/core/platform/TimeSpan.h"
#include "framework/device/downloads/requests/Timestamp.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace Tamsel::Network {

using Platform::DateTime;
using Platform::TimeSpan;

namespace {

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && NetworkDates::IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string NetworkDates::Format(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

std::optional<DateTime> NetworkDates::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)) return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<DateTime> NetworkDates::ParseStored(std::string_view text) {
    if (auto date = Parse(text)) return date;
    if (auto general = Ntp::ValidatedTime::ParseInvariant(text)) return DateOf(*general);
    return std::nullopt;
}

std::string NetworkDates::FormatGeneral(const DateTime& date) {
    return Ntp::ValidatedTime::FormatInvariant(DateOf(date));
}

DateTime NetworkDates::Today() { return DateOf(Downloads::Requests::Timestamp::GetDateTime()); }

DateTime NetworkDates::LocalToday() { return DateOf(Ntp::ValidatedTime::LocalTime()); }

DateTime NetworkDates::DateOf(const DateTime& time) {
    return DateTime(time.Ticks() - time.Ticks() % TimeSpan::TICKS_PER_DAY, Platform::eDateTimeKind::Unspecified);
}

int NetworkDates::DayOfYear(const DateTime& date) {
    const DateTime first(date.Year(), 1, 1);
    return static_cast<int>((DateOf(date).Ticks() - first.Ticks()) / TimeSpan::TICKS_PER_DAY) + 1;
}

bool NetworkDates::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int NetworkDates::WholeDaysBetween(const DateTime& from, const DateTime& to) {
    return static_cast<int>((to.Ticks() - from.Ticks()) / TimeSpan::TICKS_PER_DAY);
}

}  // namespace Tamsel::Network
