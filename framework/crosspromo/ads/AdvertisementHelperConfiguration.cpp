/*
 * Copies one JSON document into the ad settings, field by field, with a built-in default for a
 * missing key. A null or empty document changes nothing, so the settings keep the values they had.
 * The launch count read from the network tracking picks the interstitial cool-down, which is then
 * added to the timed-ad interval. Service names and the priority name are stored upper-cased; the
 * priority name becomes an enum value only when AdPriorityType is called.
 */
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"

namespace Tamsel::Advertisement {

namespace {

using Extensions::IDictionaryExtensions;
using Extensions::Unicode;
using Extensions::ValueConversion;

// Numbers turn into text by the invariant culture, so the same document reads alike under every
// device language.
std::string Text(const Json::JsonValue& value) {
    return ValueConversion::ToText(value, Tamsel::NumberCulture::Invariant());
}

/// The item's text as an integer (any number style); 0 when it does not parse.
int ParseCount(const Json::JsonValue& value) {
    double parsed = 0;
    // "3.0" gives 3, while "2.5" and anything beyond plus or minus 2147483647 give 0. The range
    // test comes before the cast because converting an out-of-range double to int is undefined.
    if (!Tamsel::NumberText::ParseDouble(Text(value), Tamsel::NumberText::ANY_STYLES,
                                         Tamsel::NumberCulture::Invariant(), parsed) ||
        std::trunc(parsed) != parsed || std::abs(parsed) > 2147483647.0)
        return 0;
    return static_cast<int>(parsed);
}

// The default stands in for a missing key or a value that is not an array. An array that is
// present but empty gives an empty list: with "ListOfAdServices": [] no service remains, whereas
// leaving the key out gives the default one.
std::vector<std::string> TextList(const Json::JsonObject& values, std::string_view key,
                                  std::vector<std::string> defaultValue) {
    const Json::JsonValue* value = values.Find(key);
    if (value == nullptr) return defaultValue;
    const Json::JsonArray* array = value->TryArray();
    if (array == nullptr) return defaultValue;
    std::vector<std::string> items;
    for (const Json::JsonValue& item : *array) items.push_back(Text(item));
    return items;
}

// Counts as 0 while the network service is not ready or has no tracking data, so a cool-down row
// for launch 1 or later is not reached then.
int LaunchCount() {
    if (!Network::TamselNetworkService::IsReady()) return 0;
    const Network::TamselNetworkTracking* tracking = Network::TamselNetworkService::UserTelemetry();
    return tracking ? tracking->TotalNbLaunch : 0;
}

}  // namespace

std::vector<std::string> AdvertisementHelperConfiguration::DefaultDisabledLocations() {
    return {"Parent", "Generic_AllTabs", "Generic_Settings", "Generic_StoreBanner", "Generic_Store", "Generic_FAQ"};
}

void AdvertisementHelperConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const Json::JsonObjectPtr& pointer = jsonFile.Values();
    if (!pointer || pointer->Empty()) return;
    const Json::JsonObject& values = *pointer;

    Enabled = IDictionaryExtensions::GetValue<bool>(values, "Enabled", false);
    // Set afresh from the document before the cool-down is added further down, so loading again
    // does not pile one sum on another.
    TimedAdInterval = IDictionaryExtensions::GetValue<int>(values, "BaseTimedAdCooldown", 60);

    // The cool-down of the highest launch count the user has reached.
    std::map<int, int> cooldowns;
    const Json::JsonValue* table = values.Find("CooldownIntervals");
    if (const Json::JsonObject* object = table ? table->TryObject() : nullptr) {
        // The map sorts the rows by launch count, which the search below depends on. Keys that do
        // not parse share the count 0, and the last of them wins; a row at 0 is reached by every
        // user.
        for (const auto& [count, seconds] : *object)
            cooldowns[ParseCount(Json::JsonValue(count))] = ParseCount(seconds);
    } else {
        cooldowns[1] = 60;
    }
    const int launches = LaunchCount();
    // With rows 1:60, 5:45 and 10:30 and 7 launches, the loop takes 60, then 45, and stops at 10,
    // leaving 45. When no row is reached, SecondsBetweenInterstitials keeps its earlier value.
    for (const auto& [count, seconds] : cooldowns) {
        if (count > launches) break;
        SecondsBetweenInterstitials = seconds;
    }
    // A base of 60 and a cool-down of 45 give an interval of 105.
    TimedAdInterval += SecondsBetweenInterstitials;

