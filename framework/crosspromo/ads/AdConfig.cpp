/*
 * Turns provider documents into ad entries and back, and decides whether an entry's saved-value
 * conditions hold. FromHashtable starts from the default record and lets the small Read helpers
 * overwrite fields one key at a time, so a key the document leaves out keeps its default. ToList
 * writes an entry out again, and ToHashtable builds its table from that list. CheckRequiredKeys
 * compares each condition with the save manager through IsMet, which tries text, boolean, integer
 * and float in turn. Type names go through two tables indexed by the enum values.
 */
#include "framework/crosspromo/ads/AdConfig.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"

namespace Tamsel::Advertisement {

namespace {

using Extensions::ValueConversion;
using Json::JsonValue;
using Tamsel::NumberCulture;
using Tamsel::NumberText;

// The position in the table is the enum value, so the order must follow AdType: "Reward" stands at
// index 4 because Reward is 4. ParseAdType also takes its upper limit from the length of this
// table.
constexpr std::string_view kAdTypeNames[] = {"None", "Interstitial", "Video", "Banner", "Reward", "HubButton"};
// Indexed by eCurrencyType in the same way, so "Time" must stay at index 2.
constexpr std::string_view kCurrencyNames[] = {"None", "Coins", "Time"};

/// A text field: the value when it is text, none otherwise.
void ReadText(const Json::JsonObject& table, std::string_view key, std::optional<std::string>& field) {
    // An absent key and a wrong type differ: without the key the default stays, while a number or
    // null under the key clears the field to none.
    const JsonValue* value = table.Find(key);
    if (value == nullptr) return;
    const std::string* text = value->TryString();
    field = text ? std::optional<std::string>(*text) : std::nullopt;
}

// Accepts a JSON boolean only and attempts no conversion, unlike ReadInt. Any other value leaves
// the default in place and logs a warning with the key.
void ReadBool(const Json::JsonObject& table, std::string_view key, bool& field) {
    const JsonValue* value = table.Find(key);
    if (value == nullptr) return;
    if (const bool* flag = value->TryBool())
        field = *flag;
    else
        AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING,
                                         "AdEntry key " + std::string(key) + " is not a boolean; the default is kept.");
}

/// An integer field: a number rounded half to even, a numeric text parsed,
/// null 0; anything else keeps the field.
void ReadInt(const Json::JsonObject& table, std::string_view key, int& field, bool skipEmptyText = false) {
    const JsonValue* value = table.Find(key);
    if (value == nullptr) return;
    // Null is a value here, not an omission. ConfigLocation, whose default is 1, stays 1 when its
    // key is absent but becomes 0 when the key holds null.
    if (value->IsNull()) {
        field = 0;
        return;
    }
    // With the flag set, empty text counts as not given and keeps the default instead of going to
    // the conversion.
    if (skipEmptyText) {
        if (const std::string* text = value->TryString(); text && text->empty()) return;
    }
    // Converting into a local keeps the field untouched when the conversion fails.
    int converted = 0;
    if (ValueConversion::Convert(*value, NumberCulture::Invariant(), converted)) field = converted;
}

/// The value's text parsed as a 32-bit integer (any number style).
std::optional<int> ParseAnyInt(const JsonValue& value) {
    const std::string text = ValueConversion::ToText(value, NumberCulture::Invariant());
    double parsed = 0;
    if (!NumberText::ParseDouble(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), parsed)) return std::nullopt;
    // A double holds each 32-bit integer exactly, so this range test is precise and the cast below
    // stays defined. "7.0" gives 7, "7.5" fails the truncation test, 3000000000 fails the range
    // test, and NaN fails because it never equals itself.
    if (std::trunc(parsed) != parsed || parsed < INT_MIN || parsed > INT_MAX) return std::nullopt;
    return static_cast<int>(parsed);
}

std::optional<float> ParseAnyFloat(const JsonValue& value) {
    const std::string text = ValueConversion::ToText(value, NumberCulture::Invariant());
    float parsed = 0;
    if (!NumberText::ParseFloat(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), parsed)) return std::nullopt;
    return parsed;
}

