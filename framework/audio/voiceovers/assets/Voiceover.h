// A single spoken line whose clip is a built-in resource: the line's clip
// under "Audio/VO/<locale ID>/<clip name>" for the first locale of the
// current fallback chain that has one (or of the locale override), else the
// plain "Audio/VO/<clip name>". The localized search runs again only after
// the locale changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

namespace Tamsel::Audio::Voiceovers::Assets {

class Voiceover : public VoiceoverResource {
public:
    static constexpr std::string_view VO_FOLDER = "Audio/VO/";

    bool IsLocalized() const { return _isLocalized; }
    void SetIsLocalized(bool localized) { _isLocalized = localized; }
    const std::string& AudioClipName() const { return m_AudioClipName; }
    /// Sets the own clip and takes its name as the clip name.
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip);

    /// The clip found in a locale folder, and the locale ID it was found under.
    const std::shared_ptr<Engine::AudioClip>& LocalizedAudioClip() const { return m_LocalizedAudioClip; }
    const std::string& LocalizationKey() const { return m_LocalizationKey; }

    /// The clip of that name under the first locale folder that has one.
    std::shared_ptr<Engine::AudioClip> GetLocalizedAudioClip(std::string_view name);
    std::shared_ptr<Engine::AudioClip> GetLocalizedAudioClip(std::string_view name, std::string_view fallback,
                                                             bool setLocalizationKey);
    std::shared_ptr<Engine::AudioClip> GetLocalizedAudioClip(std::string_view name,
                                                             const std::vector<std::string>& fallbacks,
                                                             bool setLocalizationKey);
    /// The IDs of the current locale's fallback chain.
    static std::vector<std::string> GetFallbackLocaleIdentifiers();

    void OnEnded() override;
    void OnDisable() override;
    std::size_t HashCode() const override;

    static void DescribeFields(Engine::FieldTable<Voiceover>& f);

protected:
    std::shared_ptr<Engine::AudioClip> GetAudioClip() override;
    bool EqualsOwnSettings(const VoiceoverResource& other) const override;

private:
    std::shared_ptr<Engine::AudioClip> LookUpAudioClip();

    std::shared_ptr<Engine::AudioClip> m_LocalizedAudioClip;  // found in a locale folder
    std::string m_LocalizationKey;                            // the locale ID it was found under
    bool _isLocalized = true;
    std::shared_ptr<Engine::AudioClip> _audioClip;  // the own clip
    std::string m_AudioClipName;
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
