/*
 * Detects that a day has passed by comparing the validated local time with a stored day start, and
 * keeps that start in the save as text. Initialize must run before the first check, since it reads
 * the stored start; from then on Update, when switched on, or a direct call drives
 * UpdateNewDayStatus, which raises the event, moves the start to today and saves at once. The text
 * parsers share a cursor that walks the text field by field, and each gives nothing as soon as a
 * field does not fit.
 */
#include "game/framework/time/ValidatedTimeService.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

using Platform::DateTime;
using Platform::eDateTimeKind;
using Platform::TimeSpan;
using Saving::SaveManager;

const DateTime ValidatedTimeService::DAILY_REFERENCE_TIME{};

namespace {

constexpr std::string_view LOG_TAG = "ValidatedTimeService";

/// Reads the text as a sequence of fields; a small cursor over the text.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : m_Text(text) {}

    /// An unsigned number of 1 to `maxDigits` digits.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        // Too few digits still leave the cursor after those read, so a parser gives up as a whole
        // when a number fails. Callers ask for at most 7 digits, which keeps the value within an
        // int.
        std::size_t digits = 0;
        int value = 0;
        while (m_Position < m_Text.size() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(m_Text[m_Position]))) {
            value = value * 10 + (m_Text[m_Position] - '0');
            ++m_Position;
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }
    bool Char(char expected) {
        if (m_Position >= m_Text.size() || m_Text[m_Position] != expected) return false;
        ++m_Position;
        return true;
    }
    /// A case-insensitive word.
    bool Word(std::string_view word) {
        // Only the text is upper-cased, so `word` must be given in capitals. A mismatch leaves the
        // position alone, which lets the caller try PM after AM.
        if (m_Text.size() - m_Position < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(m_Text[m_Position + i])) != word[i]) return false;
        m_Position += word.size();
        return true;
    }
    void SkipSpaces() {
        while (m_Position < m_Text.size() && m_Text[m_Position] == ' ') ++m_Position;
    }
    bool AtEnd() const { return m_Position == m_Text.size(); }
    std::size_t Position() const { return m_Position; }
    void Rewind(std::size_t position) { m_Position = position; }

private:
    std::string_view m_Text;
    std::size_t m_Position = 0;
};

