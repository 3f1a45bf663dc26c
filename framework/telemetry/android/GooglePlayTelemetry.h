// Reports how the app was installed as the event "InstallReferral", once
// per run, from the store's install-referrer details.
#pragma once

#include <memory>
#include <string_view>

#include "framework/telemetry/android/GooglePlayInstallReferrerClient.h"

namespace Tamsel::Analytics::GooglePlay {

class GooglePlayTelemetry {
public:
    static constexpr std::string_view InstallReferralEventName = "InstallReferral";

    GooglePlayTelemetry();
    ~GooglePlayTelemetry();

    void LogInstallReferrerDetails();
    /// Logs "InstallReferral"; a null argument raises ArgumentNullException("details").
    void OnInstallReferrerDetailsReceived(const GooglePlayInstallReferrerDetails* details);

    GooglePlayInstallReferrerClient& Client() { return *_client; }

private:
    void OnDetails(const GooglePlayInstallReferrerDetails& details) { OnInstallReferrerDetailsReceived(&details); }

    std::unique_ptr<GooglePlayInstallReferrerClient> _client;
};

}  // namespace Tamsel::Analytics::GooglePlay
