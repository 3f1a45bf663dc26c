/*
 * Holds a source's settings and playback state; the frame step in AudioSystem reads that state and
 * does the rendering. Play calls only mark a voice as started at a clock time and list the source,
 * and the sound appears when the next block is mixed. Positions are clip frames in 32.32 fixed
 * point, shared between the setters here and the renderer. Starting a sound needs an enabled
 * source, and disabling it stops everything before it leaves the list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

namespace {
constexpr double kAudioSourceNoEnd = std::numeric_limits<double>::infinity();
}  // namespace

AudioSource::AudioSource() { m_EndTime = kAudioSourceNoEnd; }

// AudioSystem lists sources by raw pointer, so a source must leave the list before its memory
// goes.
AudioSource::~AudioSource() { AudioSystem::RemoveSource(this); }

// Returns true for NaN and the infinities, and callers then leave before changing anything.
// Clamping alone would not do, since std::clamp lets NaN through.
bool AudioSource::Refuse(const char* what, double value) const {
    if (std::isfinite(value)) return false;
    Debug::LogError(
        Tamsel::Format("AudioSource '{0}': {1} {2} is refused; the source is unchanged.", name(), what, value));
    return true;
}

// ---- settings -------------------------------------------------------------------------

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    m_Clip = std::move(clip);
    ResetMain();
}

void AudioSource::setVolume(float volume) {
    if (Refuse("a volume of", volume)) return;
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    if (Refuse("a pitch of", pitch)) return;
    m_Pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::setPanStereo(float pan) {
    if (Refuse("a stereo pan of", pan)) return;
    m_PanStereo = std::clamp(pan, -1.0f, 1.0f);
}

void AudioSource::setSpatialBlend(float blend) {
    if (Refuse("a spatial blend of", blend)) return;
    m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::setMinDistance(float distance) {
    if (Refuse("a minimum distance of", distance)) return;
    m_MinDistance = std::max(0.0f, distance);
    // A minimum of 600 set against a maximum of 500 raises the maximum to 600, which keeps the
    // pair ordered.
    m_MaxDistance = std::max(m_MaxDistance, m_MinDistance);
}

void AudioSource::setMaxDistance(float distance) {
    if (Refuse("a maximum distance of", distance)) return;
    m_MaxDistance = std::max(distance, m_MinDistance);
}

void AudioSource::setPriority(int priority) { m_Priority = std::clamp(priority, 0, 256); }

// ---- position -----------------------------------------------------------------------------

float AudioSource::time() const {
    if (!m_Clip || m_Clip->frequency() <= 0) return 0.0f;
    // Dividing by 2^32 turns the fixed-point position into frames: frame 24000 of a 48000 Hz clip
    // reads 0.5 seconds.
    return static_cast<float>(static_cast<double>(m_Main.position) / 4294967296.0 / m_Clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (Refuse("a time of", seconds)) return;
    if (!m_Clip) return;
    const double frames =
        std::clamp(static_cast<double>(seconds) * m_Clip->frequency(), 0.0, static_cast<double>(m_Clip->samples()));
    m_Main.position = static_cast<std::uint64_t>(std::llround(frames * 4294967296.0));
}

int AudioSource::timeSamples() const { return static_cast<int>(m_Main.position >> 32); }

void AudioSource::setTimeSamples(int samples) {
    if (!m_Clip) return;
    m_Main.position = static_cast<std::uint64_t>(std::clamp(samples, 0, m_Clip->samples())) << 32;
}

// ---- playback -------------------------------------------------------------------------------

bool AudioSource::isPlaying() const { return (m_Playing || !m_OneShots.empty()) && !m_Paused; }

void AudioSource::ResetMain() {
    m_Playing = false;
    m_Main.position = 0;
    m_Main.reader.reset();
    m_Main.clip.reset();
    m_EndTime = kAudioSourceNoEnd;
    // One-shots share the source's output gains, so these are forgotten only when none is left
    // sounding; otherwise the one-shots would lose the start of their ramp.
    if (m_OneShots.empty()) m_HasGains = false;
}

void AudioSource::PlayScheduled(double time) {
    if (Refuse("a scheduled time of", time)) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Tamsel::Format("AudioSource '{0}': a disabled audio source cannot play.", name()));
        return;
    }
    if (!m_Clip) return;
    // Only a source that is running starts over. A paused one goes on from where it was held, and
    // a stopped one from a position set beforehand with setTime.
    const bool restart = m_Playing && !m_Paused;
    if (restart) m_Main.position = 0;
    // The reader was opened on the previous clip and cannot serve another one.
    if (m_Main.clip != m_Clip) m_Main.reader.reset();
    m_Main.clip = m_Clip;
    m_Playing = true;
    m_Paused = false;
    m_StartTime = time;
    m_EndTime = kAudioSourceNoEnd;
    // A position at the clip's end, which setTime allows, would finish without a sound, so it
    // starts from 0.
    if (m_Main.position >= static_cast<std::uint64_t>(m_Clip->samples()) << 32) m_Main.position = 0;
    AudioSystem::AddSource(this);
}

void AudioSource::Play() { PlayScheduled(AudioSettings::dspTime()); }

void AudioSource::PlayDelayed(float delay) {
    if (Refuse("a delay of", delay)) return;
    PlayScheduled(AudioSettings::dspTime() + std::max(0.0f, delay));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (Refuse("a one-shot volume of", volumeScale)) return;
    if (!clip) {
        Debug::LogWarning(Tamsel::Format("AudioSource '{0}': PlayOneShot was called without a clip.", name()));
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Tamsel::Format("AudioSource '{0}': a disabled audio source cannot play.", name()));
        return;
    }
    Voice voice;
    voice.clip = std::move(clip);
    voice.volumeScale = std::max(0.0f, volumeScale);
    m_OneShots.push_back(std::move(voice));
    AudioSystem::AddSource(this);
}

void AudioSource::SetScheduledStartTime(double time) {
    if (Refuse("a scheduled start of", time)) return;
    if (!m_Playing) return;
    // Only a start still to come (or one in this very frame's block) moves.
    if (AudioSystem::SampleOf(m_StartTime) >= AudioSystem::BlockStartSample()) m_StartTime = time;
}

void AudioSource::SetScheduledEndTime(double time) {
    if (Refuse("a scheduled end of", time)) return;
    if (!m_Playing) return;
    m_EndTime = time;
}

// Pausing an idle source leaves the flag off; otherwise a later one-shot, which does not clear it,
// would stay held.
void AudioSource::Pause() { m_Paused = m_Playing || !m_OneShots.empty(); }

void AudioSource::UnPause() { m_Paused = false; }

void AudioSource::Stop() {
    ResetMain();
    m_Paused = false;
    m_OneShots.clear();
    m_HasGains = false;
}

void AudioSource::OnEnable() {
    AudioSystem::AddSource(this);
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::RemoveSource(this);
}

}  // namespace Engine
