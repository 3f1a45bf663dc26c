// One request to play a voice-over resource: the voice-over manager's own
// copy of the resource (its settings, clips, name and the caller's locale
// override), the audio source it plays on, the callbacks of the caller, and
// the times the manager counts up on the audio clock. Playback is scheduled
// on that clock: a start one sample period ahead and an end at the clip's
// length. Every callback receives the copy.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class AudioSource;
}

namespace Tamsel::Audio::Voiceovers {

namespace Assets {
class VoiceoverResource;
}

class ManagedVoiceover {
public:
    using VoiceoverResource = Assets::VoiceoverResource;
    using Callback = Tamsel::Event<VoiceoverResource*>;

    /// Makes the copy of `resource` (none for none) with the locale override.
    ManagedVoiceover(const std::shared_ptr<VoiceoverResource>& resource, std::string localeOverride);
    ~ManagedVoiceover();
    ManagedVoiceover(const ManagedVoiceover&) = delete;
    ManagedVoiceover& operator=(const ManagedVoiceover&) = delete;

    Callback OnEnd;
    Callback OnInterrupt;
    Callback OnPause;
    Callback OnResume;
    Callback OnStart;
    Callback OnIgnore;

    /// The manager's copy; null once destroyed.
    const std::shared_ptr<VoiceoverResource>& Resource() const { return m_Resource; }
    Engine::AudioSource* AudioSource() const;
    void SetAudioSource(Engine::AudioSource* source);

    float DelayTime = 0.0f;     // seconds waited before processing
    float DisableTime = 0.0f;   // seconds since it was disabled
    float PlaybackTime = 0.0f;  // seconds played

    // Read from the copy (0 or false without one).
    float DelayDuration() const;
    float DisableDuration() const;
    float PlaybackDuration() const;
    float PostPlaybackDelayDuration() const;
    bool IsForced() const;
    /// The audio source exists and plays.
    bool IsPlaying() const;

    /// Equal copies (value equality of the resources).
    bool Equals(const ManagedVoiceover& other) const;
    /// Whether the copy equals `resource`.
    bool Matches(const VoiceoverResource* resource) const;
    std::size_t HashCode() const;

    /// Puts the copy's clip on the source and schedules its start and end.
    void Play();
    void Stop();
    /// Holds the source; its scheduled end moves out of reach; OnPause.
    void Pause();
    /// Goes on and schedules the end again from now; OnResume.
    void Resume();
    /// The three times back to 0.
    void Reset();
    /// Drops the copy and clears the callbacks of start, end, pause, resume and interrupt.
    void Destroy();
    void ClearCallbacks();

private:
    void ScheduleEnd();

    std::shared_ptr<VoiceoverResource> m_Resource;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
};

}  // namespace Tamsel::Audio::Voiceovers
