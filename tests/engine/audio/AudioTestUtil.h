// Helpers of the audio tests: tones made in code, sound files encoded from
// them with libsndfile (WAV, Ogg Vorbis, FLAC), and a fixture with a
// listener, sources and the in-memory capture of the master mix.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/SoundFiles.h"

namespace AudioTesting {

/// The output rate the tests run at (the default).
inline constexpr int kRate = Engine::AudioSettings::kDefaultOutputSampleRate;

using SoundFiles::Tone;

/// A sound file of the samples, encoded in memory (format: SF_FORMAT_WAV | SF_FORMAT_PCM_16 and the like).
inline std::string Encode(const std::vector<float>& samples, int channels, int rate, int format) {
    std::string error;
    std::string bytes = SoundFiles::Encode(samples, channels, rate, format, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

inline std::string EncodeWav(const std::vector<float>& samples, int channels, int rate) {
    return Encode(samples, channels, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}
inline std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate) {
    return Encode(samples, channels, rate, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}
inline std::string EncodeFlac(const std::vector<float>& samples, int channels, int rate) {
    return Encode(samples, channels, rate, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
}

/// Root mean square of one channel of interleaved stereo, over frames [from, to).
inline double Rms(const std::vector<float>& stereo, std::size_t from, std::size_t to, int channel = 0) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(stereo[2 * i + channel]) * stereo[2 * i + channel];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

/// A fresh engine with a listener at the origin and the master mix captured in memory.
class AudioTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_ListenerObject = Engine::GameObject::Create("Ears");
        m_Listener = m_ListenerObject->AddComponent<Engine::AudioListener>();
        Engine::AudioCapture::Start();
    }

    /// A clip of the samples (mono unless told).
    static std::shared_ptr<Engine::AudioClip> ClipOf(const std::vector<float>& samples, int channels = 1,
                                                     int rate = Engine::AudioSettings::kDefaultOutputSampleRate,
                                                     const char* name = "Tone") {
        auto clip = Engine::AudioClip::Create(name, static_cast<int>(samples.size()) / channels, channels, rate);
        clip->SetData(samples, 0);
        return clip;
    }
    /// A mono clip holding one value throughout, easy to find in the mix.
    static std::shared_ptr<Engine::AudioClip> Level(float value, int frames,
                                                    int rate = Engine::AudioSettings::kDefaultOutputSampleRate) {
        return ClipOf(std::vector<float>(static_cast<std::size_t>(frames), value), 1, rate, "Level");
    }
    /// A source on an object of its own that does not play by itself.
    static Engine::AudioSource* Source(std::shared_ptr<Engine::AudioClip> clip, const char* name = "Speaker") {
        auto* source = Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setClip(std::move(clip));
        return source;
    }
    static const std::vector<float>& Mix() { return Engine::AudioCapture::Samples(); }

    Engine::GameObject* m_ListenerObject = nullptr;
    Engine::AudioListener* m_Listener = nullptr;
};

}  // namespace AudioTesting
