// The telemetry facade's remote configuration ("Telemetry"): the active back
// ends ("ListOfServices": absent means all of them, [] none; a wrong type
// counts as []), the packages whose versions are reported (the defaults
// followed by "ModulesUserProperties"), the debug console, the cut-off of
// timed events and the e-mail recipient of the console. The event-name
// collection is forced off after every load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/telemetry/core/ITelemetryConfiguration.h"

namespace Tamsel::Analytics::Configurations {

class TamselTelemetryWrapperConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration,
                                            public ITelemetryConfiguration {
public:
    struct Keys {
        static constexpr std::string_view ShowConsoleWindow = "ShowConsoleWindow";
        static constexpr std::string_view EnableEventNameCollection = "EnableEventNameCollection";
        static constexpr std::string_view EnableServiceDebug = "EnableServiceDebug";
        static constexpr std::string_view EnableServiceLogging = "EnableServiceLogging";
        static constexpr std::string_view AppTitleLocalizationKey = "AppTitleLocalizationKey";
        static constexpr std::string_view EmailRecipient = "EmailRecipient";
        static constexpr std::string_view TimerCutoff = "TimerCutoff";
        static constexpr std::string_view ListOfServices = "ListOfServices";
        static constexpr std::string_view ModulesUserProperties = "ModulesUserProperties";
    };
    struct Defaults {
        static constexpr std::string_view AppNameLocalizationKey = "APP_TITLE";
        /// 60 days.
        static constexpr int TimerCutoff = 5184000;
        static const std::vector<std::string>& PackagesUserProperties();
    };

    static constexpr std::string_view ConfigurationKey = "Telemetry";

    TamselTelemetryWrapperConfiguration();

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

    bool IsConsoleEnabled() const override { return m_IsConsoleEnabled; }
    bool IsEventNameCollectionEnabled() const override { return m_IsEventNameCollectionEnabled; }
    bool IsServiceDebuggingEnabled() const { return m_IsServiceDebuggingEnabled; }
    bool IsServiceLoggingEnabled() const { return m_IsServiceLoggingEnabled; }
    const std::string& AppNameLocalizationKey() const override { return m_AppNameLocalizationKey; }
    const std::string& EmailRecipient() const override { return m_EmailRecipient; }
    int TimerCutoff() const override { return m_TimerCutoff; }
    const std::vector<std::string>& ListOfServices() const { return m_ListOfServices; }
    const std::vector<std::string>& PackagesUserProperties() const override { return m_PackagesUserProperties; }

    /// The recipient used when a document names none: a setting of the
    /// build (the analytics settings), empty by default.
    void SetDefaultEmailRecipient(std::string recipient);

private:
    bool m_IsConsoleEnabled = false;
    bool m_IsEventNameCollectionEnabled = false;
    bool m_IsServiceDebuggingEnabled = false;
    bool m_IsServiceLoggingEnabled = false;
    std::string m_AppNameLocalizationKey{Defaults::AppNameLocalizationKey};
    std::string m_DefaultEmailRecipient;
    std::string m_EmailRecipient;
    int m_TimerCutoff = Defaults::TimerCutoff;
    std::vector<std::string> m_ListOfServices;
    std::vector<std::string> m_PackagesUserProperties;
};

}  // namespace Tamsel::Analytics::Configurations
