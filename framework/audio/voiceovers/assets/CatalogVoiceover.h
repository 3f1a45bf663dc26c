// A single spoken line whose clip comes from the asset catalog: the first
// key "Audio/VO/<locale ID>/<name>" over the locale override (or the current
// locale's fallback chain) that the catalog has a location for, else
// "Audio/VO/<name>". The clip loads blocking on its first request, again
// after the locale changed, and is given back when the line ends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/voiceovers/assets/VoiceoverResource.h"
#include "framework/content/localization/Locale.h"

namespace Tamsel::Audio::Voiceovers::Assets {

class CatalogVoiceover : public VoiceoverResource {
public:
    /// The first key of the name over the locales that the catalog knows, else
    /// the plain key when known; false when neither is. A null name or list
    /// raises ArgumentNullException.
    static bool TryGetAudioClipKey(const char* name, const std::vector<Localization::Locale>* locales,
                                   std::string& key);
    static bool TryGetAudioClipKey(std::string_view name, const std::vector<Localization::Locale>& locales,
                                   std::string& key);
    /// Whether the catalog has a location for the key; a null key raises ArgumentNullException ("key").
    static bool IsValidKey(const char* key);
    static bool IsValidKey(std::string_view key);

    float PlaybackDuration() override;
    void OnEnded() override;
    void OnDisable() override;

    /// The catalog key of the loaded clip; empty when none is held.
    const std::string& HandleKey() const { return m_HandleKey; }

protected:
    std::shared_ptr<Engine::AudioClip> GetAudioClip() override;

private:
    void ReleaseHandle();

    std::string m_HandleKey;                      // the key whose load is held (empty: none)
    std::shared_ptr<Engine::AudioClip> m_Clip;    // the loaded clip
    std::optional<Localization::Locale> _locale;  // the locale it was loaded for
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
