// The one telemetry back end: an adapter over the product-analytics client.
// It starts the client once, on the first "Tellwave" configuration that is
// loaded or answered by the data server with Enabled set; before that events
// wait in the early queue and user properties in its own table, which it
// hands to the client before every event. Events pass only when the
// whitelist names them and the blacklist does not. A later configuration
// changes only the enabled flag (TelemetryEnabled).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/platform/DateTime.h"
#include "framework/telemetry/core/TelemetryService.h"

namespace Engine::Analytics {
class AnalyticsSdk;
}

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Analytics::Tellwave {

class TellwaveConfiguration;

class TellwaveTelemetryService : public Services::TelemetryService {
public:
    static constexpr std::string_view TypeName = "Tamsel.Analytics.Tellwave.TellwaveTelemetryService";
    static constexpr std::string_view ServiceName = "Tellwave";
    static constexpr std::string_view InstallDateKey = "INSTALL_DATE";
    static constexpr std::string_view TotalSessionsKey = "TOTAL_NB_SESSIONS";
    static constexpr std::string_view DeviceFamilyKey = "DEVICE_FAMILY";
    static constexpr std::string_view DeviceTypeKey = "DEVICE_TYPE";

    using Clock = std::function<Platform::DateTime()>;

    /// Subscribes to the configuration's events and loads it (which may start
    /// the client at once). Without a client one writing in the data folder is
    /// made; without a clock the UTC time is used.
    explicit TellwaveTelemetryService(std::shared_ptr<TellwaveConfiguration> configuration,
                                      std::shared_ptr<Engine::Analytics::AnalyticsSdk> sdk = nullptr,
                                      Clock utcNow = nullptr);
    ~TellwaveTelemetryService() override;

    std::string Name() const override { return std::string(ServiceName); }
    void Initialize(std::string_view saveManagerKey) override;
    bool CanQueueEvents() const override { return QueuedEvents().has_value(); }
    void StartTimedEvent(std::string_view, const EventParameters&) override {}
    void EndTimedEvent(std::string_view, const EventParameters&) override {}
    void SetUserProperty(std::string_view key, const std::optional<std::string>& value) override;
    void RemoveUserProperty(std::string_view key) override;
    void UpdateUserProperties() override;
    void AddUserProperty(std::string_view key, const EventParameters& parameters) override;
    void AppendUserProperty(std::string_view key, const EventParameters& parameters) override;
    bool CanLogEvent(std::string_view eventName) const override;
    void LogEvent(std::string_view eventName, const EventParameters& parameters) override;

    const std::shared_ptr<TellwaveConfiguration>& Configuration() const { return m_Configuration; }
    bool IsSdkInitialized() const { return m_IsSdkInitialized; }
    const EventParameters& UserPropertyTable() const { return _userProperties; }
    Engine::Analytics::AnalyticsSdk& Sdk() const { return *m_Sdk; }

private:
    void OnServerResponseReceived(Configurations::DynamicConfiguration* configuration);
    void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration);
    void InitializeSDK(Configurations::DynamicConfiguration* configuration);
    void PushUserProperties();
    std::string UpdateHookTag() const;

    EventParameters _userProperties;
    std::shared_ptr<TellwaveConfiguration> m_Configuration;
    std::shared_ptr<Engine::Analytics::AnalyticsSdk> m_Sdk;
    Clock m_UtcNow;
    bool m_IsSdkInitialized = false;
    // The keys of the table set to a new value since it was last handed over.
    std::vector<std::string> m_ChangedKeys;
};

}  // namespace Tamsel::Analytics::Tellwave
