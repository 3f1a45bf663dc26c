// The player's sound preferences as the rest of the app reads them: music,
// sound effects and voice-overs, each on by default.
// Seam: the settings screen that changes them; parental gates, legal, ratings and settings (subsystem 19).
#pragma once

namespace Tamsel::Settings {

class UserPreferences {
public:
    UserPreferences() = delete;

    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool SoundEffectsEnabled();
    static void SetSoundEffectsEnabled(bool enabled);
    static bool VoiceoversEnabled();
    static void SetVoiceoversEnabled(bool enabled);
};

}  // namespace Tamsel::Settings
