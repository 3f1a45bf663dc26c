// The country tier of the device's store country, which the hub and drawer
// put into their campaign tokens.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Network {

class PlayerDefinition {
public:
    PlayerDefinition() = delete;
    /// The tier of the store country; "TROW" without a country or outside
    /// the table.
    static std::string CountryTierByLocale();
    /// The tier of a country code, compared ignoring case.
    static std::string CountryTierOf(std::string_view countryCode);
};

}  // namespace Tamsel::Network
