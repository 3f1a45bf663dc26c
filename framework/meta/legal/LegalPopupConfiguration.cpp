/*
 * Turns the popup's JSON document into plain fields, and its notice date into a DateTime and a
 * save key. Reload marks the document for the length of the base class's reload; LoadFromJsonFile
 * reads that mark to decide whether gates may be off. Loading rewrites the fields from the
 * document or their defaults, so little survives from an earlier load. The date is stored as text
 * and parsed only when UpdateNoticeDate asks for it.
 */
#include "framework/meta/legal/LegalPopupConfiguration.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Legal {

namespace {

using Debugging::Detamsel;
using Keys = LegalPopupConfiguration::Keys;
using LinkTag = LegalPopupConfiguration::LinkTag;

bool ReadBool(const Json::JsonObject& values, std::string_view key, bool fallback) {
    const Json::JsonValue* value = values.Find(key);
    const bool* flag = value != nullptr ? value->TryBool() : nullptr;
    return flag != nullptr ? *flag : fallback;
}

std::string ReadString(const Json::JsonObject& values, std::string_view key, std::string_view fallback) {
    const Json::JsonValue* value = values.Find(key);
    const std::string* text = value != nullptr ? value->TryString() : nullptr;
    return text != nullptr ? *text : std::string(fallback);
}

/// A tag by name or by number; anything else is `Undefined`.
LinkTag ReadTag(const Json::JsonValue* value) {
    // Text is tried first, then an integer, then any other number, which is cut to its whole part:
    // 2.7 becomes 2, Eula. An unknown name or number leaves the optional empty and ends as
    // Undefined.
    if (value == nullptr) return LinkTag::Undefined;
    std::optional<LinkTag> tag;
    if (const std::string* text = value->TryString())
        tag = Engine::EnumTryParse<LinkTag>(*text);
    else if (const std::int64_t* integer = value->TryInteger())
        tag = Engine::EnumFromNumber<LinkTag>(*integer);
    else if (const double* number = value->TryNumber())
        tag = Engine::EnumFromNumber<LinkTag>(static_cast<std::int64_t>(*number));
    return tag.value_or(LinkTag::Undefined);
}

bool ValidTime(int hour, int minute, int second) {
    // The lower bounds matter because "%2d" also accepts a sign, so "-5" would arrive here as an
    // hour. 24:00:00 and a leap second of 60 are refused.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

}  // namespace

std::string ExternalLogo::ToJson() const {
    // ordered_json keeps the keys in the order written here. dump throws if Url is not valid
    // UTF-8.
    const nlohmann::ordered_json record = {
        {"Show", Show}, {"CanTap", CanTap}, {"Url", Url}, {"UseAgeGate", UseAgeGate}};
    return record.dump(2);
}

std::optional<ExternalLogo> ExternalLogo::FromJson(std::string_view json, const ExternalLogo& defaults) {
    // The false argument turns a parse error into a discarded value instead of an exception, so
    // malformed text ends as nullopt.
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    ExternalLogo logo = defaults;
    // The type is checked before get, which would throw on a mistyped value; the field then keeps
    // what it took from the defaults.
    const auto flag = [&record](const char* key, bool& field) {
        const auto found = record.find(key);
        if (found != record.end() && found->is_boolean()) field = found->get<bool>();
    };
    flag("Show", logo.Show);
    flag("CanTap", logo.CanTap);
    flag("UseAgeGate", logo.UseAgeGate);
    if (const auto found = record.find("Url"); found != record.end() && found->is_string())
        logo.Url = found->get<std::string>();
    return logo;
}

void LegalPopupConfiguration::DescribeFields(Engine::FieldTable<LegalPopupConfiguration>& f) {
    f.Field("_defaultLogoUrl", &LegalPopupConfiguration::_defaultLogoUrl);
}

void LegalPopupConfiguration::Reload(const std::shared_ptr<Json::JsonFile>& jsonFile) {
    // The mark covers only loads that run inside the base call. It is cleared on the exception
    // path too, or a failed reload would let a later direct LoadFromJsonFile switch gates off.
    m_TrustedDocument = true;
    try {
        FilterableConfiguration::Reload(jsonFile);
    } catch (...) {
        m_TrustedDocument = false;
        throw;
    }
    m_TrustedDocument = false;
}

void LegalPopupConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Without values nothing is touched, so the fields of an earlier load stay in force.
    if (values == nullptr) return;
    // The second test compares object identity: a different JsonFile with the same content does
    // not match.
    const bool trusted = m_TrustedDocument || &jsonFile == Configuration.get();

    Enabled = ReadBool(*values, Keys::Enabled, Defaults::Enabled);
    TitleKey = ReadString(*values, Keys::TitleKey, "");
    MessageKey = ReadString(*values, Keys::MessageKey, "");
    ModernMessageKey = ReadString(*values, Keys::ModernMessageKey, Defaults::ModernMessageKey);
    ShowCloseButton = ReadBool(*values, Keys::ShowCloseButton, Defaults::ShowCloseButton);
    UseNewPopup = ReadBool(*values, Keys::UseNewPopup, Defaults::UseNewPopup);

    ExternalLogo defaultLogo;
    defaultLogo.Url = _defaultLogoUrl;
    // The default is set first, so a missing "ESRB" silently gives the default logo, while one
    // that cannot be read also logs a warning.
    EsrbLogo = defaultLogo;
    if (const Json::JsonValue* esrb = values->Find(Keys::Esrb)) {
        const std::string* text = esrb->TryString();
        std::optional<ExternalLogo> logo = text != nullptr ? ExternalLogo::FromJson(*text, defaultLogo) : std::nullopt;
        if (logo)
            EsrbLogo = *logo;
        else
            Detamsel::LogWarningFormat(LogTag, "\"{0}\" holds no logo record; the default logo is used.", Keys::Esrb);
    }

