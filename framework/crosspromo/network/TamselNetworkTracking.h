// The per-install profile of the cross-promotion network: install and launch
// counts, install dates, the maker's apps on the device and the ad counters.
// Stored as one JSON text whose keys are the field names.
#pragma once

#include <optional>
#include <string>

namespace Tamsel::Network {

struct TamselNetworkTracking {
    std::string ProjectID = "Unknown";
    bool TamselIDCreated = false;
    int TotalNbInstall = 0;
    int TotalNbLaunch = 0;
    bool iCloudEnabled = false;
    bool ReInstall = false;
    /// Dates are "yyyy-MM-dd"; none is written as null.
    std::optional<std::string> FirstTimeInstallDate;
    std::optional<std::string> InitialInstallDate;
    std::optional<std::string> ReInstallDate;
    bool SearchAdDataAvailable = false;
    int TotalAdsSeen = 0;
    std::string ListOfInstalledApps = "Unknown";
    int NbDaysSinceInitialInstall = 0;
    int NbDaysSinceReInstall = 0;
    int TotalRewardedAdsCached = 0;
    int TotalRewardedAdsViewed = 0;
    int TotalRewardedAdButtonTaps = 0;
    int TotalCurrencyFromRewardedAds = 0;
    bool RewardedAdsEligible = true;

    /// The JSON text of the record, every field under its own name.
    std::string ToJson() const;
    /// The record of a JSON text: absent fields keep their defaults. Text that
    /// is no JSON object, or a field of the wrong kind, throws
    /// std::invalid_argument with the reason.
    static TamselNetworkTracking FromJson(std::string_view text);
};

}  // namespace Tamsel::Network
