// The game's own audio component over the app-wide audio manager: positional
// (3D) one-shot sounds from a pool of source handlers, looped 3D sounds of
// begin, loop and end parts from a pool of looping handlers (each pool made
// five at a time from its template and capped at fifty, never stealing a
// busy handler), the vehicle sound swap, and the mute and pause switches of
// the audio manager followed every frame. Its second half is the game's
// music: race music from a table with the final-lap switch, intro-then-loop
// music whose seam is scheduled on the audio clock, timed sound triggers,
// cooldowns and small helpers over the tagged looping sounds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/LoopingSFX.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/core/utilities/Timer.h"
#include "game/audio/AudioSourceData.h"
#include "game/audio/AudioSourceHandler.h"
#include "game/audio/LoopingSFX3DHandler.h"

namespace Engine {
class AudioClip;
class Transform;
}  // namespace Engine

namespace Tamsel::Types::Routines {
class StoppableRoutine;
}

namespace Tamsel::Racing {

class RXAudioManager : public Patterns::Singleton::SingletonComponent<RXAudioManager> {
public:
    static constexpr float MAX_VEHICLE_SFX_3D_DISTANCE = 20.0f;
    static constexpr float DEFAULT_DUCKING_VOLUME = 0.0f;
    static constexpr int DEFAULT_AUDIO_SOURCE_POOL_SIZE = 5;
    static constexpr int DEFAULT_AUDIO_SOURCE_POOL_MAX_SIZE = 50;
    static constexpr std::string_view AUDIO_SOURCE_PREFAB_PATH = "Audio/Prefabs/3DAudioManager/3DAudioSource";
    static constexpr std::string_view LOOPING_SFX_SOURCE_PREFAB_PATH =
        "Audio/Prefabs/3DAudioManager/Looping3DSFXHandler";
    static constexpr float Sfx3DSourceLowEndCutoff = 2000.0f;  // Hz
    /// The mixer group the looping sounds of the game are routed through by default.
    static constexpr std::string_view DEFAULT_SFX_CHANNEL = "SFXDefault";
    static constexpr std::string_view AUDIO_MIXER_PATH = "Audio/Mixers/AudioMixer";
    static constexpr float LAST_LAP_MUSIC_DELAY = 1.7f;  // seconds of unpaused game time

    using eSfxType = Racing::eSfxType;
    using AudioSourceData = Racing::AudioSourceData;

    /// One registered looping 3D sound.
    class LoopingSFX3D {
    public:
        LoopingSFX3D(std::unique_ptr<Tamsel::Audio::LoopingSFX> loopingSFX, LoopingSFX3DHandler* looping3DSFXHandler,
                     Engine::GameObject* sfxId);

        std::unique_ptr<Tamsel::Audio::LoopingSFX> m_LoopingSFX;  // the handler's parts, tag = the sound's name
        Engine::Ref<LoopingSFX3DHandler> m_LoopingSFX3DHandler;
        Engine::Ref<Engine::GameObject> m_SfxId;  // owner
        bool m_HasOwner = false;                  // an owner was given (its loss removes the sound)
        bool m_IsMuteOverriden = false;           // muted by SetMuteLoopingSFX; a general unmute leaves it
        bool m_IsStopped = false;

        bool IsStopped() const { return m_IsStopped; }
        bool IsMuted() const;
        void Mute(bool muteOverride);
        void TryRestoreVolume(bool force);
        bool IsPlayingOrPaused() const;
        bool IsPlayingEndAudioSource() const;
        void Stop();
    };

    /// The argument of CrossFadeVehicleSFX.
    struct sVehicleSFXData {
        std::string BeginSFX, LoopSFX, EndSFX;    // clip names
        std::string SFXTag;                       // tag of the new sound
        std::string PreviousSFXTag;               // tag of the sound to replace
        Engine::GameObject* SFXObject = nullptr;  // owner; none for a 2D sound
        float FadeInTime = 0.0f;
        float FadeOutTime = 0.0f;
    };

