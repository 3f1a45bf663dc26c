/*
 * Fills, resets, writes and reads the record of one track slot. Writing goes from the fields
 * through the date formatter into an ordered JSON object; reading starts from a freshly reset
 * record, overwrites the members that are present and gives the record up if one of them does not
 * fit. The date formatter and parser mirror each other, so a change to the text form of one needs
 * the same change in the other. The parser walks its text with a shared position that two small
 * helpers move forward.
 */
#include "game/grid/files/StageData.h"

#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/security/SecureRandom.h"

namespace Tamsel::Racing::Grids {

RALLUX_CONTENT_NAMES(Text, "TRACK_UNTITLED");

namespace {

using Platform::DateTime;
using Platform::TimeSpan;

// Reads exactly `count` decimal digits. On failure neither `at` nor `out` is changed, because both
// are assigned after the last digit has passed.
bool StageDataReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

bool StageDataExpect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

// The member initializers have already run here, so `StageName` is still empty when the reset asks
// for the localized title.
StageData::StageData() { ResetValues(true); }

void StageData::ResetValues(bool resetStageId) {
    if (resetStageId) StageId = Security::SecureRandom::NewGuid();
    // Without a localization service the name stays as it was, which in a new record means empty.
    if (auto service = Core::CoreServices::Get<Localization::ILocalizationService>())
        StageName = service->GetText(TRACK_UNTITLED_KEY, StageName);
    IsEmpty = true;
    HasDisconnectedStartTrack = false;
    UserHasLiked = false;
    IsWorldwideMap = false;
    LikeCount = 0;
    LapsCount = 0;
    TimesEdited = 0;
    MapQuality = eMapQuality::NONE;
    // The largest date fills the slot's dates while there is no real one, the same value the
    // member initializers use.
    StageCreatedDate = DateTime(DateTime::MAX_TICKS);
    LastTimePlayed = DateTime(DateTime::MAX_TICKS);
}

std::string StageData::FormatDate(const DateTime& date) {
    std::string text = date.ToString();  // yyyy-MM-ddTHH:mm:ss.fffffff[Z]
    // The marker is taken off first so that the zeros before it can be trimmed, and put back
    // afterwards.
    const bool utc = !text.empty() && text.back() == 'Z';
    if (utc) text.pop_back();
    while (!text.empty() && text.back() == '0' && text.find('.') != std::string::npos) text.pop_back();
    // A fraction of zeros alone leaves the bare point, which goes too: "12:30:00.0000000" becomes
    // "12:30:00". The search for the point in the loop above keeps the zeros of the seconds from
    // being trimmed as well.
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (utc) return text + "Z";
    // A date that is neither UTC nor local gets no suffix, and `ParseDate` reads such a text back
    // without a zone.
    if (date.Kind() != Platform::eDateTimeKind::Local) return text;
    const std::int64_t offsetMinutes = (date.Ticks() - date.ToUniversalTime().Ticks()) / TimeSpan::TICKS_PER_MINUTE;
    // Sign and size are printed apart, since division would carry the minus into both parts: -210
    // minutes gives "-03:30".
    const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char offset[16];
    std::snprintf(offset, sizeof(offset), "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                  static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
    return text + offset;
}

std::optional<DateTime> StageData::ParseDate(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!StageDataReadDigits(text, at, 4, year) || !StageDataExpect(text, at, '-') ||
        !StageDataReadDigits(text, at, 2, month) || !StageDataExpect(text, at, '-') ||
        !StageDataReadDigits(text, at, 2, day) || !StageDataExpect(text, at, 'T') ||
        !StageDataReadDigits(text, at, 2, hour) || !StageDataExpect(text, at, ':') ||
        !StageDataReadDigits(text, at, 2, minute) || !StageDataExpect(text, at, ':') ||
        !StageDataReadDigits(text, at, 2, second))
        return std::nullopt;
    // Counts ticks, seven digits to the second. Shorter fractions are padded on the right, so
    // ".12" becomes 1200000; an eighth digit or a point without digits fails the whole date.
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits >= 7) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // The calendar part goes through the platform reader, which checks the ranges.
    char base[32];
    std::snprintf(base, sizeof(base), "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    std::optional<DateTime> wall = DateTime::TryParse(base);
    if (!wall) return std::nullopt;
    const std::int64_t ticks = wall->Ticks() + fraction;
    if (ticks > DateTime::MAX_TICKS) return std::nullopt;
    if (at == text.size()) return DateTime(ticks);
    if (text.substr(at) == "Z") return DateTime(ticks, Platform::eDateTimeKind::Utc);
    // At least one character is left here, because the end of the text returned above.
    const char sign = text[at++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !StageDataReadDigits(text, at, 2, offsetHours) ||
        !StageDataExpect(text, at, ':') || !StageDataReadDigits(text, at, 2, offsetMinutes) || at != text.size() ||
        offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset = (offsetHours * 60LL + offsetMinutes) * TimeSpan::TICKS_PER_MINUTE;
    // An offset ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC. The result is then turned
    // into this device's local time, so the instant survives a change of time zone but the written
    // offset does not.
    const std::int64_t utc = sign == '+' ? ticks - offset : ticks + offset;
    if (utc < 0 || utc > DateTime::MAX_TICKS) return std::nullopt;
    return DateTime(utc, Platform::eDateTimeKind::Utc).ToLocalTime();
}

// Quality GREAT, name "Loop" and id "7" give "GREAT_Loop_7". The parts cannot be split reliably at
// "_", as EPIC_PLUS contains one itself.
std::string StageData::SharedTrackFileName() const {
    return Engine::EnumToString(MapQuality) + "_" + StageName + "_" + StageId;
}

std::string StageData::ToJson() const {
    // The ordered type keeps the members in the order they are assigned; the plain `json` type
    // would sort them by key.
    nlohmann::ordered_json json;
    json["StageCharacter"] = StageCharacter;
    json["StageName"] = StageName;
    json["StageId"] = StageId;
    json["StageCreatedDate"] = FormatDate(StageCreatedDate);
    json["IsEmpty"] = IsEmpty;
    json["IsPuzzleChallenge"] = IsPuzzleChallenge;
    json["HasDisconnectedStartTrack"] = HasDisconnectedStartTrack;
    json["LapsCount"] = LapsCount;
    json["TimesEdited"] = TimesEdited;
    json["UserHasLiked"] = UserHasLiked;
    json["LikeCount"] = LikeCount;
    json["IsWorldwideMap"] = IsWorldwideMap;
    json["LastTimePlayed"] = FormatDate(LastTimePlayed);
    json["MapQuality"] = static_cast<int>(MapQuality);
    json["LastTimeLikeCountUpdated"] = FormatDate(LastTimeLikeCountUpdated);
    json["LikeCountRecentlyUpdated"] = LikeCountRecentlyUpdated;
    return json.dump();
}

std::optional<StageData> StageData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    StageData data;
    // Shared by the readers below. A missing key leaves the fresh record's value, even its new id,
    // while a present member of the wrong kind, JSON null included, clears this and costs the
    // whole record.
    bool ok = true;
    auto readString = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            ok = false;
    };
    auto readBool = [&](const char* key, bool& out) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            ok = false;
    };
    auto readInt = [&](const char* key, int& out) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (const std::optional<int> value = Engine::JsonNumbers::ToInt(*it))
            out = *value;
        else
            ok = false;
    };
    auto readDate = [&](const char* key, DateTime& out) {
        auto it = json.find(key);
        if (it == json.end()) return;
        std::optional<DateTime> date = it->is_string() ? ParseDate(it->get<std::string>()) : std::nullopt;
        if (date)
            out = *date;
        else
            ok = false;
    };
    readInt("StageCharacter", data.StageCharacter);
    readString("StageName", data.StageName);
    readString("StageId", data.StageId);
    readDate("StageCreatedDate", data.StageCreatedDate);
    readBool("IsEmpty", data.IsEmpty);
    readBool("IsPuzzleChallenge", data.IsPuzzleChallenge);
    readBool("HasDisconnectedStartTrack", data.HasDisconnectedStartTrack);
    readInt("LapsCount", data.LapsCount);
    readInt("TimesEdited", data.TimesEdited);
    readBool("UserHasLiked", data.UserHasLiked);
    readInt("LikeCount", data.LikeCount);
    readBool("IsWorldwideMap", data.IsWorldwideMap);
    readDate("LastTimePlayed", data.LastTimePlayed);
    // Zero is NONE, so a record without this member passes the check; a number outside the list,
    // such as 9, rejects the record.
    int quality = 0;
    readInt("MapQuality", quality);
    if (!Engine::EnumIsDefined(static_cast<eMapQuality>(quality))) ok = false;
    data.MapQuality = static_cast<eMapQuality>(quality);
    readDate("LastTimeLikeCountUpdated", data.LastTimeLikeCountUpdated);
    readBool("LikeCountRecentlyUpdated", data.LikeCountRecentlyUpdated);
    if (!ok) return std::nullopt;
    return data;
}

}  // namespace Tamsel::Racing::Grids
