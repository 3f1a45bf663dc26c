/*
 * Binds the names of the settings to their members in the engine's field table.
 */
#include "framework/content/configurations/initialization/ConfigurationsSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Configurations::Initialization {

// A new setting needs its own entry here to be part of the table.
void ConfigurationsSettings::DescribeFields(Engine::FieldTable<ConfigurationsSettings>& f) {
    f.Field("_brandName", &ConfigurationsSettings::_brandName);
    f.Field("_appName", &ConfigurationsSettings::_appName);
    f.Field("_isOffline", &ConfigurationsSettings::_isOffline);
    f.Field("_productionUrl", &ConfigurationsSettings::_productionUrl);
    f.Field("_developmentUrl", &ConfigurationsSettings::_developmentUrl);
    f.Field("_verificationKey", &ConfigurationsSettings::_verificationKey);
    // Starts at 8 * 1024 * 1024 = 8388608 bytes; signed, since 0 or less is an allowed value.
    f.Field("_maxAnswerBytes", &ConfigurationsSettings::_maxAnswerBytes);
}

}  // namespace Tamsel::Configurations::Initialization