    /// One entry of the race music table.
    struct RacingMusicData {
        RacingMusicData(std::string normalClip, std::string fastClip, float speedMultiplier)
            : m_NormalSpeedClipName(std::move(normalClip)),
              m_FastSpeedClipName(std::move(fastClip)),
              m_SpeedMultiplier(speedMultiplier) {}
        std::string m_NormalSpeedClipName;
        std::string m_FastSpeedClipName;
        float m_SpeedMultiplier;  // carried, not read here
    };
    static const std::vector<RacingMusicData>& RACING_MUSIC_DATAS();

    /// A sound fired at a time of the caller's animation clock.
    struct sSFXTrigger {
        std::string SFXName;
        float TriggerTime = 0.0f;
        int CharacterName = 0;  // the cast character it is for; 0 (NONE) is any
        bool WithMusicDucking = false;
        bool IsRepeatableEachAnimationLoop = false;
        bool HasTriggered() const { return m_HasTriggered; }
        void SetHasTriggered(bool value) { m_HasTriggered = value; }

    private:
        bool m_HasTriggered = false;
    };

    /// One tagged 2D looping sound of the audio manager, by its three paths.
    class LoopingSFXHelper {
    public:
        LoopingSFXHelper(std::string startSFX, std::string loopingSFX, std::string endSFX, std::string tagName)
            : m_StartSFXName(std::move(startSFX)),
              m_LoopingSFXName(std::move(loopingSFX)),
              m_EndSFXName(std::move(endSFX)),
              m_TagName(std::move(tagName)) {}
        void PlayLoopingSFX(bool stopExisting);
        void StopLoopingSFX();

        std::string m_StartSFXName, m_LoopingSFXName, m_EndSFXName, m_TagName;
    };

