// The network's analytics: the install, launch and resume events with the
// device's properties, the install attribution, and the installed apps
// handed to the exit gate's telemetry. Every value is a text.
#pragma once

#include <string>
#include <string_view>

#include "framework/telemetry/core/EventParameters.h"

namespace Engine {
class WebRequestAsyncOperation;
}

namespace Tamsel::Network {

class TamselNetworkTelemetry {
public:
    TamselNetworkTelemetry() = delete;

    static constexpr std::string_view PROJECT_ID = "projectID";
    static constexpr std::string_view TAMSEL_ID = "tamselID";
    static constexpr std::string_view ICLOUD_ENABLED = "icloud_enabled";
    static constexpr std::string_view IS_DEV = "is_dev";
    static constexpr std::string_view INSTALL_DATE = "install_date";
    static constexpr std::string_view REINSTALL = "reinstall";
    static constexpr std::string_view TOTAL_NB_INSTALL = "total_nb_install";
    static constexpr std::string_view USER_TYPE = "user_type";
    static constexpr std::string_view AttributionTokenSentKey = "AttributionTokenSent";
    static constexpr std::string_view FirstLaunchDateKey = "TamselNetworkFirstLaunchDate";
    static constexpr std::string_view AttributionPath = "/live/v2/ios-search-ads-attribution";
    static constexpr std::string_view AttributionTestPath = "/dev/v2/ios-search-ads-attribution";

    /// "FirstInstall" or "Reinstall", on the first launch of an install.
    static void LogInstall();
    /// "Launch" with the device's properties.
    static void Launch();
    static std::string InitialLaunchDate();
    static void SetConnectionStatus(Analytics::EventParameters& parameters);
    static void SetAgeGateListOfInstalledApps();
    /// Sends the attribution token once (until it was answered): only to an
    /// https address, its body never logged.
    static void PostAttributionTokenEvent(const std::string& token);
    static bool GetIsLandscape();
    static void UpdateAppInstallationStatus(std::string_view appName, bool isInstalled);

    /// The audio output class of a speaker's source.
    static std::string AudioOutputClass(std::string_view source);
    /// "UTC" and the offset of the validated local time ("-05:00:00").
    static std::string TimeZoneText();
    /// The first-install flag of this run.
    static bool IsFirstInstall();

private:
    static void OnRequestCompleted(Engine::WebRequestAsyncOperation* asyncOp);
    static void SetDeviceProperties();
};

}  // namespace Tamsel::Network
