/*
 * Turns the settings document into text and back, doing nothing when there is no document, so
 * callers need no check of their own.
 */
#include "framework/content/configurations/ConfigurationManagerConfiguration.h"

namespace Tamsel::Configurations {

std::optional<std::string> ConfigurationManagerConfiguration::ToJsonString() const {
    if (!Configuration) return std::nullopt;
    return Configuration->ToJson();
}

void ConfigurationManagerConfiguration::FromJsonString(std::string_view json) {
    if (Configuration) Configuration->ParseFromString(json);
}

}  // namespace Tamsel::Configurations
