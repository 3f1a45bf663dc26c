// The configuration system's user-property sink: each configuration load
// reports where its document came from as the custom user property
// "CONFIG_<KEY>" ("dataServer" or "local").
#pragma once

#include "framework/telemetry/core/IUserProperties.h"

namespace Tamsel::Analytics::Configurations {

class ConfigurationsUserProperties final : public Tamsel::Configurations::Analytics::IUserProperties {
public:
    /// TamselTelemetry::SetCustomUserProperty(name, value).
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

}  // namespace Tamsel::Analytics::Configurations
