// The product-analytics back end's remote configuration ("Tellwave"): the
// switches, the two project keys (ordinary devices and the maker's internal
// ones, only ever from the documents and never logged), the event whitelist
// and blacklist, the SDK's tracking options and the server it posts to. The
// tracking options start as the seven device and location details all
// turned off for collection and are updated entry by entry by every
// document, so an option changed once stays changed until a document sets it
// again. A server URL must be https (plain http only to this machine);
// another one is refused and the default kept.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Analytics::Tellwave {

class TellwaveConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    using TrackingOptionTable = std::vector<std::pair<std::string, bool>>;

    struct Keys {
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view SearchAdAttributesEnabled = "EnableSearchAdsAttributes";
        static constexpr std::string_view ApiKey = "ApiKey";
        static constexpr std::string_view InternalDevApiKey = "InternalDevApiKey";
        static constexpr std::string_view DebugLogging = "DebugLogging";
        static constexpr std::string_view TrackSessionEvents = "TrackSession";
        static constexpr std::string_view TelemetryEnabled = "TelemetryEnabled";
        static constexpr std::string_view UseId = "UseID";
        static constexpr std::string_view TelemetryWhitelist = "TelemetryWhitelist";
        static constexpr std::string_view TelemetryBlacklist = "TelemetryBlacklist";
        static constexpr std::string_view TrackingOptions = "TrackingOptions";
        static constexpr std::string_view ServerUrlOverride = "ServerUrlOverride";
    };
    struct Defaults {
        static constexpr bool Enabled = true;
        static constexpr bool SearchAdAttributesEnabled = true;
        static constexpr bool DebugLogging = false;
        static constexpr bool TrackSessionEvents = false;
        static constexpr bool TelemetryEnabled = true;
        static constexpr bool UseId = true;
    };

    static constexpr std::string_view ConfigurationKey = "Tellwave";
    /// The default tracking options: every one true, so none of these is collected.
    static const TrackingOptionTable& s_userPropertyIgnoreList();

    TellwaveConfiguration();

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

    bool Enabled = Defaults::Enabled;
    bool SearchAdAttributesEnabled = Defaults::SearchAdAttributesEnabled;
    std::string ApiKey;
    std::string InternalDevApiKey;
    bool DebugLogging = Defaults::DebugLogging;
    bool TrackSessionEvents = Defaults::TrackSessionEvents;
    bool TelemetryEnabled = Defaults::TelemetryEnabled;
    bool UseId = Defaults::UseId;
    std::vector<std::string> TelemetryWhitelist;
    std::vector<std::string> TelemetryBlacklist;
    TrackingOptionTable TrackingOptions;
    std::string ServerUrlOverride;

    /// The SDK's standard endpoint, used when a document names none: a
    /// setting of the build (empty: nothing is posted).
    void SetDefaultServerUrl(std::string url);
    /// https, or http to 127.0.0.1 or localhost.
    static bool IsAcceptableServerUrl(std::string_view url);

private:
    /// Sets the option, its name compared ignoring case; a new name is added.
    void SetTrackingOption(std::string_view name, bool value);

    std::string m_DefaultServerUrl;
};

}  // namespace Tamsel::Analytics::Tellwave
