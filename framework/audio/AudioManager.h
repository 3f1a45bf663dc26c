// The app-wide audio component for every sound that is not placed in the 3D
// scene: two music sources that cross-fade into each other, a looping UI
// music source, the sound of videos, a narrator source, a UI sound-effect
// source, a voice-over clip source, a pool of up to ten sound-effect sources
// taken in turn, and tagged looping sounds made of begin, loop and end parts.
// It lives on the persistent object "AudioManager", reached through
// Instance (null once it was destroyed or the app quits). Clips named by
// path come from the built-in resources under "Audio/Music/", "Audio/SFX/"
// or "Audio/VO/" (each first under a folder per locale of the current
// fallback chain when asked), else from the path itself. Every effect and
// interface sound it starts is also recorded, so a screen or a test can see
// what would have been heard.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/audio/AudioFadeParams.h"
#include "framework/audio/CatalogAudioClip.h"
#include "framework/audio/LoopingSFX.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class AudioClip;
class AudioLowPassFilter;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Tamsel::Types::Routines {
class StoppableRoutine;
}

namespace Tamsel::Audio {

class AudioManager : public Patterns::Singleton::SingletonComponent<AudioManager> {
public:
    static constexpr std::string_view DefaultMusicPath = "Audio/Music/";
    static constexpr std::string_view DefaultSFXPath = "Audio/SFX/";
    static constexpr std::string_view DefaultVOPath = "Audio/VO/";
    static constexpr float BackgroundMusicVolume = 1.0f;
    static constexpr float CurrentUISFXVolume = 1.0f;
    static constexpr float DefaultFadeTime = 1.0f;
    static constexpr float UIMusicVolume = 1.0f;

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

    // ---- access and life cycle ----------------------------------------------------
    /// The manager, created on first use (an object "AudioManager" kept
    /// across scene loads); null once it has been destroyed or the app quits.
    static AudioManager* Instance();

    Tamsel::Event<bool> ApplicationFocusChanged;  // after each handled focus change
    Tamsel::Event<> PostAwake;                    // at the end of set-up
    Tamsel::Event<> PreDestroy;                   // at the start of destruction
    Tamsel::Event<> PostDestroy;                  // at the end of destruction
    /// Raised with the new state when music or sound effects are muted or unmuted.
    Tamsel::Event<bool>& OnMusicStatusChanged() { return _musicStatusChanged; }
    Tamsel::Event<bool>& OnSFXStatusChanged() { return _sfxStatusChanged; }
    /// Called each time the voice-over clip is stopped.
    std::function<void()> VOSFXComplete;

    /// Becomes the instance and makes the sources; a second manager stays inert.
    void Initialize() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;

    void PauseAll();
    void ResumeAll();
    void StopAllAudio();
    void PauseAllSFX(bool aIsPaused);

