// The person using this install, as the network sees them: the tracking
// record read from the backed-up user data (moved there from the save
// manager on first use), install and launch counting, the network's user
// properties and its start-up events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/crosspromo/network/TamselNetworkTracking.h"

namespace Tamsel::Advertisement {
class AdStatusListener;
}

namespace Tamsel::Network {

class TamselNetworkUser {
public:
    static constexpr std::string_view TelemetrySaveKey = "TamselNetwork";
    /// The save-manager key whose absence marks a new install.
    static constexpr std::string_view FirstInstallKey = "TamselNetworkFirstInstall";
    /// Where a stored record that cannot be read is kept aside.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    /// Creates the record and replaces it by the stored one. A stored text
    /// that is no record is logged and kept aside under the key plus
    /// ".corrupt"; the profile then starts from a default record.
    TamselNetworkUser();

    TamselNetworkTracking* UserTelemetry() { return m_UserTelemetry.get(); }
    const TamselNetworkTracking* UserTelemetry() const { return m_UserTelemetry.get(); }
    /// The country tier of the device's store locale.
    std::string PlayerTierByLocale() const;

    void InitializeUserTelemetry(std::string_view projectID);
    void LoadTelemetryData();
    void BuildUserProperties();
    void LogInitEvents();
    /// Writes the record's JSON to the user data under "TamselNetwork".
    void SaveTelemetry() const;
    /// Counts a hub ad seen when a service reports it displayed while the hub
    /// opened by itself (not from the hub button); the count is saved.
    static void OnAdSeenByUser(Advertisement::AdStatusListener* listener);

private:
    std::unique_ptr<TamselNetworkTracking> m_UserTelemetry;
};

}  // namespace Tamsel::Network
