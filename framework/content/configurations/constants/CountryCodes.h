// The country codes the configuration client and its filters know by name:
// the unknown country, the filters' wildcard, and the countries where GDPR
// rules apply (the EU member states and the United Kingdom, then overseas
// territories and other European states).
#pragma once

#include <array>
#include <string_view>

namespace Tamsel::Configurations::Constants {

class CountryCodes {
public:
    static constexpr std::string_view Unknown = "XX";
    static constexpr std::string_view Wildcard = "*";
    static constexpr std::array<std::string_view, 65> GDPR = {
        "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE", "IT",
        "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "GF", "GP", "ME", "MF", "MQ", "RE",
        "YT", "AX", "GI", "AI", "AW", "BL", "BM", "CW", "FK", "GL", "GS", "IO", "KY", "MS", "NC", "PF", "PM",
        "PN", "SH", "SX", "TC", "TF", "VG", "WF", "AD", "LI", "MC", "SM", "VA", "GG", "JE"};
};

}  // namespace Tamsel::Configurations::Constants
