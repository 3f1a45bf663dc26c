/*
 * Decides from the client's country, then its region, whether an entry holds. Countries are
 * mandatory, while regions can only narrow a country that already matched.
 */
#include "framework/content/configurations/filtering/RegionFilter.h"

#include <algorithm>

#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/constants/CountryCodes.h"

namespace Tamsel::Configurations::Filtering {

namespace {

// An empty list holds nothing, and elements that are not texts are skipped.
bool RegionListHolds(const Tamsel::Json::JsonArray& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [text](const Tamsel::Json::JsonValue& element) {
        const std::string* entry = element.TryString();
        return entry && *entry == text;
    });
}

}  // namespace

bool RegionFilter::AreRequirementsMet(const Tamsel::Json::JsonObject& content) {
    const Tamsel::Json::JsonValue* countriesValue = content.Find(CountriesKey);
    const Tamsel::Json::JsonArray* countries = countriesValue ? countriesValue->TryArray() : nullptr;
    if (countries == nullptr) return false;
    // Tested before the client's country is read, so a wildcard entry holds even while the country
    // is unknown, and its regions are not looked at.
    if (RegionListHolds(*countries, Constants::CountryCodes::Wildcard)) return true;
    const std::string& country = DataServerClient::ClientCountryCode();
    // An unknown country fails even if the list contains that very code.
    if (country == Constants::CountryCodes::Unknown || !RegionListHolds(*countries, country)) return false;
    const Tamsel::Json::JsonValue* regionsValue = content.Find(RegionsKey);
    const Tamsel::Json::JsonArray* regions = regionsValue ? regionsValue->TryArray() : nullptr;
    // Regions that are absent, empty or not a list mean the whole country.
    return regions == nullptr || regions->empty() || RegionListHolds(*regions, DataServerClient::ClientRegionCode()) ||
           RegionListHolds(*regions, Constants::CountryCodes::Wildcard);
}

}  // namespace Tamsel::Configurations::Filtering
