// The settings package's start-up module: loads the "Settings" configuration
// (which hands the preference keys over), applies the stored preferences to
// the audio and voice-over managers, again after every completed cloud read,
// and starts the settings telemetry. It succeeds in every case.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/meta/ui/startup/ConfigurationAsset.h"

namespace Tamsel::Audio {
class AudioManager;
namespace Voiceovers {
class VoiceoverManager;
}
}  // namespace Tamsel::Audio

namespace Tamsel::Settings::Configurations {

class SettingsConfiguration;

class SettingsInitializer : public Initialization::ModuleInitializer {
public:
    static constexpr std::string_view ConfigurationResourcePath = "DynamicConfigs/Settings";

    /// The configuration, loaded on first use from its built-in asset.
    static const std::shared_ptr<SettingsConfiguration>& Configuration();
    static void SetConfiguration(std::shared_ptr<SettingsConfiguration> configuration);
    /// Raised when the configuration (or one of its documents) updated.
    static Tamsel::Event<SettingsConfiguration*>& ConfigurationUpdated();

    /// The asset at the built-in path (named after the file), or a new one
    /// named after its type; then its Load runs.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        return Tamsel::UI::LoadConfigurationAsset<T>(resourcePath);
    }

    using Initialization::ModuleInitializer::Initialize;
    /// Copy the preferences into a manager's state; a null manager raises
    /// ArgumentNullException ("manager").
    static void Initialize(Audio::AudioManager* manager);
    static void Initialize(Audio::Voiceovers::VoiceoverManager* manager);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Settings::Configurations
