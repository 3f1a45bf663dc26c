// The analytics package's start-up: installs the configuration system's
// user-property sink (every configuration load from then on reports its
// "CONFIG_" property) and the facade's start-up steps, then starts the
// facade, which makes and loads the "Telemetry" configuration. A development
// build also places the telemetry console from its template.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/telemetry/startup/AnalyticsSettings.h"

namespace Tamsel::Analytics {

class AnalyticsInitializer : public Tamsel::Initialization::ModuleInitializerT<AnalyticsSettings> {
public:
    /// What InitializeModule does, for start-ups without the module list.
    static void StartTelemetry(const AnalyticsSettings* settings);
    /// Instantiates the console template of the settings (kept across scenes).
    static void PlaceConsole(const AnalyticsSettings* settings);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Analytics
