/*
 * Collects the blocks handed to Append into one process-wide state, as raw floats or through a WAV
 * encoder when a path was given. Both Start forms reset that state first, so a new recording never
 * mixes with an old one. Stop closes the recording, and for a file it finishes the encoder and
 * writes the result in one go.
 */
#include "engine/audio/AudioCapture.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavEncoder.h"

namespace Engine {

namespace {

struct AudioCaptureState {
    bool capturing = false;
    std::vector<float> samples;           // in-memory recording
    std::unique_ptr<WavEncoder> encoder;  // file recording
    std::filesystem::path path;
    // Counts frames, not floats: a stereo block of 512 frames adds 512 here and 1024 floats to
    // samples.
    long long frames = 0;
};

AudioCaptureState& AudioCaptureStatics() {
    static AudioCaptureState s_State;
    return s_State;
}

}  // namespace

void AudioCapture::Start() {
    Reset();
    AudioCaptureStatics().capturing = true;
    AudioSystem::EnsureFrameStep();
}

void AudioCapture::Start(const std::filesystem::path& path) {
    Reset();
    auto& s = AudioCaptureStatics();
    s.encoder = std::make_unique<WavEncoder>(AudioSettings::kOutputChannels, AudioSettings::outputSampleRate());
    if (!s.encoder->ok()) {
        Debug::LogError(
            Tamsel::Format("AudioCapture: cannot record for '{0}': {1}.", path.string(), s.encoder->error()));
        // Capturing is still false after Reset, so returning here makes Append ignore the blocks
        // that follow.
        s.encoder.reset();
        return;
    }
    s.path = path;
    s.capturing = true;
    AudioSystem::EnsureFrameStep();
}

bool AudioCapture::isCapturing() { return AudioCaptureStatics().capturing; }

const std::vector<float>& AudioCapture::Samples() { return AudioCaptureStatics().samples; }

long long AudioCapture::Frames() { return AudioCaptureStatics().frames; }

void AudioCapture::Append(const float* samples, long long frames, int) {
    auto& s = AudioCaptureStatics();
    if (!s.capturing || frames <= 0) return;
    // Counted before the encoder runs, so a block whose write fails is still included in Frames.
    s.frames += frames;
    if (s.encoder) {
        if (!s.encoder->Write(samples, frames))
            Debug::LogError(
                Tamsel::Format("AudioCapture: recording for '{0}' failed: {1}.", s.path.string(), s.encoder->error()));
        return;
    }
    s.samples.insert(s.samples.end(), samples, samples + frames * AudioSettings::kOutputChannels);
}

bool AudioCapture::Stop() {
    auto& s = AudioCaptureStatics();
    if (!s.capturing) return true;
    // The in-memory samples are left in place, so Samples stays readable until the next Start or
    // Reset.
    s.capturing = false;
    if (!s.encoder) return true;
    auto encoder = std::move(s.encoder);
    auto bytes = encoder->Finish();
    // Keeps the encoder's own message for the case where Finish gives no bytes; otherwise the file
    // write gets the string to report into.
    std::string error = encoder->error();
    if (bytes && FileUtil::WriteAllAtomic(s.path, *bytes, &error)) return true;
    Debug::LogError(Tamsel::Format("AudioCapture: the capture '{0}' was not written: {1}.", s.path.string(), error));
    return false;
}

void AudioCapture::Reset() { AudioCaptureStatics() = AudioCaptureState{}; }

}  // namespace Engine