// Compares one saved value with the value a condition expects. The key must exist first; then each
// reading of the expected value gets its turn, and one match is enough. Text "5" can therefore
// match a saved text "5" or, failing that, a saved integer 5.
bool IsMet(Saving::SaveManager& saves, const std::string& key, const JsonValue& expected) {
    if (!saves.ContainsKey(key)) return false;
    if (const std::string* text = expected.TryString(); text && !text->empty() && saves.Load(key, "") == *text)
        return true;
    // The fallback handed to Load is the opposite of the expected flag, so getting the fallback
    // back can't pass for a match.
    if (const bool* flag = expected.TryBool(); flag && saves.Load(key, !*flag) == *flag) return true;
    // Booleans and null stop here, so their text form is never tried as a number. A null condition
    // is thus not met even when the key exists.
    if (expected.IsBool() || expected.IsNull()) return false;
    if (const auto number = ParseAnyInt(expected); number && saves.Load(key, INT_MIN) == *number) return true;
    // Reached by fractions such as 2.5, which ParseAnyInt refuses, and by integers that didn't
    // match. The float comparison is exact, without tolerance.
    if (const auto number = ParseAnyFloat(expected);
        number && saves.Load(key, std::numeric_limits<float>::lowest()) == *number)
        return true;
    return false;
}

// A field without a value is written as JSON null, which ReadText turns back into none.
JsonValue Text(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(nullptr); }

}  // namespace

std::string_view AdConfig::AdTypeName(AdType type) {
    // A negative value becomes a huge index in the cast, so the single comparison below covers
    // both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kAdTypeNames) ? kAdTypeNames[index] : std::string_view("None");
}

// Exact, case-sensitive names come first, then whole decimal numbers: "Reward" and "4" both give
// Reward. "4x" fails because parsing must reach the end of the text, and "6" fails because the
// table ends at 5.
std::optional<AdConfig::AdType> AdConfig::ParseAdType(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kAdTypeNames); ++i)
        if (kAdTypeNames[i] == name) return static_cast<AdType>(i);
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || at != end) return std::nullopt;
    if (number < 0 || number >= static_cast<int>(std::size(kAdTypeNames))) return std::nullopt;
    return static_cast<AdType>(number);
}

std::string_view AdConfig::CurrencyTypeName(eCurrencyType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kCurrencyNames) ? kCurrencyNames[index] : std::string_view("None");
}

AdConfig::AdEntry AdConfig::AdEntry::Empty() { return AdEntry(); }

AdConfig::AdEntry AdConfig::AdEntry::FromHashtable(const Json::JsonObject* table) {
    AdEntry entry = Empty();
    if (table == nullptr) {
        AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING,
                                         "Hashtable expected for parameter 'table'. Different type was received.");
        return entry;
    }
    ReadBool(*table, Keys::Enabled, entry.Enabled);
    ReadBool(*table, Keys::IsWhiteListed, entry.IsWhiteListed);
    ReadBool(*table, Keys::ShowCloseButton, entry.ShowCloseButton);
    ReadBool(*table, Keys::CloseAutomatically, entry.CloseAutomatically);
    ReadBool(*table, Keys::UseBumperPage, entry.UseBumperPage);
    ReadBool(*table, Keys::CanSmallClick, entry.CanSmallClick);
    ReadBool(*table, Keys::ShowRewardGate, entry.ShowRewardGate);
    ReadText(*table, Keys::Id, entry.Id);
    ReadText(*table, Keys::Type, entry.Type);
    ReadText(*table, Keys::LocationPrefix, entry.LocationPrefix);
    ReadText(*table, Keys::Location, entry.Location);
    ReadText(*table, Keys::CurrencyType, entry.CurrencyType);
    ReadInt(*table, Keys::Orientation, entry.Orientation);
    ReadInt(*table, Keys::CloseButtonTimer, entry.CloseButtonTimer);
    ReadInt(*table, Keys::SecondsBetweenInterstitials, entry.SecondsBetweenInterstitials);
    ReadInt(*table, Keys::PaidFrequency, entry.PaidFrequency);
    ReadInt(*table, Keys::ConfigLocation, entry.ConfigLocation);
    ReadInt(*table, Keys::CurrencyValue, entry.CurrencyValue);
    ReadInt(*table, Keys::MaxAdsPerDay, entry.MaxAdsPerDay);
    ReadInt(*table, Keys::Priority, entry.Priority, true);
    // No key keeps the default empty table, and a value that isn't an object sets the pointer to
    // null; CheckRequiredKeys reads both as no conditions. An object is copied into a new table,
    // so the entry doesn't hold the document's own one.
    if (const JsonValue* keys = table->Find(Keys::RequiredKeys)) {
        const Json::JsonObject* object = keys->TryObject();
        entry.RequiredKeys = object ? std::make_shared<Json::JsonObject>(*object) : nullptr;
    }
    return entry;
}

// An entry without conditions passes without consulting the save manager. With conditions and no
// manager the answer is false, since nothing can be verified. The first condition that isn't met
// ends the loop.
bool AdConfig::AdEntry::CheckRequiredKeys() const {
    if (!RequiredKeys || RequiredKeys->Empty()) return true;
    if (Saving::SaveManager::IsInstanceNull()) return false;
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    for (const auto& [key, expected] : *RequiredKeys)
        if (!IsMet(*saves, key, expected)) return false;
    return true;
}

