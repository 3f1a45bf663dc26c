// Run once per launch after start-up has succeeded: registers the app-wide
// user properties of the telemetry package (device, settings, play history;
// most of them asked afresh each time the properties are sent), sets the app
// version and build number, starts the timed event "Timer.AppLaunchToHome",
// logs the launch events of the sound and language settings and tells the
// A/B-test configuration that the launch was reported.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/initialization/ScriptableAction.h"
#include "framework/core/platform/DateTime.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"

namespace Tamsel::Initialization::Launch::Analytics {

class LaunchTelemetryAction : public ScriptableAction {
public:
    /// The save-manager key of the last launch's date ("MM/dd/yyyy").
    static constexpr std::string_view LastLaunchDateKey = "DefaultDynamicUserProperties.LastLaunchDate";
    static constexpr std::string_view LaunchTimedEvent = "Timer.AppLaunchToHome";
    /// "PLATFORM" of this build: the Android build for the Google Play store.
    static constexpr std::string_view PlatformName = "Google";

    void Invoke() override;

    /// Registers a dynamic property; a null key raises ArgumentNullException("key"),
    /// an empty getter ArgumentNullException("value").
    static void SetUserProperty(const char* key, Tamsel::Analytics::TelemetryServiceManager::PropertyGetter getter);
    /// Sets a static property; a null key raises ArgumentNullException("key"),
    /// a missing value ArgumentNullException("value").
    static void SetUserProperty(const char* key, std::optional<std::string> value);

    /// Whole days since the previous launch, computed once per run (and the
    /// stored date moved to today).
    static std::string DaysSinceLastLaunch();

    /// The local clock the days are counted with (tests give their own).
    static void SetClock(std::function<Tamsel::Platform::DateTime()> clock);
    /// Forgets the cached answer.
    static void ResetCache();
};

}  // namespace Tamsel::Initialization::Launch::Analytics
