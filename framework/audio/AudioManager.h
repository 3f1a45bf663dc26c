// The app-wide audio component, as far as the widgets and animation hooks use it.
// Stand-in: the music, the pooled sound effects, the looping sounds, the voice-over clips and the volumes.
// It plays what it is asked on two sources of its own (one for effects, one
// for interface sounds) and records every sound it starts, so a screen or a
// test can see what would have been heard. Clips named by path come from the
// built-in resources ("Audio/SFX/" + path, else the path itself); the
// locale's variant of a localised effect comes with the real manager.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Tamsel::Audio {

class AudioManager : public Patterns::Singleton::SingletonComponent<AudioManager> {
public:
    static constexpr std::string_view DefaultSFXPath = "Audio/SFX/";

    /// Which source a recorded sound went to.
    enum class eSoundChannel { SFX, UISFX };

    /// One sound the manager started.
    struct PlayedSound {
        eSoundChannel Channel = eSoundChannel::SFX;
        std::shared_ptr<Engine::AudioClip> Clip;  // what was played
        std::string Path;                         // the path it was asked by ("" for a clip)
        bool Localized = false;                   // asked for the locale's variant
        bool PlayOneShot = true;                  // interface sounds: overlapping (else as the source's clip)
        float Delay = 0.0f;                       // seconds it waited
        float Volume = 1.0f;                      // the volume it played at
    };

    /// The manager, created on first use (an object "AudioManager" kept
    /// across scene loads); null once it has been destroyed or the app quits.
    static AudioManager* Instance();

    /// Plays the clip once, now, at the sound-effect volume; nothing for no
    /// clip or while sound effects are paused.
    void PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip);
    /// Plays the effect found by path after `delay` seconds at `volume`;
    /// nothing while sound effects are paused or when no clip is found. A
    /// newer delayed effect replaces one still waiting.
    void PlaySFX(std::string_view path, bool localized, float delay, float volume);
    /// Plays the clip on the interface source, overlapping or as its clip; nothing for no clip.
    void PlayUISFX(const std::shared_ptr<Engine::AudioClip>& clip, bool playOneShot);
    /// Plays the effect found by path one-shot on the interface source.
    void PlayUISFX(std::string_view path);

    /// The sound-effect volume (0 to 1).
    float SFXVolume = 1.0f;
    /// While set, effect requests are dropped (not queued).
    bool IsPausedSFX = false;

    /// Every sound started so far, oldest first.
    const std::vector<PlayedSound>& PlayedSounds() const { return m_PlayedSounds; }
    void ClearPlayedSounds() { m_PlayedSounds.clear(); }

    /// The clip of "Audio/SFX/" + path, else of the path itself; null when neither exists.
    static std::shared_ptr<Engine::AudioClip> LoadSFXClip(std::string_view path);

    void Initialize() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Record(PlayedSound sound);
    void PlayOnEffectSource(const std::shared_ptr<Engine::AudioClip>& clip, float volume);

    Engine::Ref<Engine::AudioSource> _sfxAudioSource;    // effects, one-shot
    Engine::Ref<Engine::AudioSource> _uisfxAudioSource;  // interface sounds
    int m_DelayedCallId = 0;                             // the delayed effect waiting, 0 for none
    std::vector<PlayedSound> m_PlayedSounds;
};

}  // namespace Tamsel::Audio
