/*
 * Builds catalog keys from the line's default clip name and a list of locales, loads the first key
 * the catalog knows and holds that load until it is released. GetAudioClip drives this: it
 * releases a load made for another locale, picks the locales to search, loads, and refreshes the
 * playback duration. An empty m_HandleKey means that nothing is held, and both loading and
 * releasing depend on it.
 */
#include "framework/audio/voiceovers/assets/CatalogVoiceover.h"

#include <exception>

#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/CatalogAudioClip.h"
#include "framework/audio/voiceovers/assets/Voiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverLocales.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio::Voiceovers::Assets {

namespace {

constexpr std::string_view kCatalogVoiceoverAssetLogTag = "CatalogVoiceover";

}  // namespace

bool CatalogVoiceover::IsValidKey(const char* key) {
    if (key == nullptr) throw Tamsel::ArgumentNullException("key");
    return IsValidKey(std::string_view(key));
}

bool CatalogVoiceover::IsValidKey(std::string_view key) {
    return !key.empty() && Engine::AssetCatalog::Catalogs::Exists(key);
}

bool CatalogVoiceover::TryGetAudioClipKey(const char* name, const std::vector<Localization::Locale>* locales,
                                          std::string& key) {
    if (name == nullptr) throw Tamsel::ArgumentNullException("name");
    if (locales == nullptr) throw Tamsel::ArgumentNullException("locales");
    return TryGetAudioClipKey(std::string_view(name), *locales, key);
}

// For "Hello" and the locales "pt-BR" and "pt" the order is "Audio/VO/pt-BR/Hello",
// "Audio/VO/pt/Hello", "Audio/VO/Hello". An empty list goes straight to the last form. The key
// argument is left untouched when false is returned.
bool CatalogVoiceover::TryGetAudioClipKey(std::string_view name, const std::vector<Localization::Locale>& locales,
                                          std::string& key) {
    for (const Localization::Locale& locale : locales) {
        std::string candidate = std::string(Voiceover::VO_FOLDER) + locale.ID + "/" + std::string(name);
        if (IsValidKey(candidate)) {
            key = std::move(candidate);
            return true;
        }
    }
    std::string plain = std::string(Voiceover::VO_FOLDER) + std::string(name);
    if (!IsValidKey(plain)) return false;
    key = std::move(plain);
    return true;
}

void CatalogVoiceover::ReleaseHandle() {
    // Makes a second call do nothing, so OnEnded followed by OnDisable gives the load back once.
    if (m_HandleKey.empty()) return;
    CatalogClipAccess::Release(m_HandleKey);
    m_HandleKey.clear();
    m_Clip.reset();
}

std::shared_ptr<Engine::AudioClip> CatalogVoiceover::GetAudioClip() {
    const std::optional<Localization::Locale> current = VoiceoverLocales::ActiveLocale();
    // Without a current locale nothing is loaded or released, not even the plain key; a clip
    // already held is still returned.
    if (current) {
        if ((!_locale || _locale->ID != current->ID) && !m_HandleKey.empty()) ReleaseHandle();
        _locale = current;
        if (m_HandleKey.empty()) {
            std::vector<Localization::Locale> locales;
            // The override replaces the fallback chain. One that cannot be parsed leaves the list
            // empty, so only the plain key is tried.
            if (!LocaleOverride.empty()) {
                if (auto parsed = Localization::Locale::Parse(std::string_view(LocaleOverride)))
                    locales.push_back(*parsed);
            } else {
                locales = VoiceoverLocales::FallbacksOf(*current);
            }
            std::string key;
            if (TryGetAudioClipKey(DefaultClipName(), locales, key)) {
                try {
                    m_Clip = CatalogClipAccess::LoadAsset(key);
                    // Stored only after LoadAsset returned. If it throws, no key is held and the
                    // next request tries again; a null result keeps the key, so the load is not
                    // repeated until the key is released.
                    m_HandleKey = key;
                    if (m_Clip == nullptr)
                        Debugging::Detamsel::LogErrorFormat(kCatalogVoiceoverAssetLogTag,
                                                            "The voice-over clip {0} failed to load.", key);
                } catch (const std::exception& error) {
                    Debugging::Detamsel::LogError(kCatalogVoiceoverAssetLogTag, error.what());
                    m_Clip.reset();
                }
            }
        }
    }
    if (m_Clip != nullptr && m_Clip->IsDestroyed()) m_Clip.reset();
    _playbackDuration = m_Clip != nullptr ? m_Clip->length() : 0.0f;
    return m_Clip;
}

float CatalogVoiceover::PlaybackDuration() {
    // The duration is set while the clip is fetched, so asking for it can trigger the blocking
    // load.
    GetAudioClip();
    return _playbackDuration;
}

void CatalogVoiceover::OnEnded() { ReleaseHandle(); }

void CatalogVoiceover::OnDisable() {
    ReleaseHandle();
    VoiceoverResource::OnDisable();
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