    AdvertisementWarningEnabled = IDictionaryExtensions::GetValue<bool>(values, "AdvertisementWarningEnabled", false);
    ChallengeType = IDictionaryExtensions::GetValue<AgeGates::AgeGateChallengeType>(
        values, "ChallengeType", AgeGates::AgeGateChallengeType::Default);
    ExitOnAdvertisementAgeGateFail =
        IDictionaryExtensions::GetValue<bool>(values, "ExitOnAdvertisementAgeGateFail", false);
    RemoveAdvertisementOnAgeGateFail =
        IDictionaryExtensions::GetValue<bool>(values, "RemoveAdvertisementOnAgeGateFail", false);
    AdvertisementWarningShowOnce = IDictionaryExtensions::GetValue<bool>(values, "AdvertisementWarningShowOnce", false);
    AdvertisementWarningFrequency = IDictionaryExtensions::GetValue<int>(values, "AdvertisementWarningFrequency", 1);

    AdServices.clear();
    for (const std::string& name : TextList(values, "ListOfAdServices", {"DefaultService"})) {
        // Upper-casing comes first, so the old hub name is recognised in any casing. The order of
        // the document is kept, and so are duplicates.
        std::string upper = Unicode::ToUpperInvariant(name);
        if (upper == OldHubName) {
            Engine::Debug::LogError(
                "Please check ListOfAdServices and change TamselNetworkHub to CrossPromo inside "
                "AdvertisementHelper.json");
            upper = HubName;
        }
        AdServices.push_back(std::move(upper));
    }

    ListOfDisabledLocations = TextList(values, "ListOfDisabledLocations", DefaultDisabledLocations());
    ListOfEnabledTelemetryLocations = TextList(values, "ListOfEnabledTelemetryLocations", {});
    // Emptied first, so a document without the key leaves no filters. An entry that is not an
    // object is left out; one without "Countries" is stored with an empty list.
    FilterActions.clear();
    if (const Json::JsonValue* actions = values.Find("FilterActions"))
        if (const Json::JsonObject* object = actions->TryObject())
            for (const auto& [action, filter] : *object)
                if (const Json::JsonObject* entry = filter.TryObject())
                    FilterActions[action] = TextList(*entry, "Countries", {});
    CheckCacheStatusEverySession = IDictionaryExtensions::GetValue<bool>(values, "CheckCacheStatusEverySession", false);
    // "Cycle" is kept as "CYCLE", the spelling of the enum names that AdPriorityType parses
    // against.
    PriorityTypeName = Unicode::ToUpperInvariant(
        IDictionaryExtensions::GetValue<std::string>(values, "PriorityType", std::string("WATERFALL")));
    HourlyIntervalToCheckCacheStatus =
        IDictionaryExtensions::GetValue<double>(values, "HourlyIntervalToCheckCacheStatus", 0.0);
    AdulthoodAge = IDictionaryExtensions::GetValue<int>(values, "AdulthoodAge", 14);
    IntroAdvertisementTimeOutTime = IDictionaryExtensions::GetValue<int>(values, "IntroAdvertisementTimeOutTime", 5);

    if (const Json::JsonValue* rules = values.Find("ConditionalLocations"))
        if (const Json::JsonArray* array = rules->TryArray(); array && !array->empty()) {
            // Cleared only once a non-empty array is in hand: a missing key or an empty array
            // leaves the earlier rules in force.
            ConditionalLocations.clear();
            for (const Json::JsonValue& item : *array) {
                if (const Json::JsonObject* rule = item.TryObject()) {
                    ConditionalLocations.push_back(AdvertisementAdConfig::ConditionalRule::FromHashtable(*rule));
                } else {
                    // A rule needs an object: the item is left out, the rest still apply.
                    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING,
                                                     "ConditionalLocations item is not an object; skipped.");
                }
            }
        }

    WarningViewAction =
        IDictionaryExtensions::GetValue<eWarningViewAction>(values, "WarningViewAction", eWarningViewAction::NONE);
}

::Tamsel::Advertisement::PriorityType AdvertisementHelperConfiguration::AdPriorityType() const {
    // "CYCLE" gives CYCLE and an unknown word gives WATERFALL, but "NONE" is a name of the enum
    // and comes back as NONE.
    return Engine::EnumTryParse<::Tamsel::Advertisement::PriorityType>(PriorityTypeName)
        .value_or(PriorityType::WATERFALL);
}

}  // namespace Tamsel::Advertisement