    // ---- music ----------------------------------------------------------------------
    /// Resumes the paused music (and the video sound); clears MusicPaused.
    void PlayMusic();
    void PlayMusic(std::string_view path, bool crossFade = true);
    void PlayMusic(std::string_view path, float volume);
    void PlayMusic(std::string_view path, bool crossFade, float volume);
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade = true);
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// The core play: switch at once or cross-fade to the clip.
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade, float volume, bool playOneShot,
                   int timeSamples);
    /// The clip at `time` seconds, without cross-fade, at BackgroundMusicVolume.
    void PlayMusicAtTime(std::string_view path, float time);
    /// Switches clips keeping the playback position.
    void PlayMusicInSync(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade);
    void StopMusic(bool fadeOut = true);
    void PauseMusic();
    void SetMusicAsLooping(bool loop);
    std::shared_ptr<Engine::AudioClip> FindMusic(std::string_view path) const;
    /// Fades the playing music source between two volumes (unless music is muted).
    void FadeMusicVolume(float initialVolume, float fadeVolume);
    /// Sets the playing music source's volume (unless music is muted); MusicVolume stays.
    void SetMusicVolume(float volume);
    void MuteMusic(bool mute);
    /// MusicAudioSource2 when it plays, else MusicAudioSource1.
    Engine::AudioSource* PlayingMusicAudioSource() const;
    std::shared_ptr<Engine::AudioClip> PlayingMusicClip() const;
    std::string PlayingMusicClipName() const;
    bool IsPlayingMusic() const;

    void PlayBackgroundMusic(std::string_view aMusicName);
    /// `aVolumeAdjustmentPercentage` is a number text; an unreadable one plays nothing (logged).
    void PlayBackgroundMusic(std::string_view aMusicName, std::string_view aVolumeAdjustmentPercentage);
    void PlayBackgroundMusic(std::string_view musicName, float aVolume, float aVolumeAdjustmentPercentage);
    void ResetBackgroundMusic(std::string_view musicName);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                std::string_view volumeMusicOnceStr, std::string_view volumeMusicLoopStr);
    void PlayTwoBackgroundMusicPercentAdjust(std::string_view aMusicPlayOnce, std::string_view aMusicPlayLoop,
                                             std::string_view aPercentVolumeMusicOnceStr,
                                             std::string_view aPercentVolumeMusicLoopStr);
    void PlayBackgroundMusicOnce(std::string_view musicPlayOnce);

    // ---- UI music and video sound ------------------------------------------------------
    void PlayUIMusic();
    void PlayUIMusic(std::string_view path, bool fadeIn = true);
    void PlayUIMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool fadeIn = true);
    void SetUIMusicVolume(float volume);
    void PauseUIMusic();
    void StopUIMusic(bool fadeOut = true);

    void PlayVideoSource(const std::shared_ptr<Engine::AudioClip>& clip, bool looping);
    void StopVideoSource();
    void PauseVideoSource();
    void ResumeVideoSource();

    // ---- volumes, fades, ducking, filters -----------------------------------------------
    float MusicVolume() const { return _musicVolume; }
    /// Accepted within 0..1 (else ignored); also the video sound's volume.
    /// (SetMusicVolume is the operation on the playing source.)
    void SetMusicVolumeSetting(float value);
    float SFXVolume() const { return _sfxVolume; }
    /// Accepted within 0..1, else ignored.
    void SetSFXVolume(float value);
    float VOSFXVolume() const { return _vosfxVolume; }
    /// Clamped to 0..1.
    void SetVOSFXVolume(float value);
    float FadeTime() const { return _fadeTime; }
    /// Accepted above 0, else ignored.
    void SetFadeTime(float value);
    void ResetFadeTime() { _fadeTime = DefaultFadeTime; }
    void ResetVolume();

    /// Lowers the music to `duckedVolume` for `duckingInterval` seconds, with
    /// ramps at `volumeChangePerSecond` (0: at once). A ducking that starts
    /// while one runs keeps the first one's volume to come back to.
    void DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond);
    void CancelMusicDuckingRoutine();
    void PlaySFXWithMusicDucking(const std::shared_ptr<Engine::AudioClip>& clip, float duckedVolume,
                                 float volumeChangePerSecond);
    bool IsDuckingActive() const { return _sDuckingActive; }
    const DuckMusicParams& DuckingParams() const { return _sDuckingParams; }
    void EnableMusicLowPassFilter(float cutoffFrequency, float lowpassResonanceQ);
    void DisableMusicLowPassFilter();
    void EnableUIMusicLowPassFilter(float cutoffFrequency, float lowpassResonanceQ);
    void DisableUIMusicLowPassFilter();

    /// False for no source; true when it plays or is paused part-way.
    static bool IsAudioSourcePlaying(const Engine::AudioSource* source);
    /// A number in any invariant form; nothing for text that is no number.
    static std::optional<float> ParseFloat(std::string_view text);

    // ---- sound effects ------------------------------------------------------------------
    /// Plays the clip on the pool now, or after `delay` seconds (one delayed
    /// effect waits at a time); nothing for no clip or while effects are paused.
    void PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip, float delay, float volume);
    void PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip, float delay);
    void PlaySFXAtVolume(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// Plays the effect found by path (the locale's variant first when `localized`).
    void PlaySFX(std::string_view path, bool localized, float delay, float volume);
    void PlayRandomSFX(const std::vector<std::shared_ptr<Engine::AudioClip>>& audioClips);
    void PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay);
    bool IsSFXPlaying(const std::shared_ptr<Engine::AudioClip>& clip) const;
    void StopSFX();
    void StopSFX(const std::shared_ptr<Engine::AudioClip>& clip);
    void PauseSFX();
    void ResumeSFX();
    /// Resumes the paused pool (as ResumeSFX).
    void PlaySFX() { ResumeSFX(); }
    void MuteSFX(bool mute);
    void PlayUISFX(std::string_view path);
    void PlayUISFX(const std::shared_ptr<Engine::AudioClip>& clip, bool playOneShot);
    void PauseUISFX();
    void ResumeUISFX();
    bool IsUISFXPlaying() const;
    void StopUISFX();
    std::shared_ptr<Engine::AudioClip> FindSFX(std::string_view path) const;
    Engine::AudioSource* GetCurrentSFXAudioSource() const;
    /// The clip of "Audio/SFX/" + path, else of the path itself; null when neither exists.
    static std::shared_ptr<Engine::AudioClip> LoadSFXClip(std::string_view path);
    /// The same, under a folder per locale of the fallback chain first when `isLocalized`.
    static std::shared_ptr<Engine::AudioClip> LoadSFXClip(std::string_view path, bool isLocalized);

    // ---- looping sounds -----------------------------------------------------------------
    void PlayLoopingSFX(std::string_view sfxTag, const std::shared_ptr<Engine::AudioClip>& beginClip,
                        const std::shared_ptr<Engine::AudioClip>& loopClip,
                        const std::shared_ptr<Engine::AudioClip>& endClip, float volume, bool fadeIn);
    void PlayLoopingSFX(std::string_view sfxTag, std::string_view path, float volume, bool fadeIn = true);
    void PlayLoopingSFX(std::string_view sfxTag, const std::shared_ptr<Engine::AudioClip>& loopClip, float volume,
                        bool fadeIn);
    void PlayLoopingSFX(std::string_view sfxTag, std::string_view beginPath, std::string_view loopPath,
                        std::string_view endPath, float volume, bool fadeIn);
    void StopLoopingSFX(std::string_view sfxTag, bool fadeOut);
    void RemoveLoopingSFX(std::string_view sfxTag);
    void PauseLoopingSFX(std::string_view sfxTag);
    void ResumeLoopingSFX(std::string_view sfxTag);
    void PauseAllLoopingSFX();
    void ResumeAllLoopingSFX();
    void PlayAllLoopingSFX() { ResumeAllLoopingSFX(); }
    /// Stops every looping sound and destroys its sources.
    void StopAllLoopingSFX();
    void RemoveAllLoopingSFX();
    bool IsLoopingSFXPlaying(std::string_view sfxName) const;
    /// The sound of a tag, or null.
    LoopingSFX* FindLoopingSFX(std::string_view sfxTag);
    /// The fade routines, not started.
    Engine::Routine SFXFadeIn(AudioFadeParams fadeParams) { return FadeIn(std::move(fadeParams)); }
    Engine::Routine SFXFadeOut(AudioFadeParams fadeParams) { return FadeOut(std::move(fadeParams)); }

    // ---- voice-over clips ---------------------------------------------------------------
    void PlayVOSFX(std::string_view path);
    void PlayVOSFX(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayVOSFX(const std::shared_ptr<Engine::AudioClip>& clip, float aPercentVolumeAdjustment);
    void PlayVOSFX(const std::shared_ptr<CatalogAudioClip>& clip);
    void StopVOSFX(bool fadeOut = false);
    void EnableVO(bool enable);
    void PauseVOSFX();
    void ResumeVOSFX();
    bool IsVOSFXPlaying() const;
    static std::shared_ptr<Engine::AudioClip> FindVO(std::string_view path, bool isLocalized);
    static std::shared_ptr<CatalogAudioClip> FindCatalogVO(std::string_view path, bool isLocalized);

    // ---- state --------------------------------------------------------------------------
    bool ShouldHandleFocusChange = true;  // focus changes pause and resume audio
    bool UseCatalogVO = false;            // voice-over clips come from the asset catalog
    bool MusicPaused = false;             // music is paused
    bool UseLocalizedVO = false;          // voice-over clips are looked up per locale first
    bool IsMusicMuted = false;
    bool IsSFXMuted = false;
    bool IsVOEnabled = true;  // voice-overs may play
    bool IsVOSFXPaused = false;
    bool IsPausedSFX = false;  // while set, effect requests are dropped (not queued)
    bool IsPausedLoopingSFX = false;
    int MaxSFXAudioSorce = 10;                                                    // size limit of the effect pool
    std::map<std::string, std::unique_ptr<LoopingSFX>, std::less<>> LoopingSFXs;  // the tagged looping sounds
    std::vector<Engine::Ref<Engine::AudioSource>> SFXAudioSourceList;             // the effect pool
    int CurrentSFXAudioSource = -1;                                               // pool index used last
    Engine::Ref<Engine::AudioSource> MusicAudioSource1;
    Engine::Ref<Engine::AudioSource> MusicAudioSource2;
    Engine::Ref<Engine::AudioSource> UIMusicAudioSource;
    Engine::Ref<Engine::AudioSource> VideoAudioSource;  // the sound of videos

    Engine::AudioSource* NarratorAudioSource() const { return _narratorAudioSource.get(); }
    Engine::AudioSource* UISFXAudioSource() const { return _uisfxAudioSource.get(); }
    Engine::AudioSource* VOSFXAudioSource() const { return _vosfxAudioSource.get(); }
    Engine::AudioLowPassFilter* MusicLowPassFilter1() const { return _musicLowPassFilter1.get(); }
    Engine::AudioLowPassFilter* MusicLowPassFilter2() const { return _musicLowPassFilter2.get(); }
    Engine::AudioLowPassFilter* UIMusicLowPassFilter() const { return _uiMusicLowPassFilter.get(); }
    bool IsPausedUISFX() const { return _isPausedUISFX; }
    /// The tags whose fade-out runs.
    const std::vector<std::string>& FadingSFXs() const { return _fadingSfXs; }
    /// Whether a tag has its fade or removal routine registered.
    bool HasLoopingSFXRoutine(std::string_view tag) const;

    /// Every sound started so far on the effect and interface sources, oldest first.
    const std::vector<PlayedSound>& PlayedSounds() const { return m_PlayedSounds; }
    void ClearPlayedSounds() { m_PlayedSounds.clear(); }

protected:
    void SetNarratorAudioSource(Engine::AudioSource* source) { _narratorAudioSource = source; }

private:
    enum class eFadeSlot { MusicFadeIn, UIMusicFadeIn, MusicFadeOut, UIMusicFadeOut };
    struct FadeSlot {
        Engine::Coroutine Routine;
        AudioFadeParams Params;
    };

    void SetUp();
    void TearDown();
    Engine::AudioSource* AddSource(Engine::GameObject* owner);
    std::pair<Engine::AudioSource*, Engine::AudioLowPassFilter*> AddMusicObject(const char* name, bool loop,
                                                                                float volume);
    // Fades and routines.
    void StartFade(eFadeSlot slot, bool fadeIn, const AudioFadeParams& params);
    FadeSlot& Slot(eFadeSlot slot) { return m_FadeSlots[static_cast<int>(slot)]; }
    float FadeDurationOf(const AudioFadeParams& params) const;
    Engine::Routine FadeIn(AudioFadeParams params);
    Engine::Routine FadeOut(AudioFadeParams params);
    Engine::Routine DuckMusicRoutine(DuckMusicParams params);
    Engine::Routine StopUIMusicFadeOutRoutine();
    Engine::Routine PlayTwoBackgroundMusicRoutine(std::string once, std::string loop, float onceVolume,
                                                  float loopVolume);
    Engine::Routine PlayBackgroundMusicOnceRoutine(std::string once);
    Engine::Routine PlaySFXWithDelay(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume,
                                     PlayedSound record);
    Engine::Routine RemoveLoopingSFXObject(std::string tag);
    Engine::Routine UpdateVOSFX();
    /// Starts a routine kept under a name, so that every routine of that name can be stopped.
    void StartNamedRoutine(std::string_view name, Engine::Routine routine);
    void StopNamedRoutines(std::string_view name);
    void StartTwoBackgroundMusic(std::string_view once, std::string_view loop, float onceVolume, float loopVolume);

    // Effects and looping sounds.
    void PlaySFXCore(const std::shared_ptr<Engine::AudioClip>& clip, float delay, float volume, PlayedSound record);
    void PlaySFXOnAudioSource(const std::shared_ptr<Engine::AudioClip>& sfx, float volume, PlayedSound record);
    void StartLoopingSFX(LoopingSFX& sound, bool fadeIn, float volume);
    void StartLoopingSFXRoutine(const std::string& tag, Engine::Routine routine);
    void StopLoopingSFXRoutine(std::string_view tag);
    void RemoveLoopingSFXRoutine(std::string_view tag);
    void StopAllLoopingSFXRoutines();
    void DestroyLoopingSFX(LoopingSFX& sound);
    void PlayVOClip(const std::shared_ptr<Engine::AudioClip>& clip, float volume);

    // Clip lookup.
    static std::shared_ptr<Engine::AudioClip> LoadClip(std::string_view path);
    static std::shared_ptr<Engine::AudioClip> FindClip(std::string_view path, std::string_view defaultPath);
    static std::shared_ptr<Engine::AudioClip> FindLocalizedClip(std::string_view path, std::string_view folder,
                                                                bool isLocalized);
    static std::vector<std::string> GetFallbackLocaleIdentifiers();
    static std::shared_ptr<Engine::AudioClip> LoadLocalizedResource(std::string_view pathFormat);
    static std::shared_ptr<CatalogAudioClip> LoadLocalizedCatalogVO(std::string_view pathFormat);

    void Record(PlayedSound sound) { m_PlayedSounds.push_back(std::move(sound)); }
    void LogPlay(std::string_view event, const Engine::AudioClip* clip) const;

    bool m_IsInert = false;  // a second manager: it does nothing
    Engine::Ref<Engine::AudioSource> _narratorAudioSource;
    Engine::Ref<Engine::AudioSource> _uisfxAudioSource;
    Engine::Ref<Engine::AudioSource> _vosfxAudioSource;
    Tamsel::Event<bool> _musicStatusChanged;
    Tamsel::Event<bool> _sfxStatusChanged;
    DuckMusicParams _sDuckingParams;  // the ducking now running
    bool _sDuckingActive = false;     // a ducking routine runs
    Engine::Ref<Engine::AudioLowPassFilter> _musicLowPassFilter1;
    Engine::Ref<Engine::AudioLowPassFilter> _musicLowPassFilter2;
    Engine::Ref<Engine::AudioLowPassFilter> _uiMusicLowPassFilter;
    float _fadeTime = DefaultFadeTime;  // seconds of every fade
    float _musicVolume = 1.0f;
    float _videoAudioVolume = 1.0f;
    float _customMusicVolume = 1.0f;  // the music's volume when it differs from _musicVolume
    float _sfxVolume = 1.0f;
    float _vosfxVolume = 1.0f;
    bool _isPlayingCustomMusicVolume = false;
    std::map<std::string, std::shared_ptr<Types::Routines::StoppableRoutine>, std::less<>> _loopingSFXRoutines;
    std::vector<std::string> _fadingSfXs;  // tags whose fade-out runs (empty for music)
    bool _isPausedUISFX = false;
    Engine::Ref<Engine::GameObject> _musicChild;  // "MusicSources"
    FadeSlot m_FadeSlots[4];
    bool _isHandlingApplicationPause = false;  // paused everything because the app lost focus
    std::shared_ptr<CatalogAudioClip> _catalogVOSFX;
    std::shared_ptr<Types::Routines::StoppableRoutine> _vosfxUpdate;
    std::map<std::string, std::vector<Engine::Coroutine>, std::less<>> m_NamedRoutines;
    std::vector<PlayedSound> m_PlayedSounds;
};

}  // namespace Tamsel::Audio