/// A local date-time from its parts, or nothing when a part is out of range.
std::optional<DateTime> MakeLocal(int year, int month, int day, int hour, int minute, int second) {
    // An exception over a bad part, such as month 13, becomes an empty result, so the parsers fail
    // the same way for bad values as for a bad layout.
    try {
        return DateTime(year, month, day, hour, minute, second, 0, eDateTimeKind::Local);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// "yyyy-MM-dd" then a separator ('T' or ' ') then "HH:mm:ss", with an
/// optional fraction of a second.
std::optional<DateTime> ParseIsoLike(std::string_view text, char separator) {
    TextCursor cursor(text);
    auto year = cursor.Number(4, 4);
    if (!year || !cursor.Char('-')) return std::nullopt;
    auto month = cursor.Number(2, 2);
    if (!month || !cursor.Char('-')) return std::nullopt;
    auto day = cursor.Number(2, 2);
    if (!day || !cursor.Char(separator)) return std::nullopt;
    auto hour = cursor.Number(2, 2);
    if (!hour || !cursor.Char(':')) return std::nullopt;
    auto minute = cursor.Number(2, 2);
    if (!minute || !cursor.Char(':')) return std::nullopt;
    auto second = cursor.Number(2, 2);
    if (!second) return std::nullopt;
    // A fraction is read only to get past it: 12:30:05.25 gives 12:30:05. A point without a digit
    // after it is refused.
    if (cursor.Char('.') && !cursor.Number(1, 7)) return std::nullopt;
    if (!cursor.AtEnd()) return std::nullopt;
    return MakeLocal(*year, *month, *day, *hour, *minute, *second);
}

/// "M/d/yyyy h:mm:ss tt" (the older culture form, 12-hour clock with AM/PM).
std::optional<DateTime> ParseUsCulture(std::string_view text) {
    TextCursor cursor(text);
    auto month = cursor.Number(1, 2);
    if (!month || !cursor.Char('/')) return std::nullopt;
    auto day = cursor.Number(1, 2);
    if (!day || !cursor.Char('/')) return std::nullopt;
    auto year = cursor.Number(4, 4);
    if (!year || !cursor.Char(' ')) return std::nullopt;
    auto hour = cursor.Number(1, 2);
    if (!hour || !cursor.Char(':')) return std::nullopt;
    auto minute = cursor.Number(2, 2);
    if (!minute || !cursor.Char(':')) return std::nullopt;
    auto second = cursor.Number(2, 2);
    if (!second) return std::nullopt;
    cursor.SkipSpaces();
    int h = *hour;
    if (cursor.Word("AM")) {
        if (h < 1 || h > 12) return std::nullopt;
        // 12 AM is the hour 0 and 12 PM stays 12; other PM hours gain 12, so 3 PM gives 15.
        if (h == 12) h = 0;
    } else if (cursor.Word("PM")) {
        if (h < 1 || h > 12) return std::nullopt;
        if (h != 12) h += 12;
    } else {
        return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return MakeLocal(*year, *month, *day, h, *minute, *second);
}

}  // namespace

void ValidatedTimeService::DescribeFields(Engine::FieldTable<ValidatedTimeService>& fields) {
    fields.Field("m_IsAutoUpdating", &ValidatedTimeService::m_IsAutoUpdating);
}

void ValidatedTimeService::Initialize() { Load(); }

void ValidatedTimeService::CleanUp() {
    Save();
    m_IsAutoUpdating = false;
    m_OnNewDayRefreshed.Clear();
}

DateTime ValidatedTimeService::CurrentTime() { return Ntp::ValidatedTime::LocalTime(); }

bool ValidatedTimeService::UpdateNewDayStatus(bool triggerCallbacks) {
    // A clock set back gives a negative span and so no new day. When no day was seen yet, the
    // stored minimum date-time lies far more than a day back and the check passes at once.
    if ((CurrentTime() - m_LastNewDayDateTime).TotalDays() < 1.0) return false;
    // Handlers run before the stored start moves, so LastNewDayTime still gives them the previous
    // day. The first day ever seen is stored without an event.
    if (triggerCallbacks && m_LastNewDayDateTime != DateTime()) m_OnNewDayRefreshed.Invoke();
    // The start jumps to today rather than one day ahead: with 10 March stored and 13 March 08:00
    // now, one event is raised and 13 March is stored.
    UpdateLastNewDayDateTime(m_LastNewDayDateTime);
    Save();
    return true;
}

void ValidatedTimeService::UpdateLastNewDayDateTime(DateTime& dateTime) {
    const DateTime now = CurrentTime();
    dateTime = DateTime(now.Year(), now.Month(), now.Day(), DAILY_REFERENCE_TIME.Hour(), DAILY_REFERENCE_TIME.Minute(),
                        DAILY_REFERENCE_TIME.Second(), 0, eDateTimeKind::Local);
}

TimeSpan ValidatedTimeService::GetTimeLeftUntilNewDay() const {
    return (m_LastNewDayDateTime + TimeSpan(1, 0, 0, 0)) - CurrentTime();
}

double ValidatedTimeService::GetRatioTimeLeftUntilNewDay() const {
    const double minutesLeft = GetTimeLeftUntilNewDay().TotalSeconds() / 60.0;
    // At 06:00 on the stored day 1080 minutes are left, so the ratio is 1 - 1080 / 1440 = 0.25.
    return 1.0 - minutesLeft / MINUTES_IN_DAY;
}

void ValidatedTimeService::TriggerNewDayEvent() { m_OnNewDayRefreshed.Invoke(); }

void ValidatedTimeService::RegisterToRacingServices() {
    RacingServices::Set<ValidatedTimeService>(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

std::string ValidatedTimeService::FormatSavedDateTime(const DateTime& dateTime) {
    char text[32];
    // A four-digit year gives 19 characters, which fit the buffer with the closing zero. Neither a
    // fraction nor the kind is written; reading the text back gives a local time.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d", dateTime.Year(), dateTime.Month(),
                  dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
    return text;
}

bool ValidatedTimeService::TryParseSavedDateTime(std::string_view text, DateTime& dateTime) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::optional<DateTime> parsed = ParseIsoLike(text, 'T');
    if (!parsed) parsed = ParseUsCulture(text);
    if (!parsed) parsed = ParseIsoLike(text, ' ');
    if (!parsed) return false;
    // Written only on success, so the caller's value survives a text that fits no form.
    dateTime = *parsed;
    return true;
}

void ValidatedTimeService::Update() {
    if (m_IsAutoUpdating) UpdateNewDayStatus(true);
}

void ValidatedTimeService::Load() {
    if (SaveManager::IsInstanceNull()) return;
    const std::string text = SaveManager::Instance()->Load(SAVE_LAST_NEW_DAY_DATE_TIME_KEY, std::string_view());
    // An empty text fails to parse too, but without a warning. In both cases the start falls back
    // to the minimum date-time, so the next check finds a new day and raises no event.
    if (!TryParseSavedDateTime(text, m_LastNewDayDateTime)) {
        if (!text.empty())
            TRDetamsel::LogWarningFormat(LOG_TAG, "Unreadable last new-day time \"{0}\"; counted as never.", text);
        m_LastNewDayDateTime = DateTime();
    }
}

void ValidatedTimeService::Save() const {
    if (SaveManager::IsInstanceNull()) return;
    SaveManager::Instance()->Save(SAVE_LAST_NEW_DAY_DATE_TIME_KEY, FormatSavedDateTime(m_LastNewDayDateTime), true);
}

}  // namespace Tamsel::Racing
