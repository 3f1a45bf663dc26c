// The analytics package's settings: the search-ad attribution switch and
// the console template's resource path (placed in development builds), and the
// e-mail recipient of the telemetry console, empty unless the build sets it.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Analytics {

class AnalyticsSettings : public Tamsel::Initialization::ModuleSettings {
public:
    bool IsSearchAdAttributionEnabled() const { return _isSearchAdAttributionEnabled; }
    const std::string& TelemetryConsolePath() const { return _telemetryConsolePath; }
    const std::string& EmailRecipient() const { return _emailRecipient; }
    void SetEmailRecipient(std::string value) { _emailRecipient = std::move(value); }

    static void DescribeFields(Engine::FieldTable<AnalyticsSettings>& f);

private:
    bool _isSearchAdAttributionEnabled = true;
    std::string _telemetryConsolePath = "Templates/TelemetryConsole";
    std::string _emailRecipient;  // the console's mailbox; a setting of the build
};

}  // namespace Tamsel::Analytics
