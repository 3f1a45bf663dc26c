// A sound emitter: plays its clip (and any number of overlapping one-shots)
// into the engine's software mixer, which renders every frame's samples on
// the audio clock (AudioSettings::dspTime). Volume, pitch, loop, mute and
// stereo pan act at once; a 3D part, weighted by the spatial blend, fades the
// sound with its distance to the listener (logarithmic, linear or a custom
// curve between the minimum and maximum distance) and pans it by direction.
// Output goes to the master mix or through a mixer group.
//
// Playback keeps time like a real mixer: time and timeSamples are the
// clip's play position; a paused source keeps its position, a stopped or
// finished one goes back to 0, a looping one wraps. Play starts at the
// current audio clock; PlayScheduled and the scheduled start and end land
// on their exact sample inside a frame's block, and a start in the past
// begins at once. A source counts as playing from Play (or a schedule) until
// it stops, is paused or ends. A NaN or infinite volume, pitch, time or
// clock time is refused with a logged error and changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioTypes.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {

class IAudioFilter;

class AudioSource final : public Behaviour {
public:
    static constexpr float kMaxPitch = 3.0f;

    AudioSource();
    ~AudioSource() override;

    // ---- settings -------------------------------------------------------------
    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    /// A different clip stops the source's own playback (one-shots go on).
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    float pitch() const { return m_Pitch; }
    /// Playback speed: 0..3 (there is no reverse playback); 2 plays twice as fast and an octave up.
    void setPitch(float pitch);
    bool loop() const { return m_Loop; }
    void setLoop(bool loop) { m_Loop = loop; }
    bool mute() const { return m_Mute; }
    void setMute(bool mute) { m_Mute = mute; }
    float panStereo() const { return m_PanStereo; }
    /// -1 (left) to 1 (right).
    void setPanStereo(float pan);
    float spatialBlend() const { return m_SpatialBlend; }
    /// 0 (flat, 2D) to 1 (fully positional).
    void setSpatialBlend(float blend);
    AudioRolloffMode rolloffMode() const { return m_RolloffMode; }
    void setRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }
    float minDistance() const { return m_MinDistance; }
    /// 0 or more; the maximum distance follows when it would lie below.
    void setMinDistance(float distance);
    float maxDistance() const { return m_MaxDistance; }
    /// At least the minimum distance.
    void setMaxDistance(float distance);
    /// The custom rolloff: gain (0..1) over the distance divided by the maximum distance.
    const AnimationCurve& customRolloffCurve() const { return m_CustomRolloff; }
    void setCustomRolloffCurve(AnimationCurve curve) { m_CustomRolloff = std::move(curve); }
    int priority() const { return m_Priority; }
    /// 0 (most important) to 256; when more sources play than the mixer has
    /// real voices, the least important ones go silent (their time runs on).
    void setPriority(int priority);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_OutputGroup; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_OutputGroup = std::move(group); }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void setPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    bool ignoreListenerPause() const { return m_IgnoreListenerPause; }
    void setIgnoreListenerPause(bool ignore) { m_IgnoreListenerPause = ignore; }
    bool ignoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void setIgnoreListenerVolume(bool ignore) { m_IgnoreListenerVolume = ignore; }

    // ---- position ---------------------------------------------------------------
    /// Seconds into the clip (0 without a clip).
    float time() const;
    /// Clamped to the clip's length.
    void setTime(float seconds);
    /// Frames into the clip.
    int timeSamples() const;
    /// Clamped to the clip's frames.
    void setTimeSamples(int samples);

    // ---- playback ---------------------------------------------------------------
    /// Playing, scheduled to play, or sounding a one-shot, and not paused.
    bool isPlaying() const;
    /// Starts the clip now, from the current position (from 0 when it was
    /// already playing). A disabled source or one without a clip does nothing.
    void Play();
    /// Play after `delay` seconds of the audio clock.
    void PlayDelayed(float delay);
    /// Plays the clip as an extra voice at volume x `volumeScale`, over
    /// whatever plays; the position is untouched.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Starts the clip at a time of the audio clock (at once when it has passed).
    void PlayScheduled(double time);
    /// Moves the start of a scheduled (or just started) play to that clock time.
    void SetScheduledStartTime(double time);
    /// Stops playback when the audio clock reaches that time.
    void SetScheduledEndTime(double time);
    /// Holds everything at its position; the schedule keeps its clock times.
    void Pause();
    /// Goes on after Pause.
    void UnPause();
    /// Stops everything; the position goes back to 0 and schedules are dropped.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

    /// One sounding clip: the source's own or a one-shot (the mixer's working state).
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<AudioClip::Reader> reader;  // opened at the first frames it renders
        std::uint64_t position = 0;                 // clip frames, 32.32 fixed point
        float volumeScale = 1.0f;
    };

private:
    friend class AudioSystem;

    bool Refuse(const char* what, double value) const;
    void ResetMain();

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    float m_PanStereo = 0.0f;
    float m_SpatialBlend = 0.0f;
    AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    AnimationCurve m_CustomRolloff{Keyframe(0.0f, 1.0f, 0.0f, -1.0f), Keyframe(1.0f, 0.0f, -1.0f, 0.0f)};
    int m_Priority = 128;
    std::shared_ptr<AudioMixerGroup> m_OutputGroup;
    bool m_PlayOnAwake = true;
    bool m_IgnoreListenerPause = false;
    bool m_IgnoreListenerVolume = false;

    // Run-time state, kept by the mixer.
    Voice m_Main;                   // the clip's own playback
    std::vector<Voice> m_OneShots;  // overlapping one-shot voices
    bool m_Playing = false;         // the clip's own voice is started or scheduled
    bool m_Paused = false;          // held by Pause
    double m_StartTime = 0.0;       // audio clock seconds at which the own voice starts
    double m_EndTime = 0.0;         // audio clock seconds at which it stops (infinity: none)
    bool m_HasGains = false;        // m_GainLeft/Right hold the last block's gains
    float m_GainLeft = 0.0f;        // output gains at the end of the last block (ramped from there)
    float m_GainRight = 0.0f;
    std::vector<IAudioFilter*> m_FilterScratch;  // the filters found for the block being rendered
};

}  // namespace Engine
