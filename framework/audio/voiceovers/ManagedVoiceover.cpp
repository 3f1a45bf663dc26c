/*
 * Wraps a private copy of a resource and drives an audio source with it. Play puts the clip on the
 * source and schedules its start, and ScheduleEnd works out the stop time from the clip's length
 * and the source's position. Pause and Resume have to move that stop time, because it is fixed on
 * the audio clock and not on the clip. The source is set from outside and may be absent, so each
 * use checks it first.
 */
#include "framework/audio/voiceovers/ManagedVoiceover.h"

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Instantiate.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

namespace Tamsel::Audio::Voiceovers {

ManagedVoiceover::ManagedVoiceover(const std::shared_ptr<VoiceoverResource>& resource, std::string localeOverride) {
    if (resource == nullptr) return;
    // Working on a copy lets the locale override differ per request without changing the caller's
    // resource.
    m_Resource = Engine::Instantiate(*resource);
    if (m_Resource == nullptr) return;
    m_Resource->SetName(resource->Name());
    m_Resource->LocaleOverride = std::move(localeOverride);
}

ManagedVoiceover::~ManagedVoiceover() = default;

Engine::AudioSource* ManagedVoiceover::AudioSource() const { return m_AudioSource.get(); }
void ManagedVoiceover::SetAudioSource(Engine::AudioSource* source) { m_AudioSource = source; }

float ManagedVoiceover::DelayDuration() const { return m_Resource ? m_Resource->DelayDuration() : 0.0f; }
float ManagedVoiceover::DisableDuration() const { return m_Resource ? m_Resource->DisableDuration() : 0.0f; }
float ManagedVoiceover::PlaybackDuration() const { return m_Resource ? m_Resource->PlaybackDuration() : 0.0f; }
float ManagedVoiceover::PostPlaybackDelayDuration() const {
    return m_Resource ? m_Resource->PostPlaybackDelayDuration() : 0.0f;
}
bool ManagedVoiceover::IsForced() const { return m_Resource && m_Resource->IsForced(); }

bool ManagedVoiceover::IsPlaying() const {
    const Engine::AudioSource* source = m_AudioSource.get();
    return source != nullptr && source->isPlaying();
}

bool ManagedVoiceover::Equals(const ManagedVoiceover& other) const {
    return this == &other || VoiceoverResource::AreEqual(m_Resource.get(), other.m_Resource.get());
}

bool ManagedVoiceover::Matches(const VoiceoverResource* resource) const {
    return m_Resource != nullptr && resource != nullptr && m_Resource->Equals(*resource);
}

// A request without a copy hashes to 391; a resource hash of 2 gives 2 * 17 + 391 = 425.
std::size_t ManagedVoiceover::HashCode() const { return (m_Resource ? m_Resource->HashCode() : 0u) * 17u + 391u; }

void ManagedVoiceover::Play() {
    Engine::AudioSource* source = m_AudioSource.get();
    if (source == nullptr || m_Resource == nullptr) return;
    const std::shared_ptr<Engine::AudioClip> clip = m_Resource->AudioClip();
    if (clip == nullptr) return;
    source->setClip(clip);
    // Without an audio manager the volume stays 1. With voice-over switched off the clip still
    // plays, at volume 0, so its timing and its end are kept.
    float volume = 1.0f;
    if (!AudioManager::IsInstanceNull())
        if (const AudioManager* audio = AudioManager::Instance()) volume = audio->IsVOEnabled ? 1.0f : 0.0f;
    source->setVolume(volume);
    // One sample period ahead is about 0.00002 seconds at 48000 Hz, which puts the start just
    // after the current clock time.
    source->PlayScheduled(Engine::AudioSettings::dspTime() + 1.0 / Engine::AudioSettings::outputSampleRate());
    ScheduleEnd();
}

void ManagedVoiceover::ScheduleEnd() {
    Engine::AudioSource* source = m_AudioSource.get();
    if (source == nullptr || source->clip() == nullptr) return;
    const Engine::AudioClip& clip = *source->clip();
    // The cast to double keeps fractions of a second, and a frequency of 0 yields length 0 in
    // place of a division by zero.
    const double length = clip.frequency() > 0 ? static_cast<double>(clip.samples()) / clip.frequency() : 0.0;
    // Subtracting the position lets Play and Resume share this method: 96000 samples at 48000 Hz
    // last 2 seconds, so a source at 0.5 ends 1.5 seconds from now.
    source->SetScheduledEndTime(Engine::AudioSettings::dspTime() + length - source->time());
}

void ManagedVoiceover::Stop() {
    if (Engine::AudioSource* source = m_AudioSource.get()) source->Stop();
}

void ManagedVoiceover::Pause() {
    if (Engine::AudioSource* source = m_AudioSource.get()) {
        source->Pause();
        // The audio clock runs on during a pause, so the old end time could pass and stop the
        // source before it is resumed.
        source->SetScheduledEndTime(std::numeric_limits<double>::max());
    }
    OnPause.Invoke(m_Resource.get());
}

void ManagedVoiceover::Resume() {
    if (Engine::AudioSource* source = m_AudioSource.get()) {
        source->UnPause();
        // Replaces the far-off end set by Pause with one based on what is left of the clip.
        ScheduleEnd();
    }
    OnResume.Invoke(m_Resource.get());
}

void ManagedVoiceover::Reset() {
    DelayTime = 0.0f;
    DisableTime = 0.0f;
    PlaybackTime = 0.0f;
}

void ManagedVoiceover::Destroy() {
    // From here on the durations read 0 and Play returns early.
    m_Resource.reset();
    ClearCallbacks();
}

void ManagedVoiceover::ClearCallbacks() {
    OnStart.Clear();
    OnEnd.Clear();
    OnPause.Clear();
    OnResume.Clear();
    OnInterrupt.Clear();
}

}  // namespace Tamsel::Audio::Voiceovers
