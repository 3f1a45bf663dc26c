// The player's on/off preferences, kept by the save manager: music, sound
// effects and voice-overs (applied to the audio and voice-over managers as
// they are set), mobile data, advertisements and the suggested apps. The app
// reads them everywhere; only the settings package writes them. Four of the
// save keys come from the "Settings" configuration (SettingsConfiguration
// copies them in before any preference is read); an empty key turns that
// preference's move from the older store off. The preferred locale is the
// localisation package's own preference.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Event.h"

namespace Tamsel::Settings::Configurations {

class UserPreferences {
public:
    UserPreferences() = delete;

    static constexpr std::string_view LogTag = "Settings";
    static constexpr std::string_view AdvertisementPromoKey = "AdvertisementPromoKey";
    static constexpr std::string_view DeactivateSuggestedAppsKey = "DeactivateSuggestedAppsToggle";

    struct Defaults {
        static constexpr bool AdvertisementsEnabled = true;
        static constexpr bool MobileDataEnabled = false;
        static constexpr bool MusicEnabled = true;
        static constexpr bool SoundEffectsEnabled = true;
        static constexpr bool VoiceoversEnabled = true;
    };
    struct LegacyKeys {
        static constexpr std::string_view MobileDataEnabled = "isCellDataEnabled";
        static constexpr std::string_view MusicEnabled = "isMusicOn";
        static constexpr std::string_view SoundEffectsEnabled = "isSFXOn";
        static constexpr std::string_view VoiceoversEnabled = "isVOSFXOn";
    };

    // The configurable save keys (the configuration's values once it loaded).
    static std::string& MobileDataEnabledKey();
    static std::string& MusicEnabledKey();
    static std::string& SoundEffectsEnabledKey();
    static std::string& VoiceoversEnabledKey();
    /// The configuration's ShowSuggestedAppsToggle, copied in at every read of its document.
    static bool& ShowSuggestedAppsToggle();

    static Tamsel::Event<std::string, std::any>& PreferenceLoaded();
    static Tamsel::Event<std::string, std::any>& PreferenceSaved();
    static Tamsel::Event<std::string>& PreferenceDeleted();

    static bool MusicEnabled();
    /// Saves (when asked) and mutes the music when off.
    static void SetMusicEnabled(bool isEnabled, bool saveState = true);
    static bool SoundEffectsEnabled();
    static void SetSoundEffectsEnabled(bool isEnabled, bool saveState = true);
    static bool VoiceoversEnabled();
    /// Saves (when asked) and turns the voice-overs off or on in both managers.
    static void SetVoiceoversEnabled(bool isEnabled, bool saveState = true);
    static bool MobileDataEnabled();
    static void SetMobileDataEnabled(bool isEnabled);
    static bool AdvertisementsEnabled();
    static void SetAdvertisementsEnabled(bool isEnabled);
    /// The stored choice, and only while the configuration shows its switch.
    static bool DeactivateSuggestedApps();
    static void SetDeactivateSuggestedApps(bool deactivate);

    /// Moves the older store's values, then applies the stored sound
    /// preferences to the managers without writing them again.
    static void Load();

    /// Stores a bool (as 1 or 0), float, int or string with cloud sync
    /// allowed, then raises PreferenceSaved. An empty key, an empty value or
    /// a value of another type logs its error and neither saves nor raises.
    static void Save(std::string_view key, const std::any& value);

    /// Reads a bool, float, int or string (raising PreferenceLoaded); another
    /// type logs its error and answers the default.
    template <typename T>
    static T Load(std::string_view key, T defaultValue = T{}) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, int> ||
                      std::is_same_v<T, std::string>) {
            return LoadStored(key, std::move(defaultValue));
        } else {
            LogUnsupportedLoad(typeid(T));
            PreferenceLoaded().Invoke(std::string(key), std::any(defaultValue));
            return defaultValue;
        }
    }
    static bool LoadStored(std::string_view key, bool defaultValue);
    static int LoadStored(std::string_view key, int defaultValue);
    static float LoadStored(std::string_view key, float defaultValue);
    static std::string LoadStored(std::string_view key, std::string defaultValue);
    static void LogUnsupportedLoad(const std::type_info& type);

    static void Delete(std::string_view key);

    static void TransferLegacySettings();
    /// Moves a bool from the older store's key to the new key, when the store
    /// holds the old key and a new key is configured.
    static void TransferValue(std::string_view fromKey, std::string_view toKey, bool defaultValue);

    /// The type name the error messages give ("Double" for a double).
    static std::string RuntimeTypeName(const std::type_info& type);
};

}  // namespace Tamsel::Settings::Configurations

namespace Tamsel::Settings {
using Configurations::UserPreferences;
}  // namespace Tamsel::Settings
