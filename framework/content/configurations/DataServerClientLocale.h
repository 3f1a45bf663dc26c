// The device's country and region as the configuration server last reported
// them, kept across launches through the save manager ("XX" while unknown),
// and the GDPR decision that rests on the country.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tamsel::Configurations {

class DataServerClientLocale {
public:
    static constexpr std::string_view CountryCodeSaveKey = "LastKnownCountryCode";
    static constexpr std::string_view RegionCodeSaveKey = "LastKnownRegionCode";

    /// The remembered code, else the saved one, else "XX".
    const std::string& CountryCode();
    /// An empty code becomes "XX"; a changed code is saved.
    void SetCountryCode(std::string_view code);
    const std::string& RegionCode();
    void SetRegionCode(std::string_view code);

    /// The code is not empty and is a GDPR country (exact, case-sensitive).
    static bool IsGDPRComplianceRequired(std::string_view code);
    /// True when any code of the list is a GDPR country.
    static bool IsGdprComplianceRequired(std::span<const std::string> codes);
    static bool IsUnknownCountryCode(std::string_view code);

private:
    static const std::string& Get(std::string& remembered, std::string_view saveKey);
    static void Set(std::string& remembered, std::string_view saveKey, std::string_view code);

    std::string m_CountryCode;  // the code last read or set; empty before either
    std::string m_RegionCode;
};

}  // namespace Tamsel::Configurations
