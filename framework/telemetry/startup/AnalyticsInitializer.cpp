/*
 * Brings telemetry up when its module is initialized: a start-up object carrying the e-mail
 * recipient is handed to the facade, which is then started. Development builds go on to load a
 * console template and keep its instance alive across scene changes. Both steps are static and
 * take the settings as a pointer that may be null.
 */
#include "framework/telemetry/startup/AnalyticsInitializer.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Instantiate.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/telemetry/core/ConfigurationsUserProperties.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/startup/TelemetryStartup.h"

namespace Tamsel::Analytics {

void AnalyticsInitializer::StartTelemetry(const AnalyticsSettings* settings) {
    // Both installs come before Initialize, whose configuration load already relies on them.
    Tamsel::Configurations::DynamicConfiguration::SetUserProperties(
        std::make_shared<Configurations::ConfigurationsUserProperties>());
    TamselTelemetry::SetStartup(std::make_shared<TelemetryStartup>(settings ? settings->EmailRecipient() : ""));
    TamselTelemetry::Initialize();
}

void AnalyticsInitializer::PlaceConsole(const AnalyticsSettings* settings) {
    // Copied by value because without settings the path belongs to a temporary that dies with this
    // statement.
    const std::string path =
        settings != nullptr ? settings->TelemetryConsolePath() : AnalyticsSettings().TelemetryConsolePath();
    if (path.empty()) return;
    Engine::GameObject* console = Engine::Resources::Load<Engine::GameObject>(path);
    if (console == nullptr) {
        Engine::Debug::LogWarning("[Analytics] The telemetry console " + path +
                                  " cannot be loaded; no console is shown.");
        return;
    }
    // The console registers with the facade as it wakes and outlives the scenes.
    Engine::Object::DontDestroyOnLoad(Engine::Instantiate(console));
}

void AnalyticsInitializer::InitializeModule() {
    StartTelemetry(Settings().get());
    if (Engine::Application::isDevelopmentBuild()) PlaceConsole(Settings().get());
    // Reached even when the console could not be loaded.
    OnSuccess();
}

}  // namespace Tamsel::Analytics
