// Entries that hold for countries ("Countries": codes or "*") and, within
// them, regions ("Regions": the server's region names or "*"), compared
// exactly with the client's last known country and region.
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/ConfigurationFilter.h"

namespace Tamsel::Configurations::Filtering {

class RegionFilter : public ConfigurationFilter {
public:
    static constexpr std::string_view CountriesKey = "Countries";
    static constexpr std::string_view RegionsKey = "Regions";

    bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) override;
};

}  // namespace Tamsel::Configurations::Filtering
