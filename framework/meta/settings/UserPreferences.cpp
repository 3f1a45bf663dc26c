#include "framework/meta/settings/UserPreferences.h"

#include "engine/Application.h"

namespace Tamsel::Settings {

namespace {

struct Preferences {
    bool music = true;
    bool soundEffects = true;
    bool voiceovers = true;
};

Preferences& State() {
    static Preferences s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.UserPreferences", [] { s_State = Preferences{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

bool UserPreferences::MusicEnabled() { return State().music; }
void UserPreferences::SetMusicEnabled(bool enabled) { State().music = enabled; }
bool UserPreferences::SoundEffectsEnabled() { return State().soundEffects; }
void UserPreferences::SetSoundEffectsEnabled(bool enabled) { State().soundEffects = enabled; }
bool UserPreferences::VoiceoversEnabled() { return State().voiceovers; }
void UserPreferences::SetVoiceoversEnabled(bool enabled) { State().voiceovers = enabled; }

}  // namespace Tamsel::Settings