    // Cleared before reading, so a reload replaces the links rather than adding to them; a missing
    // or mistyped list leaves none.
    Links.clear();
    if (const Json::JsonValue* links = values->Find(Keys::Links))
        if (const Json::JsonArray* list = links->TryArray())
            for (const Json::JsonValue& entry : *list) {
                const Json::JsonObject* table = entry.TryObject();
                if (table == nullptr) continue;
                PopupItem item;
                item.TextKey = ReadString(*table, Keys::LinkText, "");
                // A link that doesn't mention its gate keeps it on.
                item.UseAgeGate = ReadBool(*table, Keys::LinkUseAgeGate, true);
                item.Tag = ReadTag(table->Find(Keys::LinkTagKey));
                if (const Json::JsonValue* url = table->Find(Keys::LinkUrl))
                    if (const Json::JsonObject* map = url->TryObject()) item.UrlMap.Load(*map);
                Links.push_back(std::move(item));
            }

    UseAgeGate = ReadBool(*values, Keys::UseAgeGate, Defaults::UseAgeGate);
    LinksUseAgeGate = ReadBool(*values, Keys::LinksUseAgeGate, Defaults::LinksUseAgeGate);
    // This must stay after the logo, the links and both flags have been read, since reading them
    // later would overwrite the forced values.
    if (!trusted) {
        if (!UseAgeGate || !LinksUseAgeGate || !EsrbLogo.UseAgeGate)
            Detamsel::LogWarning(LogTag,
                                 "A document that did not come through the configuration system may not "
                                 "switch the parental gates off; they stay on.");
        UseAgeGate = true;
        LinksUseAgeGate = true;
        EsrbLogo.UseAgeGate = true;
        for (PopupItem& item : Links) item.UseAgeGate = true;
    }

    // Reset first, so a document that drops "Update" also drops the earlier notice.
    UpdateNoticeDateText.reset();
    UpdateMessageKey.reset();
    if (const Json::JsonValue* update = values->Find(Keys::Update))
        if (const Json::JsonObject* table = update->TryObject()) {
            if (const Json::JsonValue* date = table->Find(Keys::NoticeDate))
                if (const std::string* text = date->TryString()) UpdateNoticeDateText = *text;
            if (const Json::JsonValue* key = table->Find(Keys::UpdateMessageKey))
                if (const std::string* text = key->TryString()) UpdateMessageKey = *text;
        }
}

std::optional<std::string> LegalPopupConfiguration::NoticeDateText() const { return UpdateNoticeDateText; }

Platform::DateTime LegalPopupConfiguration::UpdateNoticeDate() const {
    // This value moves with the clock, so two calls without a configured date can differ.
    if (!UpdateNoticeDateText) return Platform::DateTime::Now() - Platform::TimeSpan::FromDays(1);
    return ParseInvariantDate(*UpdateNoticeDateText).value_or(Platform::DateTime());
}

std::optional<std::string> LegalPopupConfiguration::GetUpdateMessageKey() const { return UpdateMessageKey; }

std::string LegalPopupConfiguration::GetCurrentUpdateSaveKey() const {
    // The key uses the raw text, not the parsed date: "05/25/2018" gives "Update-05/25/2018", and
    // writing the same day as "2018-05-25" gives another key.
    return UpdateNoticeDateText ? "Update-" + *UpdateNoticeDateText : std::string();
}

std::optional<Platform::DateTime> LegalPopupConfiguration::ParseInvariantDate(std::string_view view) {
    const std::string text(view);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    const char* rest = nullptr;
    // The year leads when the first separator follows four digits.
    const bool yearFirst = text.size() > 4 && (text[4] == '-' || text[4] == '/');
    // "%n" stores how many characters were read and is not counted in the result, hence the
    // comparison with 3. For "2018-05-25 09:30" consumed is 10, and rest then points at the space.
    if (yearFirst && (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) == 3 ||
                      std::sscanf(text.c_str(), "%4d/%2d/%2d%n", &year, &month, &day, &consumed) == 3)) {
        rest = text.c_str() + consumed;
    } else if (!yearFirst && std::sscanf(text.c_str(), "%2d/%2d/%4d%n", &month, &day, &year, &consumed) == 3) {
        rest = text.c_str() + consumed;
    } else {
        return std::nullopt;
    }
    if (*rest == ' ' || *rest == 'T') {
        int used = 0;
        // The seconds are optional: for "09:30" the first pattern stops at 2 fields, the second
        // matches with used at 5, and rest moves 6 places to the terminator.
        if (std::sscanf(rest + 1, "%2d:%2d:%2d%n", &hour, &minute, &second, &used) == 3 ||
            (second = 0, std::sscanf(rest + 1, "%2d:%2d%n", &hour, &minute, &used) == 2))
            rest += 1 + used;
        else
            return std::nullopt;
    }
    // Anything left over makes the whole text invalid, so "2018-05-25x" is refused rather than cut
    // short.
    if (*rest != '\0' || !ValidTime(hour, minute, second)) return std::nullopt;
    try {
        // An exception from the constructor counts as an unreadable date, so the caller gets
        // nullopt.
        return Platform::DateTime(year, month, day, hour, minute, second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string LegalPopupConfiguration::FormatInvariantDate(const Platform::DateTime& date) {
    // The zero padding gives a form that ParseInvariantDate reads back, such as "05/25/2018
    // 09:05:00".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

}  // namespace Tamsel::Legal
