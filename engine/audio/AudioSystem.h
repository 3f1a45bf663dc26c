// The software mixer behind the audio components, run as the frame step
// "Engine.Audio" at the end of each frame (after the late updates, before
// the end of the frame). Each frame it moves the mixers' snapshot
// transitions on, then renders the frame's samples of the audio clock: every
// playing voice decoded, resampled by pitch and clip rate, scaled by volume,
// mixer group and distance, panned, passed through the filters beside its
// source, and summed into the stereo master mix, which the capture records.
// Engine code reaches it; games use AudioSource, AudioListener, AudioMixer,
// AudioSettings and AudioCapture.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class AudioListener;
class AudioMixer;
class AudioSource;

class AudioSystem {
public:
    static constexpr std::string_view kStepTag = "Engine.Audio";

    /// Puts the frame step into the frame loop when missing (after a reset or a replaced loop).
    static void EnsureFrameStep();
    /// The frame step: renders this frame's block (once a frame).
    static void RunFrameStep();

    /// The first sample of the block rendered at the end of this frame.
    static std::int64_t BlockStartSample();
    static int OutputSampleRate();
    static void SetOutputSampleRate(int hertz);
    /// Clock seconds to the sample they fall on.
    static std::int64_t SampleOf(double seconds);

    static void AddSource(AudioSource* source);
    static void RemoveSource(AudioSource* source);
    static void ListenerEnabled(AudioListener* listener);
    static void ListenerDisabled(AudioListener* listener);
    static AudioListener* ActiveListener();
    /// A mixer whose transition the frame step moves on until it ends.
    static void WatchMixer(const std::shared_ptr<AudioMixer>& mixer);

    /// The master mix of the last rendered block (interleaved stereo).
    static const std::vector<float>& LastBlock();

    /// Forgets every source, listener and mixer and the clock (engine reset).
    static void Reset();
};

}  // namespace Engine
