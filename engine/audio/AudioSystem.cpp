/*
 * Keeps the audio clock and mixes one stereo block per frame from the listed sources. The frame
 * step works out which samples the frame covers, advances the watched mixers, then renders each
 * audible source into a scratch buffer, filters it, scales it and adds it to the master block.
 * Clock, registries, listener settings and buffers live in one static state. It holds sources and
 * listeners by raw pointer, so they must be removed before they are destroyed. Each block normally
 * starts where the last one ended, which lets scheduled times land on exact samples.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioFilter.h"

namespace Engine {

namespace {

constexpr double kAudioFixedOne = 4294967296.0;  // 1.0 in the voices' 32.32 fixed point
constexpr int kAudioChannels = AudioSettings::kOutputChannels;

/// Everything the mixer keeps between frames.
struct AudioSystemState {
    // The clock: a sample count tied to the unscaled time at a base point.
    int sampleRate = AudioSettings::kDefaultOutputSampleRate;
    std::int64_t baseSample = 0;
    double baseUnscaled = 0.0;
    std::int64_t renderedEnd = 0;  // the sample after the last one rendered
    int lastStepFrame = -1;        // Time::frameCount() of the last step; -1: none yet

    std::vector<AudioSource*> sources;      // enabled sources, in the order they were enabled
    std::vector<AudioListener*> listeners;  // enabled listeners, the one that hears last
    std::vector<std::weak_ptr<AudioMixer>> mixers;
    float listenerVolume = 1.0f;
    bool listenerPause = false;
    bool warnedNoListener = false;
    double unheardSeconds = 0.0;  // sound mixed with no listener enabled, since one last heard
    bool supportsAudio = true;
    int realVoices = 64;

    std::vector<float> master;  // the last block
    std::vector<float> scratch;
    std::vector<AudioSource*> audible;
};

AudioSystemState& AudioSystemStatics() {
    static AudioSystemState s_State;
    // A static of its own, apart from s_State, so that Reset can replace the state without the
    // hook being added a second time.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Audio", [] { AudioSystem::Reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

// ---- the clock -------------------------------------------------------------------

std::int64_t AudioSystem::BlockStartSample() {
    auto& s = AudioSystemStatics();
    const int frame = Time::frameCount();
    // When the last step ran in this frame or the one before, the next block starts where that one
    // ended. Before the first step, or after frames without one, the start is worked out from the
    // unscaled time at which this frame began.
    if (s.lastStepFrame >= 0 && s.lastStepFrame >= frame - 1) return s.renderedEnd;
    const double start = Time::unscaledTimeAsDouble() - Time::unscaledDeltaTime();
    return s.baseSample + std::llround((start - s.baseUnscaled) * s.sampleRate);
}

int AudioSystem::OutputSampleRate() { return AudioSystemStatics().sampleRate; }

// Rounds as the frame step does, so both agree on the sample a scheduled time falls on.
std::int64_t AudioSystem::SampleOf(double seconds) { return std::llround(seconds * AudioSystemStatics().sampleRate); }

void AudioSystem::SetOutputSampleRate(int hertz) {
    auto& s = AudioSystemStatics();
    if (hertz == s.sampleRate) return;
    const int frame = Time::frameCount();
    // Decides where the clock is tied down again: after this frame's step the next block starts at
    // the current time, before it at the time the frame began.
    const bool steppedThisFrame = s.lastStepFrame == frame;
    // Taken with the old rate, before it is replaced. Sample 96000 at 48000 Hz is 2 seconds, which
    // becomes sample 88200 at 44100 Hz, so the clock's seconds carry over.
    const double seconds = static_cast<double>(BlockStartSample()) / s.sampleRate;
    s.sampleRate = hertz;
    s.baseSample = std::llround(seconds * hertz);
    s.baseUnscaled = Time::unscaledTimeAsDouble() - (steppedThisFrame ? 0.0 : Time::unscaledDeltaTime());
    s.renderedEnd = s.baseSample;
    // Makes this frame count as following a step, so BlockStartSample answers with the renderedEnd
    // just set.
    if (!steppedThisFrame) s.lastStepFrame = frame - 1;
    if (AudioCapture::isCapturing())
        Debug::LogWarning("AudioSettings: the output rate changed while capturing; the capture keeps its own rate.");
}

// ---- registries -------------------------------------------------------------------

void AudioSystem::EnsureFrameStep() {
    (void)AudioSystemStatics();  // registers the reset hook
    // Looked up in the loop on each call instead of remembered in a flag, so the step is put back
    // if the loop has lost it. It goes just before the end-of-frame step, or first in the phase
    // when there is none.
    if (PlayerLoop::HasStep(PlayerLoopPhase::PostLateUpdate, kStepTag)) return;
    int index = -1;
    for (const auto& system : PlayerLoop::GetCurrentPlayerLoop())
        if (system.phase == PlayerLoopPhase::PostLateUpdate) index = system.IndexOf(PlayerLoopTags::EndOfFrame);
    PlayerLoop::InsertStep(PlayerLoopPhase::PostLateUpdate, index < 0 ? 0 : static_cast<std::size_t>(index),
                           {std::string(kStepTag), [] { AudioSystem::RunFrameStep(); }});
}

void AudioSystem::AddSource(AudioSource* source) {
    auto& list = AudioSystemStatics().sources;
    // Enabling and every play call come through here; a source listed twice would be rendered
    // twice per block and run at double speed.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
    EnsureFrameStep();
}

void AudioSystem::RemoveSource(AudioSource* source) {
    auto& list = AudioSystemStatics().sources;
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

void AudioSystem::ListenerEnabled(AudioListener* listener) {
    auto& s = AudioSystemStatics();
    // Removed first, so that a listener enabled again moves to the back of the list, where
    // ActiveListener looks.
    s.listeners.erase(std::remove(s.listeners.begin(), s.listeners.end(), listener), s.listeners.end());
    s.listeners.push_back(listener);
    s.warnedNoListener = false;
    s.unheardSeconds = 0.0;
    if (s.listeners.size() > 1)
        Debug::LogWarning(Tamsel::Format(
            "There are {0} audio listeners enabled; only one should be. The one enabled last, '{1}', hears.",
            s.listeners.size(), listener->name()));
    EnsureFrameStep();
}

void AudioSystem::ListenerDisabled(AudioListener* listener) {
    auto& list = AudioSystemStatics().listeners;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

AudioListener* AudioSystem::ActiveListener() {
    const auto& list = AudioSystemStatics().listeners;
    return list.empty() ? nullptr : list.back();
}

void AudioSystem::WatchMixer(const std::shared_ptr<AudioMixer>& mixer) {
    auto& mixers = AudioSystemStatics().mixers;
    // Mixers are held weakly: watching one does not keep it loaded, and the frame step drops
    // entries whose mixer is gone.
    for (const auto& watched : mixers)
        if (watched.lock() == mixer) return;
    mixers.push_back(mixer);
    EnsureFrameStep();
}

const std::vector<float>& AudioSystem::LastBlock() { return AudioSystemStatics().master; }

void AudioSystem::Reset() {
    AudioCapture::Reset();
    // The lists are emptied too, so a source or listener that lives on is unknown here until it is
    // added again.
    AudioSystemStatics() = AudioSystemState{};
}

// ---- rendering ---------------------------------------------------------------------

namespace {

/// Adds `count` output frames of a voice read from `window` (frames from
/// `windowStart`) into the stereo buffer, interpolating between neighbours;
/// the caller has made sure that every frame read and its neighbour lie in
/// the window (the clip's last frame is held instead).
template <int Channels>
std::uint64_t MixAudioRun(const float* window, std::int64_t windowStart, std::int64_t lastFrame, int channels,
                          std::uint64_t position, std::uint64_t step, float scale, float* out, int count) {
    constexpr float kToUnit = 1.0f / 4294967296.0f;
    for (int k = 0; k < count; ++k, position += step) {
        const auto frame = static_cast<std::int64_t>(position >> 32);
        // The low 32 bits are the place between two frames. At position 10.25, with 0.4 in frame
        // 10 and 0.8 in frame 11, the result is 0.4 + 0.4 * 0.25 = 0.5.
        const float fraction = static_cast<float>(position & 0xffffffffu) * kToUnit;
        const float* at = window + static_cast<std::size_t>(frame - windowStart) * channels;
        const float* next = frame < lastFrame ? at + channels : at;
        const float left = at[0] + (next[0] - at[0]) * fraction;
        // A mono clip feeds the same value to both sides.
        const float right = Channels == 1 ? left : at[1] + (next[1] - at[1]) * fraction;
        out[2 * k] += left * scale;
        out[2 * k + 1] += right * scale;
    }
    return position;
}

/// Renders frames [from, to) of a voice into the stereo buffer (added to
/// what is there). True when a clip that does not loop ran out.
bool RenderAudioVoice(AudioSource::Voice& voice, bool loop, float pitch, int outputRate, float* out, int from, int to) {
    const AudioClip& clip = *voice.clip;
    const std::int64_t samples = clip.samples();
    const int channels = clip.channels();
    // An empty clip counts as run out; this also keeps the modulo by the clip's end below from
    // dividing by zero.
    if (samples <= 0) return true;
    if (!voice.reader) voice.reader = std::make_unique<AudioClip::Reader>(clip);
    // Rounded up, so that a voice never outlasts its clip by a sample.
    const auto step = static_cast<std::uint64_t>(
        std::ceil(static_cast<double>(pitch) * clip.frequency() / outputRate * kAudioFixedOne));
    const std::uint64_t end = static_cast<std::uint64_t>(samples) << 32;
    std::uint64_t position = voice.position;
    bool ended = false;
    for (int k = from; k < to;) {
        if (position >= end) {
            if (!loop) {
                ended = true;
                break;
            }
            // The fraction survives the wrap, so a loop keeps its pitch across the seam: position
            // 100.5 in a clip of 100 frames goes on at 0.5.
            position %= end;
        }
        // The window of frames from the one now playing on, with its neighbour.
        const auto frame = static_cast<std::int64_t>(position >> 32);
        std::int64_t available = 0;
        const float* window = voice.reader->Frames(frame, available);
        const std::int64_t windowEnd = frame + available;
        // The run of output frames that reads only inside it (and before the clip's end).
        const std::int64_t lastSafe = windowEnd >= samples ? samples - 1 : windowEnd - 2;
        // Interpolation needs the following frame as well, so the window's last frame is left for
        // the next window unless the clip ends there. A window of 1024 frames from frame 0 of a
        // longer clip gives a limit of 1023, and the next window opens at frame 1023.
        const std::uint64_t limit =
            std::min(end, static_cast<std::uint64_t>(std::max<std::int64_t>(lastSafe, frame) + 1) << 32);
        std::uint64_t run = static_cast<std::uint64_t>(to - k);
        // Division rounded up, counting the positions that lie before the limit: 10 frames left at
        // a step of 3 give 4 reads, at 0, 3, 6 and 9. A pitch of 0 has no step and repeats one
        // position for the rest of the block.
        if (step > 0) run = std::min(run, (limit - position + step - 1) / step);
        const int count = static_cast<int>(std::max<std::uint64_t>(1, run));
        // The stride stays the real channel count, so a clip with more than two channels plays its
        // first two.
        position = channels == 1 ? MixAudioRun<1>(window, frame, samples - 1, channels, position, step,
                                                  voice.volumeScale, out + 2 * k, count)
                                 : MixAudioRun<2>(window, frame, samples - 1, channels, position, step,
                                                  voice.volumeScale, out + 2 * k, count);
        k += count;
    }
    // A voice that reaches its end exactly with the block's last frame is finished now, not found
    // out one block later.
    if (!ended && position >= end) {
        if (loop)
            position %= end;
        else
            ended = true;
    }
    voice.position = ended ? 0 : position;
    return ended;
}

float AudioRolloffGain(const AudioSource& source, float distance) {
    const float minimum = source.minDistance();
    const float maximum = std::max(source.maxDistance(), minimum);
    switch (source.rolloffMode()) {
        case AudioRolloffMode::Linear:
            // With a minimum of 10 and a maximum of 110, a distance of 60 gives (110 - 60) / 100 =
            // 0.5.
            if (distance <= minimum) return 1.0f;
            if (distance >= maximum || maximum <= minimum) return 0.0f;
            return (maximum - distance) / (maximum - minimum);
        case AudioRolloffMode::Custom: {
            // A maximum of 0 reads the curve at its end instead of dividing by zero.
            const float x = maximum > 0.0f ? std::clamp(distance / maximum, 0.0f, 1.0f) : 1.0f;
            return std::clamp(source.customRolloffCurve().Evaluate(x), 0.0f, 1.0f);
        }
        case AudioRolloffMode::Logarithmic:
            break;
    }
    if (distance <= minimum) return 1.0f;
    // Falls as one over the distance and is held past the maximum instead of reaching silence:
    // with 1 and 500, a distance of 4 gives 0.25, and 500 or more gives 0.002.
    return minimum / std::min(distance, maximum);
}

}  // namespace

void AudioSystem::RunFrameStep() {
    auto& s = AudioSystemStatics();
    const int frame = Time::frameCount();
    // A second call in one frame must not render again, or voices would move on twice.
    if (s.lastStepFrame == frame) return;
    // Read before lastStepFrame and renderedEnd change below, because BlockStartSample answers
    // from both.
    const std::int64_t start = BlockStartSample();
    // Rounds the time since the base point, not each frame's length, so rounding errors do not add
    // up: three frames of 1/144 second at 48000 Hz end at samples 333, 667 and 1000.
    const std::int64_t end =
        s.baseSample + std::llround((Time::unscaledTimeAsDouble() - s.baseUnscaled) * s.sampleRate);
    // Time that has not moved on gives no frames. The upper bound keeps the interleaved index 2 *
    // k + 1 within an int.
    const int frames = static_cast<int>(std::clamp<std::int64_t>(end - start, 0, std::numeric_limits<int>::max() / 4));
    s.lastStepFrame = frame;
    // Counts what is really rendered, so whatever the clamp cuts off falls to the following
    // blocks.
    s.renderedEnd = start + frames;

    // Snapshot transitions first, so the block hears this frame's volumes.
    for (auto it = s.mixers.begin(); it != s.mixers.end();) {
        auto mixer = it->lock();
        if (mixer) mixer->Advance(Time::deltaTime(), Time::unscaledDeltaTime());
        // Asked after Advance, so a mixer whose transition ends in this frame still gets its last
        // move before it leaves the list. Its next transition needs WatchMixer again.
        if (!mixer || !mixer->isTransitioning())
            it = s.mixers.erase(it);
        else
            ++it;
    }

    s.master.assign(static_cast<std::size_t>(frames) * kAudioChannels, 0.0f);
    // Nothing to render: voices keep their positions and LastBlock is empty.
    if (frames == 0) return;
    const double rate = s.sampleRate;

    // Who is heard: the sources that sound, most important first, up to the real voices.
    s.audible.clear();
    for (AudioSource* source : s.sources)
        if ((source->m_Playing || !source->m_OneShots.empty()) && !source->m_Paused) s.audible.push_back(source);
    // A stable sort keeps sources of equal priority in list order, so the ones cut off by the
    // voice limit do not change at random between blocks.
    std::stable_sort(s.audible.begin(), s.audible.end(),
                     [](const AudioSource* a, const AudioSource* b) { return a->priority() < b->priority(); });

    AudioListener* listener = ActiveListener();
    const Transform* ears = listener ? listener->transform() : nullptr;
    const Vector3 earPosition = ears ? ears->position() : Vector3::zero;
    // The inverse turn brings world offsets into the listener's own axes, where x tells left from
    // right.
    const Quaternion earTurn = ears ? Quaternion::Inverse(ears->rotation()) : Quaternion::identity;
    bool anySound = false;
    int voicesHeard = 0;

    for (AudioSource* source : s.audible) {
        // Skipped before any rendering, so these sources hold their clip positions while the audio
        // clock runs on.
        if (s.listenerPause && !source->ignoreListenerPause()) continue;
        s.scratch.assign(static_cast<std::size_t>(frames) * kAudioChannels, 0.0f);
        float* buffer = s.scratch.data();
        bool sounded = false;

        // The clip's own voice, between its scheduled start and end.
        if (source->m_Playing && source->m_Main.clip) {
            // Places the start relative to this block. A start at 0.5 seconds is sample 24000 at
            // 48000 Hz; in a block that begins at sample 23800 it falls on frame 200. A start
            // already passed clamps to 0, and one beyond the block leaves the voice waiting.
            const std::int64_t startAt = std::llround(source->m_StartTime * rate) - start;
            const bool hasEnd = std::isfinite(source->m_EndTime);
            const std::int64_t endAt = hasEnd ? std::llround(source->m_EndTime * rate) - start : frames;
            const int from = static_cast<int>(std::clamp<std::int64_t>(startAt, 0, frames));
            const int to = static_cast<int>(std::clamp<std::int64_t>(endAt, 0, frames));
            bool stop = hasEnd && endAt <= frames;
            if (from < frames && from < to) {
                sounded = true;
                if (RenderAudioVoice(source->m_Main, source->loop(), source->pitch(), s.sampleRate, buffer, from, to))
                    stop = true;
            }
            if (stop) source->ResetMain();
        }
        // One-shots take the source's pitch but neither its loop flag nor its schedule: they sound
        // from the block's first frame and are erased when they run out.
        for (auto it = source->m_OneShots.begin(); it != source->m_OneShots.end();) {
            sounded = true;
            if (RenderAudioVoice(*it, false, source->pitch(), s.sampleRate, buffer, 0, frames))
                it = source->m_OneShots.erase(it);
            else
                ++it;
        }
        // A source still waiting for its start runs no filters and uses up no real voice.
        if (!sounded) continue;

        // The filters beside the source, in component order.
        source->m_FilterScratch.clear();
        source->gameObject()->GetComponents(source->m_FilterScratch);
        for (IAudioFilter* filter : source->m_FilterScratch) {
            // Only a Behaviour can be switched off; any other filter runs whenever the source
            // sounds.
            const auto* behaviour = dynamic_cast<const Behaviour*>(filter);
            if (behaviour && !behaviour->enabled()) continue;
            filter->OnAudioFilterRead(std::span<float>(buffer, static_cast<std::size_t>(frames) * kAudioChannels),
                                      kAudioChannels);
        }

        // Volume, distance, pan, group and listener.
        float gain = source->mute() ? 0.0f : source->volume();
        float pan = source->panStereo();
        const float blend = source->spatialBlend();
        if (ears && blend > 0.0f) {
            const Vector3 offset = source->transform()->position() - earPosition;
            const float distance = offset.magnitude();
            // The blend mixes between no distance effect and the full rolloff: a rolloff of 0.2 at
            // a blend of 0.5 gives 1 - 0.8 * 0.5 = 0.6.
            gain *= 1.0f + (AudioRolloffGain(*source, distance) - 1.0f) * blend;
            const Vector3 local = earTurn * offset;
            // 1 is fully right, -1 fully left, and 0 straight ahead or behind. A source on top of
            // the listener has no direction and counts as centred, which avoids dividing by zero.
            const float direction = distance > 1e-6f ? std::clamp(local.x / distance, -1.0f, 1.0f) : 0.0f;
            pan += (direction - pan) * blend;
        }
        if (const auto& group = source->outputAudioMixerGroup()) gain *= group->EffectiveGain();
        if (!source->ignoreListenerVolume()) gain *= s.listenerVolume;
        // Sources over the limit are already rendered here, so their positions move on although
        // they are silent. Muted sources still count towards the limit.
        if (!ears || ++voicesHeard > s.realVoices) gain = 0.0f;
        // Panning only lowers the far side: a pan of 0.5 gives left half the gain and right the
        // full gain, and the centre leaves both at full.
        const float left = gain * std::min(1.0f, 1.0f - pan);
        const float right = gain * std::min(1.0f, 1.0f + pan);
        // Gains slide from the last block's values to the new ones, since a sudden step would
        // click. A source without remembered gains starts directly at its own.
        const float fromLeft = source->m_HasGains ? source->m_GainLeft : left;
        const float fromRight = source->m_HasGains ? source->m_GainRight : right;
        const float perFrame = 1.0f / static_cast<float>(frames);
        float* master = s.master.data();
        for (int k = 0; k < frames; ++k) {
            // Reaches 1 on the last frame, so the next block's ramp begins at exactly the gain
            // where this one stopped.
            const float t = static_cast<float>(k + 1) * perFrame;
            master[2 * k] += buffer[2 * k] * (fromLeft + (left - fromLeft) * t);
            master[2 * k + 1] += buffer[2 * k + 1] * (fromRight + (right - fromRight) * t);
        }
        source->m_GainLeft = left;
        source->m_GainRight = right;
        // A source that has finished forgets its gains, so its next sound does not slide in from
        // an old level.
        source->m_HasGains = source->isPlaying();
        anySound = true;
    }

    // A scene change leaves a moment between one scene's listener going and
    // the next one's coming: only sound unheard for longer is a silent mix.
    constexpr double kUnheardSecondsToWarn = 1.0;
    if (ears != nullptr)
        s.unheardSeconds = 0.0;
    else if (anySound)
        s.unheardSeconds += static_cast<double>(frames) / rate;
    // Given once; enabling a listener clears both the flag and the count, after which it can be
    // given again.
    if (s.unheardSeconds >= kUnheardSecondsToWarn && !s.warnedNoListener) {
        s.warnedNoListener = true;
        Debug::LogWarning("No audio listener is enabled in the scene: the mix is silent.");
    }
    if (AudioCapture::isCapturing()) AudioCapture::Append(s.master.data(), frames, s.sampleRate);
}

// ---- settings and listener statics ----------------------------------------------------

double AudioSettings::dspTime() {
    // Reading the clock also installs the frame step, so the clock follows rendered blocks even
    // when no source has been added.
    AudioSystem::EnsureFrameStep();
    return static_cast<double>(AudioSystem::BlockStartSample()) / AudioSystem::OutputSampleRate();
}

long long AudioSettings::dspSample() {
    AudioSystem::EnsureFrameStep();
    return AudioSystem::BlockStartSample();
}

int AudioSettings::outputSampleRate() { return AudioSystem::OutputSampleRate(); }

void AudioSettings::setOutputSampleRate(int hertz) {
    // The lower bound also keeps the rate away from 0, by which the clock divides.
    if (hertz < 8000 || hertz > 192000) {
        Debug::LogError(Tamsel::Format("AudioSettings: an output rate of {0} Hz is refused (8000 to 192000).", hertz));
        return;
    }
    AudioSystem::SetOutputSampleRate(hertz);
}

bool AudioSettings::supportsAudio() { return AudioSystemStatics().supportsAudio; }
void AudioSettings::setSupportsAudio(bool supported) { AudioSystemStatics().supportsAudio = supported; }
int AudioSettings::realVoiceCount() { return AudioSystemStatics().realVoices; }
// A count of 0 or less becomes 1.
void AudioSettings::setRealVoiceCount(int count) { AudioSystemStatics().realVoices = std::clamp(count, 1, 4095); }

float AudioListener::volume() { return AudioSystemStatics().listenerVolume; }

void AudioListener::setVolume(float volume) {
    // Checked before the clamp, which lets NaN through; a NaN here would spread into the mix
    // through every source that follows the listener's volume.
    if (!std::isfinite(volume)) {
        Debug::LogError(Tamsel::Format("AudioListener: a volume of {0} is refused.", volume));
        return;
    }
    AudioSystemStatics().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() { return AudioSystemStatics().listenerPause; }
void AudioListener::setPause(bool paused) { AudioSystemStatics().listenerPause = paused; }
AudioListener* AudioListener::active() { return AudioSystem::ActiveListener(); }

}  // namespace Engine
