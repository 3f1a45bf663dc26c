// The maker's cross-promotion network service: the profile of this install
// (its tracking record, kept in the backed-up user data), the store adapter
// and the formats of campaign tokens and remote asset addresses. Other
// packages test IsReady before they read the record.
#pragma once

#include <memory>
#include <string>

#include "framework/crosspromo/network/ITamselNetworkService.h"

namespace Tamsel::Network {

class AppsQueryService;
class IAppDistributor;
class TamselNetworkUser;
struct TamselNetworkTracking;

class TamselNetworkService : public ITamselNetworkService {
public:
    static constexpr std::string_view ProviderToken = "318254";
    static constexpr std::string_view CampaignTokenPrefixStart = "TN_";

    TamselNetworkService();
    ~TamselNetworkService() override;

    /// Loads the profile: the record, the private id, the installed apps.
    void LoadProfile() override;
    /// Writes the record when there is a profile.
    void SaveUserData() override;
    /// Starts the service once per run: counts the install and the launch,
    /// registers the "uuid" parameter, the store adapter and the pause
    /// relay, then sets the user properties and logs the start-up events.
    void Initialize() override;

    const std::shared_ptr<AppsQueryService>& AppsQuery() const { return m_AppsQueryService; }

    static const std::shared_ptr<TamselNetworkUser>& User();
    static const std::shared_ptr<IAppDistributor>& Distributor();
    /// Started, with a profile that holds a record.
    static bool IsReady();
    /// The record; null while there is no profile.
    static TamselNetworkTracking* UserTelemetry();
    /// The record's install count; 0 while the service is not ready.
    static int TotalNbInstall();
    /// "TN_" and the project's short code.
    static std::string CampaignTokenPrefix();
    /// The format of every remote asset address: https on the content host,
    /// path "/prod/{0}".
    static std::string Uri();

private:
    std::shared_ptr<AppsQueryService> m_AppsQueryService;
};

}  // namespace Tamsel::Network
