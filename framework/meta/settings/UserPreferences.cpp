/*
 * Routes typed preference reads and writes through one shared in-process state. Each named getter
 * goes through the Load template to LoadPreference, which looks first in the values held in
 * memory, then in the save manager, then settles for the caller's default. Save takes the opposite
 * path and picks a single home for the value: memory while no save manager exists, the manager
 * afterwards. The sound setters also push the value to the live audio managers, and the
 * parameterless Load replays stored values through them once old keys have moved. Saves, loads and
 * deletes are announced through events held in the same state.
 */
#include "framework/meta/settings/UserPreferences.h"

#include <map>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Settings::Configurations {

namespace {

// The initial values here and the assignments in the reset hook must match, or a reset would leave
// a different state from a fresh start.
struct PreferenceState {
    std::string mobileDataKey{"MobileDataEnabled"};
    std::string musicKey{"MusicEnabled"};
    std::string soundEffectsKey{"SoundEffectsEnabled"};
    std::string voiceoversKey{"VoiceoversEnabled"};
    bool showSuggestedAppsToggle = false;
    Tamsel::Event<std::string, std::any> loaded;
    Tamsel::Event<std::string, std::any> saved;
    Tamsel::Event<std::string> deleted;
    std::map<std::string, std::any, std::less<>> unsaved;  // until the save manager exists
};

PreferenceState& PreferencesState() {
    static PreferenceState s_State;
    // A function-local static runs its initialiser once, so the hook is registered a single time
    // however often the state is asked for. The hook resets the fields in place, so references
    // handed out by the accessors stay valid, while event subscribers are dropped.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Settings.UserPreferences", [] {
            s_State.mobileDataKey = "MobileDataEnabled";
            s_State.musicKey = "MusicEnabled";
            s_State.soundEffectsKey = "SoundEffectsEnabled";
            s_State.voiceoversKey = "VoiceoversEnabled";
            s_State.showSuggestedAppsToggle = false;
            s_State.loaded.Clear();
            s_State.saved.Clear();
            s_State.deleted.Clear();
            s_State.unsaved.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Tests for the instance before asking for it, so a setter can run before audio exists. The setter
// then changes no mute state, and a saved value reaches the manager when Load next runs.
Audio::AudioManager* AudioManagerOrNull() {
    return Audio::AudioManager::IsInstanceNull() ? nullptr : Audio::AudioManager::Instance();
}

}  // namespace

// Returns the live string, not a copy. Assigning to it redirects later reads and writes to the new
// key; values already stored under the former key are not moved.
std::string& UserPreferences::MobileDataEnabledKey() { return PreferencesState().mobileDataKey; }
std::string& UserPreferences::MusicEnabledKey() { return PreferencesState().musicKey; }
std::string& UserPreferences::SoundEffectsEnabledKey() { return PreferencesState().soundEffectsKey; }
std::string& UserPreferences::VoiceoversEnabledKey() { return PreferencesState().voiceoversKey; }
bool& UserPreferences::ShowSuggestedAppsToggle() { return PreferencesState().showSuggestedAppsToggle; }
Tamsel::Event<std::string, std::any>& UserPreferences::PreferenceLoaded() { return PreferencesState().loaded; }
Tamsel::Event<std::string, std::any>& UserPreferences::PreferenceSaved() { return PreferencesState().saved; }
Tamsel::Event<std::string>& UserPreferences::PreferenceDeleted() { return PreferencesState().deleted; }

bool UserPreferences::MusicEnabled() { return Load<bool>(MusicEnabledKey(), Defaults::MusicEnabled); }
void UserPreferences::SetMusicEnabled(bool isEnabled, bool saveState) {
    if (saveState) Save(MusicEnabledKey(), isEnabled);
    // The manager takes a mute flag, so the preference is inverted: enabled true becomes
    // MuteMusic(false).
    if (Audio::AudioManager* audio = AudioManagerOrNull()) audio->MuteMusic(!isEnabled);
}

bool UserPreferences::SoundEffectsEnabled() {
    return Load<bool>(SoundEffectsEnabledKey(), Defaults::SoundEffectsEnabled);
}
void UserPreferences::SetSoundEffectsEnabled(bool isEnabled, bool saveState) {
    if (saveState) Save(SoundEffectsEnabledKey(), isEnabled);
    if (Audio::AudioManager* audio = AudioManagerOrNull()) audio->MuteSFX(!isEnabled);
}

bool UserPreferences::VoiceoversEnabled() { return Load<bool>(VoiceoversEnabledKey(), Defaults::VoiceoversEnabled); }
void UserPreferences::SetVoiceoversEnabled(bool isEnabled, bool saveState) {
    if (saveState) Save(VoiceoversEnabledKey(), isEnabled);
    if (Audio::AudioManager* audio = AudioManagerOrNull()) audio->EnableVO(isEnabled);
    // Checked separately from the audio manager, as either one may exist without the other.
    if (!Audio::Voiceovers::VoiceoverManager::IsInstanceNull())
        Audio::Voiceovers::VoiceoverManager::Instance()->SetIsEnabled(isEnabled);
}

bool UserPreferences::MobileDataEnabled() { return Load<bool>(MobileDataEnabledKey(), Defaults::MobileDataEnabled); }
void UserPreferences::SetMobileDataEnabled(bool isEnabled) { Save(MobileDataEnabledKey(), isEnabled); }

bool UserPreferences::AdvertisementsEnabled() {
    return Load<bool>(AdvertisementPromoKey, Defaults::AdvertisementsEnabled);
}
void UserPreferences::SetAdvertisementsEnabled(bool isEnabled) { Save(AdvertisementPromoKey, isEnabled); }

bool UserPreferences::DeactivateSuggestedApps() {
    // The stored value is read first, so PreferenceLoaded is raised even when the toggle is off. A
    // stored true with the toggle off answers false, but the stored choice is kept and counts
    // again once the toggle is on.
    return Load<bool>(DeactivateSuggestedAppsKey, false) && ShowSuggestedAppsToggle();
}
void UserPreferences::SetDeactivateSuggestedApps(bool deactivate) { Save(DeactivateSuggestedAppsKey, deactivate); }

void UserPreferences::Load() {
    // Must come before the reads below. With an old "isMusicOn" of false, the move puts false
    // under the music key, and the next line then mutes the music; in the other order the default
    // true would be applied.
    TransferLegacySettings();
    SetMusicEnabled(MusicEnabled(), false);
    SetSoundEffectsEnabled(SoundEffectsEnabled(), false);
    SetVoiceoversEnabled(VoiceoversEnabled(), false);
}

void UserPreferences::Save(std::string_view key, const std::any& value) {
    if (key.empty()) {
        Debugging::Detamsel::LogError(LogTag, "Key is null or empty.");
        return;
    }
    if (!value.has_value()) {
        Debugging::Detamsel::LogErrorFormat(LogTag, "Value for key \"{0}\" is null.", key);
        return;
    }
    // The match is on the exact type held: a string literal arrives as const char* and is refused,
    // so pass a std::string. A new type needs a branch below and a place in the header's Load
    // template as well.
    const bool supported = value.type() == typeid(bool) || value.type() == typeid(float) ||
                           value.type() == typeid(int) || value.type() == typeid(std::string);
    if (!supported) {
        // Nothing was stored, so nothing is announced.
        Debugging::Detamsel::LogErrorFormat(LogTag, "Unable to save object of type \"{0}\".",
                                            RuntimeTypeName(value.type()));
        return;
    }
    if (Saving::SaveManager::IsInstanceNull()) {
        PreferencesState().unsaved.insert_or_assign(std::string(key), value);
        PreferenceSaved().Invoke(std::string(key), value);
        return;
    }
    // LoadPreference prefers the in-memory value, so an entry left here would hide the new one.
    // For example, false set before start-up would still be read after true was saved.
    PreferencesState().unsaved.erase(std::string(key));
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the chain can
    // probe each type in turn.
    if (const bool* flag = std::any_cast<bool>(&value)) {
        saves->Save(key, *flag);
    } else if (const float* number = std::any_cast<float>(&value)) {
        saves->Save(key, *number, true);
    } else if (const int* integer = std::any_cast<int>(&value)) {
        saves->Save(key, *integer, true);
    } else if (const std::string* text = std::any_cast<std::string>(&value)) {
        saves->Save(key, *text, true);
    }
    PreferenceSaved().Invoke(std::string(key), value);
}

namespace {

/// A value set before the save manager existed (a tool's, a run's switch
/// before start-up) is read for the process, until the preference is set
/// again or deleted; the rest comes from the save manager.
template <typename T>
T LoadPreference(std::string_view key, T defaultValue) {
    T value = defaultValue;
    const auto& unsaved = PreferencesState().unsaved;
    if (const auto found = unsaved.find(key); found != unsaved.end()) {
        // An in-memory value of another type yields the default, and the save manager is not
        // asked: a held float 0.5 read as int with default 3 gives 3.
        if (const T* typed = std::any_cast<T>(&found->second)) value = *typed;
    } else if (!Saving::SaveManager::IsInstanceNull()) {
        value = Saving::SaveManager::Instance()->Load(key, defaultValue);
    }
    // Raised for defaults too. The value is already a copy, so a listener may save or delete the
    // key; one that reads a preference raises this event again.
    UserPreferences::PreferenceLoaded().Invoke(std::string(key), std::any(value));
    return value;
}

}  // namespace

bool UserPreferences::LoadStored(std::string_view key, bool defaultValue) { return LoadPreference(key, defaultValue); }
int UserPreferences::LoadStored(std::string_view key, int defaultValue) { return LoadPreference(key, defaultValue); }
float UserPreferences::LoadStored(std::string_view key, float defaultValue) {
    return LoadPreference(key, defaultValue);
}
// Call this through Load<std::string>: a bare literal passed to LoadStored as the default would
// choose the bool overload, since pointer to bool is a standard conversion and wins over building
// a string.
std::string UserPreferences::LoadStored(std::string_view key, std::string defaultValue) {
    return LoadPreference(key, std::move(defaultValue));
}

void UserPreferences::LogUnsupportedLoad(const std::type_info& type) {
    Debugging::Detamsel::LogErrorFormat(LogTag, "Unable to load object of type \"{0}\".", RuntimeTypeName(type));
}

// Clears both homes, so the next read gives its caller's default. The event is raised even if
// nothing was stored under the key.
void UserPreferences::Delete(std::string_view key) {
    PreferencesState().unsaved.erase(std::string(key));
    if (!Saving::SaveManager::IsInstanceNull()) Saving::SaveManager::Instance()->Remove(key);
    PreferenceDeleted().Invoke(std::string(key));
}

void UserPreferences::TransferLegacySettings() {
    TransferValue(LegacyKeys::MobileDataEnabled, MobileDataEnabledKey(), Defaults::MobileDataEnabled);
    TransferValue(LegacyKeys::MusicEnabled, MusicEnabledKey(), Defaults::MusicEnabled);
    TransferValue(LegacyKeys::SoundEffectsEnabled, SoundEffectsEnabledKey(), Defaults::SoundEffectsEnabled);
    TransferValue(LegacyKeys::VoiceoversEnabled, VoiceoversEnabledKey(), Defaults::VoiceoversEnabled);
}

void UserPreferences::TransferValue(std::string_view fromKey, std::string_view toKey, bool defaultValue) {
    // The empty-key test protects the old value: Save would refuse an empty key, and the Delete
    // below would still drop the old entry.
    if (toKey.empty() || !Engine::PlayerPrefs::HasKey(fromKey)) return;
    const bool value = Load<bool>(fromKey, defaultValue);
    Save(toKey, value);
    Delete(fromKey);
}

// Names the types Save and Load refuse in a fixed spelling, with long and long long sharing one
// name; the rest fall through to SimpleTypeName.
std::string UserPreferences::RuntimeTypeName(const std::type_info& type) {
    if (type == typeid(double)) return "Double";
    if (type == typeid(long) || type == typeid(long long)) return "Int64";
    if (type == typeid(unsigned int)) return "UInt32";
    if (type == typeid(unsigned long) || type == typeid(unsigned long long)) return "UInt64";
    if (type == typeid(short)) return "Int16";
    if (type == typeid(char)) return "Char";
    return SimpleTypeName(type);
}

}  // namespace Tamsel::Settings::Configurations
