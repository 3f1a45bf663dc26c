/*
 * Turns a provider's JSON document into the fields that the ad wrapper's rules read, and lets
 * single location entries be added afterwards. Loading runs in a fixed order: the plain switches
 * come first, then the exit gate is settled, then the country list is read, because the location
 * entries built after them take on both results. Scalar fields are rewritten by each non-empty
 * document, with a default for a missing key, while list fields change only when their key holds
 * an array.
 */
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"

#include <algorithm>

#include "engine/Debug.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"

namespace Tamsel::Advertisement {

namespace {

using Extensions::IDictionaryExtensions;

// Gives one string per array item, in order, so numbers are accepted beside text. The invariant
// culture keeps the result the same on every device, whatever its decimal separator.
std::vector<std::string> TextItems(const Json::JsonArray& array) {
    std::vector<std::string> items;
    for (const Json::JsonValue& item : array)
        items.push_back(Extensions::ValueConversion::ToText(item, Tamsel::NumberCulture::Invariant()));
    return items;
}

// A missing key or a value that is not an array leaves the field as it was; an empty array clears
// it.
void ReadList(const Json::JsonObject& values, std::string_view key, std::vector<std::string>& field) {
    if (const Json::JsonValue* value = values.Find(key))
        if (const Json::JsonArray* array = value->TryArray()) field = TextItems(*array);
}

}  // namespace

void AdWrapperConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const Json::JsonObjectPtr& pointer = jsonFile.Values();
    // A missing or empty document changes nothing, so the values of an earlier load or the member
    // defaults stay in force.
    if (!pointer || pointer->Empty()) return;
    const Json::JsonObject& values = *pointer;

    Enabled = IDictionaryExtensions::GetValue<bool>(values, Keys::Enabled, false);
    SDKPrimaryID = IDictionaryExtensions::GetValue<std::string>(values, Keys::SDKPrimaryID, std::string());
    SDKSecondaryID = IDictionaryExtensions::GetValue<std::string>(values, Keys::SDKSecondaryID, std::string());
    TestModeEnabled = IDictionaryExtensions::GetValue<bool>(values, Keys::TestModeEnabled, false);
    PreloadRequired = IDictionaryExtensions::GetValue<bool>(values, Keys::PreloadRequired, true);
    PreloadOnInitialize = IDictionaryExtensions::GetValue<bool>(values, Keys::PreloadOnInitialize, false);
    MinutesBeforeFirstAd = IDictionaryExtensions::GetValue<int>(values, Keys::MinutesBeforeFirstAd, 0);
    SecondsBeforeFirstAdForSession =
        IDictionaryExtensions::GetValue<int>(values, Keys::SecondsBeforeFirstAdForSession, 0);
    UseAdvertisementButton = IDictionaryExtensions::GetValue<bool>(values, Keys::UseAdvertisementButton, false);
    ShowExitGate = IDictionaryExtensions::GetValue<bool>(values, Keys::ShowExitGate, true);
    if (!ShowExitGate && !IsLoadingVerifiedDocument()) {
        // Only a signed or built-in document may let a tap leave for a store without the parents' gate.
        Debugging::Detamsel::LogWarning(
            LogTag, std::string(Key()) + " : \"ShowExitGate\" off in an unverified document; the gate stays on.");
        ShowExitGate = true;
    }

    // The old spelling is consulted only when the correct key is absent, so a document holding
    // both follows the correct one.
    if (values.ContainsKey(Keys::InterstitialsFirstRun)) {
        InterstitialsFirstRun = IDictionaryExtensions::GetValue<bool>(values, Keys::InterstitialsFirstRun, false);
    } else {
        InterstitialsFirstRun = IDictionaryExtensions::GetValue<bool>(values, Keys::InterstitialsFirstRunOld, false);
        Engine::Debug::LogWarning("AdWrapper configs " + std::string(Key()) +
                                  " is using the old, incorrect spelling of 'IntersitialsFirstRun'. Please correct it "
                                  "to 'InterstitialsFirstRun'.");
    }
    AdHandlerWaitTime =
        IDictionaryExtensions::GetValue<int>(values, Keys::AdHandlerWaitTime, Defaults::AdHandlerWaitTime);
    AdHandlerCleanupTimer =
        IDictionaryExtensions::GetValue<int>(values, Keys::AdHandlerCleanupTimer, Defaults::AdHandlerCleanupTimer);

    std::vector<std::string> staticCountries;
    ReadList(values, Keys::ShowStaticInterstitialsOnly, staticCountries);
    // The search below compares exactly, so a listed "de" can match a country code "DE" only after
    // this step.
    for (std::string& country : staticCountries) country = Extensions::Unicode::ToUpperInvariant(country);

    if (const Json::JsonValue* locations = values.Find(Keys::Locations)) {
        // Three cases differ here: an explicit null resets the list to the single placeholder
        // entry, an array replaces the whole list, and a missing key or another kind of value
        // keeps the present entries. An empty array therefore leaves no entries at all.
        if (locations->IsNull()) {
            Locations = {AdConfig::AdEntry::Empty()};
        } else if (const Json::JsonArray* array = locations->TryArray()) {
            const std::string& country = Configurations::DataServerClient::ClientCountryCode();
            const bool staticOnly =
                std::find(staticCountries.begin(), staticCountries.end(), country) != staticCountries.end();
            std::vector<AdConfig::AdEntry> entries;
            for (const Json::JsonValue& item : *array) {
                const Json::JsonObject* table = item.TryObject();
                if (table == nullptr) {
                    // An entry needs an object: this one is left out, the rest still apply.
                    AdvertisementConsole::LogMessage(
                        AdvertisementConsole::eLevel::WARNING,
                        std::string(Key()) + " : Locations entry is not an object; skipped.");
                    continue;
                }
                AdConfig::AdEntry entry = AdConfig::AdEntry::FromHashtable(table);
                // Copied from the configuration after the unverified-document check above, so an
                // entry never carries a gate setting which that check overruled.
                entry.ShowExitGate = ShowExitGate;
                entry.EntryPoint = "Interstitial";
                // Overrides whatever type the entry's own table gave, but only for a listed
                // country; elsewhere the parsed type stands.
                if (staticOnly) entry.Type = "Interstitial";
                entries.push_back(std::move(entry));
            }
            Locations = std::move(entries);
        }
    }
    ReadList(values, Keys::IgnoreTimeLocations, IgnoreTimeLocations);
    ReadList(values, Keys::IgnoreFrequencies, IgnoreFrequencies);
    ReadList(values, Keys::Parameters, Parameters);
}

void AdWrapperConfiguration::AddLocation(const AdConfig::AdEntry& entry) {
    // Only the location is compared, exactly and with case, so a disabled entry also blocks a
    // second one for the same place. The entry already held wins; nothing is merged or updated.
    const bool exists = std::any_of(Locations.begin(), Locations.end(),
                                    [&](const AdConfig::AdEntry& held) { return held.Location == entry.Location; });
    if (exists) {
        Debugging::Detamsel::Log(LogTag, "An AdEntry already exists for location " + entry.Location.value_or(""));
        return;
    }
    Locations.push_back(entry);
}

}  // namespace Tamsel::Advertisement