    void Initialize() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- one-shot 3D sounds --------------------------------------------------------------
    AudioSourceHandler* Play3DSFXAtPosition(Engine::GameObject* sfxId, eSfxType sfxType, Engine::Vector3 sourcePosition,
                                            std::string_view audioName,
                                            const std::optional<AudioSourceData>& audioSourceData, float delay = 0.0f);
    AudioSourceHandler* Play3DSFXAtPosition(Engine::GameObject* sfxId, eSfxType sfxType, Engine::Vector3 sourcePosition,
                                            const std::shared_ptr<Engine::AudioClip>& audioClip,
                                            const std::optional<AudioSourceData>& audioSourceData, float delay);
    AudioSourceHandler* Play3DSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                Engine::Transform* parentTransform, std::string_view audioName,
                                                const std::optional<AudioSourceData>& audioSourceData);
    AudioSourceHandler* TryPlay3DSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                   Engine::Transform* parentTransform, std::string_view audioName,
                                                   const std::optional<AudioSourceData>& audioSourceData);
    AudioSourceHandler* PlayRandom3DSFXUnderTransform(const std::vector<std::string>& clipNames,
                                                      Engine::GameObject* sfxId, eSfxType sfxType,
                                                      Engine::Transform* parentTransform,
                                                      const std::optional<AudioSourceData>& audioSourceData);
    AudioSourceHandler* TryPlayRandom3DSFXUnderTransform(const std::vector<std::string>& clipNames,
                                                         Engine::GameObject* sfxId, eSfxType sfxType,
                                                         Engine::Transform* parentTransform,
                                                         const std::optional<AudioSourceData>& audioSourceData);
    void Stop3DSFX(std::string_view audioName, Engine::GameObject* sfxId);
    void SetPauseSingleAudioSourceSFX(std::string_view audioName, Engine::GameObject* sfxId, bool isPaused);
    void SetMuteSingleAudioSourceSFX(std::string_view audioName, Engine::GameObject* sfxId, bool isMuted);
    bool Is3DSFXPlaying(std::string_view audioName, Engine::GameObject* sfxId) const;

    // ---- looping 3D sounds ----------------------------------------------------------------
    LoopingSFX3DHandler* Play3DLoopingSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                        Engine::Transform* parentTransform,
                                                        std::string_view beginClipName, std::string_view loopClipName,
                                                        std::string_view EndClipName, std::string_view loopingSFXName,
                                                        const std::optional<AudioSourceData>& audioSourceData);
    LoopingSFX3DHandler* Play3DLoopingSFXAtPosition(Engine::GameObject* sfxId, eSfxType sfxType,
                                                    Engine::Vector3 sourcePosition, std::string_view beginClipName,
                                                    std::string_view loopClipName, std::string_view EndClipName,
                                                    std::string_view loopingSFXName,
                                                    const std::optional<AudioSourceData>& audioSourceData);
    LoopingSFX3DHandler* TryPlay3DLoopingSFXUnderTransform(Engine::GameObject* sfxId, eSfxType sfxType,
                                                           Engine::Transform* parentTransform,
                                                           std::string_view beginClipName,
                                                           std::string_view loopClipName, std::string_view EndClipName,
                                                           std::string_view loopingSFXName,
                                                           const std::optional<AudioSourceData>& audioSourceData);
    void StopLooping3DSFX(std::string_view loopSFXName, Engine::GameObject* sfxId);
    void StopAllLooping3DSFXUnderTransform(Engine::Transform* parentTransform);
    void SetPauseLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, bool isPaused);
    void SetMuteLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, bool isMuted);
    void SetVolumeLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, float volume);
    void SetPitchLoopingSFX(std::string_view loopSFXName, Engine::GameObject* sfxId, float pitch);
    bool IsLooping3DSFXPlaying(std::string_view loopSFXName, Engine::GameObject* sfxId);
    /// Every registered handler gets the low cutoff; the argument is not used.
    void SetLooping3DSFXLowPassFilter(float value);
    void ResetLooping3DSFXLowPassFilter();

    // ---- other --------------------------------------------------------------------------------
    void CrossFadeVehicleSFX(const sVehicleSFXData& vehicleSfxData);
    void ClearFadeoutLoopingTag(std::string_view /*tag*/) {}
    static bool CanPlay3DSFX();
    static bool CanPlay3DMusic();
    static bool CanPlaySFXType(eSfxType sfxType);

    // ---- music, triggers, cooldowns ----------------------------------------------------------
    static std::shared_ptr<Engine::AudioClip> GetMusicClip(std::string_view path);
    static std::shared_ptr<Engine::AudioClip> GetSFXClip(std::string_view path);
    void PlayRaceMusic();
    void PlayLumadashRaceMusic();
    void PlayMTMusic();
    void PlayFinalLapMusic();
    /// Intro then loop under a tag (`crossfade` has no effect).
    void PlayMusicLoop(std::string_view tag, std::string_view intro, std::string_view loop, bool crossfade);
    void StopMusicLoop(std::string_view tag, bool stopMusic);
    void StopAllMusicLoops(bool stopMusic);
    bool HasMusicLoop(std::string_view tag) const { return m_MusicRoutines.contains(tag); }
    static bool TryGetCurrentMusicTimeSamples(std::string& currentMusicName, int& timeSamples);
    static void TriggerTimedSFXs(std::vector<sSFXTrigger>* timedTriggers, float currentTime, int currentCharacter,
                                 int loopCount, float volume);
    static void TriggerTimedSFX(sSFXTrigger& trigger, float currentTime, int currentCharacter, int loopCount,
                                float volume);
    static void ResetTimedTriggers(std::vector<sSFXTrigger>* timedTriggers, bool resetCalledByAnimationLoop);
    void PlaySFXWithMusicDucking(std::string_view clipName, float duckedVolume, float volumeChangePerSecond,
                                 float sfxVolume);
    void PlaySFXAtVolumeWithMusicDucking(const std::shared_ptr<Engine::AudioClip>& clip, float sfxVolume,
                                         float duckedVolume, float volumeChangePerSecond);
    void PlaySFXWithCooldown(std::string_view sfx, std::string_view cooldownTag, float coolDown, float volume);
    /// Scene time: true (and `lastTimePlayed` moved to now) once more than `cooldownTime` has passed.
    static bool CanPlaySFXWithCooldown(float& lastTimePlayed, float cooldownTime);
    /// Seconds of game time since the current scene was loaded (since start-up before any load was seen).
    static float TimeSinceSceneLoaded();
    void StopSFX(std::string_view sfxName);
    bool IsSFXPlaying(std::string_view audioClipName) const;
    void ChangeLoopingSFXVolume(std::string_view tag, float volume);
    /// Routes each part of a tagged looping sound through the named group of the audio mixer.
    void SetLoopingSFXChannel(std::string_view tag, std::string_view channel);
    static bool IsLoopingSFXPlaying(const Tamsel::Audio::LoopingSFX* loopingSFX);
    static bool IsLoopingSFXPaused(const Tamsel::Audio::LoopingSFX* loopingSFX);

    // ---- state, for the game's players and tests --------------------------------------------
    const std::vector<Engine::Ref<AudioSourceHandler>>& AudioSourcePool() const { return m_AudioSourcePool; }
    const std::vector<Engine::Ref<LoopingSFX3DHandler>>& LoopingSFX3DHandlerPool() const {
        return m_LoopingSFX3DHandlerPool;
    }
    const std::vector<std::unique_ptr<LoopingSFX3D>>& LoopingSFX3Ds() const { return m_LoopingSFX3Ds; }
    const RacingMusicData* CurrentRacingMusicData() const { return m_CurrentRacingMusicData; }
    const Tamsel::Utilities::Timer& RaceModeLastLapMusicTimer() const { return m_RaceModeLastLapMusicTimer; }

