/*
 * Binds three private settings members to named fields of the engine's field table; the names are
 * strings, so renaming a member leaves its field name unchanged.
 */
#include "framework/telemetry/startup/AnalyticsSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Analytics {

void AnalyticsSettings::DescribeFields(Engine::FieldTable<AnalyticsSettings>& f) {
    f.Field("_isSearchAdAttributionEnabled", &AnalyticsSettings::_isSearchAdAttributionEnabled);
    f.Field("_telemetryConsolePath", &AnalyticsSettings::_telemetryConsolePath);
    f.Field("_emailRecipient", &AnalyticsSettings::_emailRecipient);
}

}  // namespace Tamsel::Analytics
