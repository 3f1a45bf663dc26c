/*
 * Holds one process-wide state for the settings module and feeds stored preferences to the audio
 * and voice-over managers. The state lives in a function-local static, reached through a single
 * accessor that also registers the hook for clearing it. InitializeModule takes the configuration
 * first, then subscribes to it, loads the preferences and hands them to whichever managers exist.
 * Later changes to the configuration travel from its Updated event through a filter here to the
 * module's own event.
 */
#include "framework/meta/settings/SettingsInitializer.h"

#include "engine/Application.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/core/Exceptions.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/cloud/ICloudSaving.h"
#include "framework/device/webviews/NativeWebViewManager.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsTelemetry.h"
#include "framework/meta/settings/UserPreferences.h"

namespace Tamsel::Settings::Configurations {

RALLUX_CONTENT_NAMES(DataAsset, SettingsInitializer::ConfigurationResourcePath);

namespace {

struct InitializerState {
    std::shared_ptr<SettingsConfiguration> configuration;
    Tamsel::Event<SettingsConfiguration*> configurationUpdated;
    // Weak, so this state does not keep the service alive yet can still unsubscribe from it on
    // reset.
    std::weak_ptr<Saving::Cloud::ICloudSaving> cloud;
};

void ApplyPreferences() { UserPreferences::Load(); }

InitializerState& InitializerStateOf() {
    static InitializerState s_State;
    // The static initializer runs once, so the hook is added a single time however often the
    // accessor is called.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.SettingsInitializer", [] {
            // A service that outlives the reset would otherwise go on calling ApplyPreferences.
            if (auto cloud = s_State.cloud.lock()) cloud->ReadComplete().Remove(&ApplyPreferences);
            s_State.configuration.reset();
            s_State.configurationUpdated.Clear();
            s_State.cloud.reset();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration* config) {
    InitializerState& state = InitializerStateOf();
    if (state.configurationUpdated.Empty()) return;
    auto* settings = dynamic_cast<SettingsConfiguration*>(config);
    // Only the configuration's own asset is listened to, so it stays the
    // configuration; an update of one of its documents is not passed on here.
    if (settings == nullptr) return;
    state.configurationUpdated.Invoke(settings);
}

}  // namespace

// The returned reference follows the stored pointer: after SetConfiguration or a reset it shows
// the new value, so copy the shared_ptr to keep an instance alive.
const std::shared_ptr<SettingsConfiguration>& SettingsInitializer::Configuration() {
    InitializerState& state = InitializerStateOf();
    if (!state.configuration) state.configuration = Load<SettingsConfiguration>(ConfigurationResourcePath);
    return state.configuration;
}

void SettingsInitializer::SetConfiguration(std::shared_ptr<SettingsConfiguration> configuration) {
    // A null pointer makes the next Configuration() call load the built-in asset again.
    InitializerStateOf().configuration = std::move(configuration);
}

Tamsel::Event<SettingsConfiguration*>& SettingsInitializer::ConfigurationUpdated() {
    return InitializerStateOf().configurationUpdated;
}

void SettingsInitializer::Initialize(Audio::AudioManager* manager) {
    if (manager == nullptr) throw ArgumentNullException("manager");
    // The mute flags are the inverse of the preferences (music enabled gives IsMusicMuted =
    // false), while the voice-over flag is copied straight.
    manager->IsMusicMuted = !UserPreferences::MusicEnabled();
    manager->IsSFXMuted = !UserPreferences::SoundEffectsEnabled();
    manager->IsVOEnabled = UserPreferences::VoiceoversEnabled();
}

void SettingsInitializer::Initialize(Audio::Voiceovers::VoiceoverManager* manager) {
    if (manager == nullptr) throw ArgumentNullException("manager");
    manager->SetIsEnabled(UserPreferences::VoiceoversEnabled());
}

void SettingsInitializer::InitializeModule() {
    InitializerState& state = InitializerStateOf();
    const auto& configuration = Configuration();
    WebViews::NativeWebViewTelemetry::PrivacyPolicyUrl() = configuration->GetUrl(SettingsUrlType::PrivacyPolicy);
    // Removing first leaves one subscription when the module is initialized again.
    configuration->Updated.Remove(&OnConfigurationUpdated);
    configuration->Updated.Add(&OnConfigurationUpdated);
    UserPreferences::Load();
    if (auto cloud = Core::CoreServices::Get<Saving::Cloud::ICloudSaving>()) {
        cloud->ReadComplete().Remove(&ApplyPreferences);
        cloud->ReadComplete().Add(&ApplyPreferences);
        state.cloud = cloud;
    }
    if (!Audio::AudioManager::IsInstanceNull()) Initialize(Audio::AudioManager::Instance());
    if (!Audio::Voiceovers::VoiceoverManager::IsInstanceNull())
        Initialize(Audio::Voiceovers::VoiceoverManager::Instance());
    Telemetry::TamselSettingsEvents::Initialize();
    OnSuccess();
}

}  // namespace Tamsel::Settings::Configurations
