/*
 * Builds a conditional location rule from a JSON object by starting with placeholder lists and
 * replacing those whose key is present. Only the service names are upper-cased; location names
 * keep their case.
 */
#include "framework/crosspromo/ads/AdvertisementAdConfig.h"

#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/ValueConversion.h"

namespace Tamsel::Advertisement {

namespace {

// A value that is not an array yields an empty list, so a present but malformed key still removes
// the placeholders.
std::vector<std::string> Items(const Json::JsonValue& value, bool upperCase) {
    std::vector<std::string> items;
    const Json::JsonArray* array = value.TryArray();
    if (array == nullptr) return items;
    for (const Json::JsonValue& item : *array) {
        std::string text = Extensions::ValueConversion::ToText(item, Tamsel::NumberCulture::Invariant());
        items.push_back(upperCase ? Extensions::Unicode::ToUpperInvariant(text) : std::move(text));
    }
    return items;
}

}  // namespace

AdvertisementAdConfig::ConditionalRule AdvertisementAdConfig::ConditionalRule::Empty() {
    return ConditionalRule{{"LocationName1"}, {"LocationName2"}, {"DefaultService1", "DefaultService2"}};
}

AdvertisementAdConfig::ConditionalRule AdvertisementAdConfig::ConditionalRule::FromHashtable(
    const Json::JsonObject& table) {
    // For example, a table with only "ServicesToCheck": ["abc", 5] gives the services "ABC" and
    // "5", while both location lists keep "LocationName1" and "LocationName2".
    ConditionalRule rule = Empty();
    if (const Json::JsonValue* value = table.Find("LocationsCheckedForCondition"))
        rule.LocationsCheckedForCondition = Items(*value, false);
    if (const Json::JsonValue* value = table.Find("SkipDisplayForTheseLocations"))
        rule.SkipDisplayForTheseLocations = Items(*value, false);
    if (const Json::JsonValue* value = table.Find("ServicesToCheck")) rule.ServicesToCheck = Items(*value, true);
    return rule;
}

}  // namespace Tamsel::Advertisement
