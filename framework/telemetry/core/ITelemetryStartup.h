// The steps of the facade's start-up that read packages above telemetry
// (the configuration system, the configuration-server client, the
// localisation service). The start-up library installs one before the
// facade's first Initialize; without one those steps are skipped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/telemetry/core/ITelemetryConfiguration.h"

namespace Tamsel::Analytics {

class ITelemetryStartup {
public:
    virtual ~ITelemetryStartup() = default;
    /// Makes and loads the telemetry configuration (loading chooses the
    /// active back ends); null when there is none.
    virtual std::shared_ptr<ITelemetryConfiguration> CreateConfiguration() = 0;
    /// The one-time subscriptions: the configuration-server client's locale
    /// and signature events (the locale reported at once), the localisation
    /// service's locale, and the configuration's updates (each runs
    /// TamselTelemetry::Initialize again).
    virtual void Connect() = 0;
    /// The localised text of the key; none without a localisation service.
    virtual std::optional<std::string> LocalizedText(std::string_view key) = 0;
};

}  // namespace Tamsel::Analytics
