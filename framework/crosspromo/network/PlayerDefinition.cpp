/*
 * Maps a country code to a tier name by searching a fixed table of comma-separated code lists.
 * CountryTierByLocale passes the client's country code to CountryTierOf and logs the result in
 * development builds.
 */
#include "framework/crosspromo/network/PlayerDefinition.h"

#include <array>
#include <utility>

#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/crosspromo/network/BuildInfo.h"

namespace Tamsel::Network {

namespace {

// The first row doubles as the default: CountryTierOf reads its tier by index 0, so it must stay
// first.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCountryTiers{{
    {"All", "TROW"},
    {"AU,CA,GB", "T1EN"},
    {"CN,HK,MO,TW", "T1ZH"},
    {"DE,FR,IT", "T1EU"},
    {"US", "T1US"},
}};

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

std::string PlayerDefinition::CountryTierOf(std::string_view countryCode) {
    std::string tier(kCountryTiers[0].second);
    if (countryCode.empty()) return tier;
    const std::string code = UpperCase(countryCode);
    for (const auto& [countries, rowTier] : kCountryTiers) {
        // Whole codes of the row's list only: "A" is no country of "AU,CA,GB".
        std::string_view list = countries;
        const std::string upperList = UpperCase(list);
        std::size_t start = 0;
        bool found = false;
        // Cuts the list at its commas: for "AU,CA,GB" start is 0, 3, 6 and then 9, which exceeds
        // the size of 8 and ends the loop. Without the min, the npos after the last code would
        // wrap start to 0 and the loop would never end.
        while (start <= upperList.size()) {
            const std::size_t end = std::min(upperList.find(',', start), upperList.size());
            if (upperList.compare(start, end - start, code) == 0) found = true;
            start = end + 1;
        }
        if (found) return std::string(rowTier);
    }
    return tier;
}

std::string PlayerDefinition::CountryTierByLocale() {
    const std::string tier = CountryTierOf(Configurations::DataServerClient::ClientCountryCode());
    if (BuildInfo::IsDevelopmentBuild()) Detamsel::LogNative("TNW - Telemetry", tier);
    return tier;
}

}  // namespace Tamsel::Network
