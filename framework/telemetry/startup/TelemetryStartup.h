// The facade's start-up steps that read the packages above telemetry: the
// "Telemetry" configuration (made through the configuration system), the
// configuration-server client's locale ("DATA_SERVER_COUNTRY",
// "DATA_SERVER_REGION") and signature checks ("DATA_SERVER_RSA_VERIFICATION"),
// and the localisation service's locale changes (every property is pushed
// again, so computed values follow the new locale).
#pragma once

#include <memory>

#include "framework/telemetry/core/ITelemetryStartup.h"

namespace Tamsel::Configurations {
class DataServerClientLocale;
class DynamicConfiguration;
}  // namespace Tamsel::Configurations

namespace Tamsel::Analytics::Configurations {
class TamselTelemetryWrapperConfiguration;
}

namespace Tamsel::Analytics {

class TelemetryStartup final : public ITelemetryStartup {
public:
    /// The e-mail recipient the configuration starts with (a build setting).
    explicit TelemetryStartup(std::string defaultEmailRecipient = {});
    ~TelemetryStartup() override;

    std::shared_ptr<ITelemetryConfiguration> CreateConfiguration() override;
    void Connect() override;
    std::optional<std::string> LocalizedText(std::string_view key) override;

    /// Sets "DATA_SERVER_COUNTRY" and "DATA_SERVER_REGION"; a null locale
    /// throws ArgumentNullException("locale").
    static void OnLocaleUpdated(Tamsel::Configurations::DataServerClientLocale* locale);

private:
    void Disconnect();
    void OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration* configuration);

    std::string m_DefaultEmailRecipient;
    std::shared_ptr<Configurations::TamselTelemetryWrapperConfiguration> m_Configuration;
};

}  // namespace Tamsel::Analytics