std::vector<std::pair<std::string, Json::JsonValue>> AdConfig::AdEntry::ToList() const {
    return {
        {std::string(Keys::Enabled), Enabled},
        {std::string(Keys::LocationPrefix), Text(LocationPrefix)},
        {std::string(Keys::Location), Text(Location)},
        {std::string(Keys::Id), Text(Id)},
        {std::string(Keys::Orientation), Orientation},
        {std::string(Keys::CloseButtonTimer), CloseButtonTimer},
        {std::string(Keys::Type), Text(Type)},
        {std::string(Keys::IsWhiteListed), IsWhiteListed},
        {std::string(Keys::PaidFrequency), PaidFrequency},
        {std::string(Keys::SecondsBetweenInterstitials), SecondsBetweenInterstitials},
        {std::string(Keys::ShowCloseButton), ShowCloseButton},
        {std::string(Keys::CloseAutomatically), CloseAutomatically},
        {std::string(Keys::UseBumperPage), UseBumperPage},
        {std::string(Keys::ConfigLocation), ConfigLocation},
        {std::string(Keys::CanSmallClick), CanSmallClick},
        {std::string(Keys::Priority), Priority},
        {std::string(Keys::RequiredKeys),
         RequiredKeys ? JsonValue(std::make_shared<Json::JsonObject>(*RequiredKeys)) : JsonValue(nullptr)},
        {std::string(Keys::EntryPoint), EntryPoint},
        {std::string(Keys::CurrencyValue), CurrencyValue},
        {std::string(Keys::CurrencyType), Text(CurrencyType)},
        {std::string(Keys::MaxAdsPerDay), MaxAdsPerDay},
        {std::string(Keys::ShowRewardGate), ShowRewardGate},
    };
}

Json::JsonObjectPtr AdConfig::AdEntry::ToHashtable() const {
    auto table = Json::MakeObject();
    // The list is a temporary that lives until the loop ends, so moving its values out is fine.
    for (auto& [key, value] : ToList()) table->Set(key, std::move(value));
    return table;
}

// Writes only four keys, with values taken from the default record: Enabled false, Id empty,
// Location "Default" and PaidFrequency 0. Changing a default in the header changes this content
// too.
Json::JsonArrayPtr AdConfig::AdEntry::JsonData() {
    const AdEntry empty = Empty();
    auto item = Json::MakeObject({{std::string(Keys::Enabled), empty.Enabled},
                                  {std::string(Keys::Id), Text(empty.Id)},
                                  {std::string(Keys::Location), Text(empty.Location)},
                                  {std::string(Keys::PaidFrequency), empty.PaidFrequency}});
    return Json::MakeArray({JsonValue(item)});
}

// Every field is listed by hand, including the two gates ToList leaves out, so a new field needs a
// term here. A null condition table and an empty one are unequal, although CheckRequiredKeys
// treats them alike.
bool AdConfig::AdEntry::operator==(const AdEntry& other) const {
    // The saved-value tables compare by content (their encoded text).
    const bool sameKeys =
        (!RequiredKeys && !other.RequiredKeys) ||
        (RequiredKeys && other.RequiredKeys &&
         Json::TamselJson::JSONEncode(*RequiredKeys) == Json::TamselJson::JSONEncode(*other.RequiredKeys));
    return sameKeys && LocationPrefix == other.LocationPrefix && Location == other.Location && Id == other.Id &&
           Type == other.Type && Orientation == other.Orientation && CloseButtonTimer == other.CloseButtonTimer &&
           Priority == other.Priority && UseAgeGate == other.UseAgeGate && ShowRewardGate == other.ShowRewardGate &&
           ShowExitGate == other.ShowExitGate && ShowCloseButton == other.ShowCloseButton &&
           CloseAutomatically == other.CloseAutomatically && UseBumperPage == other.UseBumperPage &&
           ConfigLocation == other.ConfigLocation && CanSmallClick == other.CanSmallClick &&
           IsWhiteListed == other.IsWhiteListed && PaidFrequency == other.PaidFrequency &&
           SecondsBetweenInterstitials == other.SecondsBetweenInterstitials && Enabled == other.Enabled &&
           EntryPoint == other.EntryPoint && CurrencyValue == other.CurrencyValue &&
           CurrencyType == other.CurrencyType && MaxAdsPerDay == other.MaxAdsPerDay;
}

}  // namespace Tamsel::Advertisement