private:
    AudioSourceHandler* MakeAudioSourceHandler();
    LoopingSFX3DHandler* MakeLoopingSFX3DHandler();
    AudioSourceHandler* GetFreeAudioSource(eSfxType sfxType);
    LoopingSFX3DHandler* GetFreeLoopingSFX3DHandler();
    void CleanLoopingSFX3Ds();
    bool ValidateLoopingSFX3D(const LoopingSFX3D& entry, std::string_view name, const Engine::GameObject* sfxId) const;
    bool ValidateAudioSourceHandler(const AudioSourceHandler* handler, std::string_view name,
                                    const Engine::GameObject* sfxId) const;
    AudioSourceHandler* PlayOneShot(Engine::GameObject* sfxId, eSfxType sfxType, const Engine::Vector3* position,
                                    Engine::Transform* parent, const std::shared_ptr<Engine::AudioClip>& clip,
                                    const std::optional<AudioSourceData>& audioSourceData, float delay);
    LoopingSFX3DHandler* PlayLooping(Engine::GameObject* sfxId, eSfxType sfxType, const Engine::Vector3* position,
                                     Engine::Transform* parent, std::string_view beginClipName,
                                     std::string_view loopClipName, std::string_view endClipName,
                                     std::string_view loopingSFXName,
                                     const std::optional<AudioSourceData>& audioSourceData);
    void FollowAudioManagerSwitches();
    void RebuildPools();
    void HandleAudioManagerPostAwake();
    void HandleAudioManagerPostDestroy();
    void SubscribeToAudioManager();
    void OnLastLapMusicTimerDone();
    Engine::Routine MusicLoopRoutine(std::string tag, std::string intro, std::string loop);

    std::vector<Engine::Ref<AudioSourceHandler>> m_AudioSourcePool;           // one-shot handlers
    std::vector<Engine::Ref<LoopingSFX3DHandler>> m_LoopingSFX3DHandlerPool;  // looping handlers
    std::vector<std::unique_ptr<LoopingSFX3D>> m_LoopingSFX3Ds;               // the registered looping sounds
    bool m_3dSFXMuted = false;                                                // switches last applied to 3D sounds
    bool m_3dMusicMuted = false;
    bool m_3dSingleSourceSFXPaused = false;
    bool m_3dLoopingSFXPaused = false;
    std::map<std::string, std::shared_ptr<Types::Routines::StoppableRoutine>, std::less<>> m_MusicRoutines;
    Tamsel::Utilities::Timer m_RaceModeLastLapMusicTimer{LAST_LAP_MUSIC_DELAY};
    const RacingMusicData* m_CurrentRacingMusicData = nullptr;  // the race music of the final lap
    std::map<std::string, float, std::less<>> _audioCooldowns;  // last real time each tag played
    Engine::Ref<Tamsel::Audio::AudioManager> m_SubscribedAudioManager;
};

}  // namespace Tamsel::Racing
