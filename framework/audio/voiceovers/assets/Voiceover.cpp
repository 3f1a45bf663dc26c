/*
 * Looks for a clip in a fixed order: the line's own clip, then one from a locale folder, then the
 * plain one, which is kept as the own clip. The ID that produced the localized clip is remembered,
 * and the chain is not searched again while it still contains that ID. Exceptions from the search
 * are logged and do not reach the caller. Ending or disabling the line unloads the audio data of
 * the own clip only.
 */
#include "framework/audio/voiceovers/assets/Voiceover.h"

#include <algorithm>
#include <exception>

#include "engine/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/voiceovers/assets/VoiceoverLocales.h"

namespace Tamsel::Audio::Voiceovers::Assets {

namespace {

// The folder "es-419" and the name "Hello" give "Audio/VO/es-419/Hello"; an empty folder gives
// "Audio/VO/Hello". A destroyed clip counts as not found, so a search goes on to the next folder.
std::shared_ptr<Engine::AudioClip> VoiceoverClipAt(std::string_view folder, std::string_view name) {
    std::string path(Voiceover::VO_FOLDER);
    if (!folder.empty()) path.append(folder).append("/");
    path.append(name);
    std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::LoadAsset(path);
    if (clip != nullptr && clip->IsDestroyed()) return nullptr;
    return clip;
}

}  // namespace

void Voiceover::SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) {
    // Read before the move below empties the pointer. A null clip clears the own clip but keeps
    // the name, which later lookups then use.
    if (clip != nullptr) m_AudioClipName = clip->name();
    _audioClip = std::move(clip);
}

std::vector<std::string> Voiceover::GetFallbackLocaleIdentifiers() {
    return VoiceoverLocales::FallbackLocaleIdentifiers();
}

std::shared_ptr<Engine::AudioClip> Voiceover::GetLocalizedAudioClip(std::string_view name) {
    return GetLocalizedAudioClip(name, GetFallbackLocaleIdentifiers(), true);
}

std::shared_ptr<Engine::AudioClip> Voiceover::GetLocalizedAudioClip(std::string_view name, std::string_view fallback,
                                                                    bool setLocalizationKey) {
    return GetLocalizedAudioClip(name, std::vector<std::string>{std::string(fallback)}, setLocalizationKey);
}

std::shared_ptr<Engine::AudioClip> Voiceover::GetLocalizedAudioClip(std::string_view name,
                                                                    const std::vector<std::string>& fallbacks,
                                                                    bool setLocalizationKey) {
    if (!_isLocalized) return nullptr;
    for (const std::string& id : fallbacks) {
        if (id.empty()) continue;
        if (auto clip = VoiceoverClipAt(id, name)) {
            // Written only on a find, so a caller that wants no stale ID after a miss has to clear
            // it first.
            if (setLocalizationKey) m_LocalizationKey = id;
            return clip;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::AudioClip> Voiceover::LookUpAudioClip() {
    if (m_AudioClipName.empty()) m_AudioClipName = DefaultClipName();
    if (_audioClip != nullptr && !_audioClip->IsDestroyed()) {
        // OnEnded drops the audio data but keeps the clip, so a replay has to load the data again.
        if (_audioClip->loadState() == Engine::AudioDataLoadState::Unloaded) _audioClip->LoadAudioData();
        return _audioClip;
    }
    const std::vector<std::string> fallbacks = GetFallbackLocaleIdentifiers();
    // Searched again only when the locale it was found under left the chain.
    if (std::find(fallbacks.begin(), fallbacks.end(), m_LocalizationKey) == fallbacks.end()) {
        // Cleared first because a failed search leaves the key alone. The chain holds no empty
        // IDs, so an empty key never matches and the search is repeated on the next lookup that
        // gets this far.
        m_LocalizationKey.clear();
        m_LocalizedAudioClip = GetLocalizedAudioClip(m_AudioClipName, fallbacks, true);
    }
    // An override clip wins over the one from the chain, and a miss leaves that one in place.
    // Passing false keeps m_LocalizationKey tied to the chain, which the check above depends on.
    if (!LocaleOverride.empty())
        if (auto clip = GetLocalizedAudioClip(m_AudioClipName, LocaleOverride, false)) m_LocalizedAudioClip = clip;
    if (m_LocalizedAudioClip != nullptr) return m_LocalizedAudioClip;
    // Once stored as the own clip, this result is returned at the top of later calls, ahead of any
    // locale search, until it is destroyed or replaced.
    _audioClip = VoiceoverClipAt({}, m_AudioClipName);
    return _audioClip;
}

std::shared_ptr<Engine::AudioClip> Voiceover::GetAudioClip() {
    try {
        return LookUpAudioClip();
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Exception encountered: " + std::string(error.what()) + ".\nStack Trace:\n");
        // After a failure the own clip is the fallback, which may be null.
        return _audioClip;
    }
}

void Voiceover::OnEnded() {
    if (_audioClip != nullptr && !_audioClip->IsDestroyed()) _audioClip->UnloadAudioData();
}

void Voiceover::OnDisable() {
    OnEnded();
    VoiceoverResource::OnDisable();
}

std::size_t Voiceover::HashCode() const { return Combine(VoiceoverResource::HashCode(), _isLocalized ? 1u : 0u); }

bool Voiceover::EqualsOwnSettings(const VoiceoverResource& other) const {
    // The same flag feeds HashCode, so the two must change together to keep equal lines on equal
    // hashes.
    return _isLocalized == static_cast<const Voiceover&>(other)._isLocalized;
}

void Voiceover::DescribeFields(Engine::FieldTable<Voiceover>& f) {
    f.Field("_isLocalized", &Voiceover::_isLocalized);
    f.Field("_audioClip", &Voiceover::_audioClip);
    f.Field("AudioClipName", &Voiceover::m_AudioClipName);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
