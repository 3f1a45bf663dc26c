// The software mixer's cost of one 1/60 s frame with 64 playing sources
// (each resampled, low-pass filtered and placed in 3D, routed through a
// mixer group), 32 starts scheduled for later and a snapshot transition
// running; and decoding a 30 s Ogg Vorbis clip.
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

constexpr int kBenchToneRate = 44100;  // clips at another rate than the output: every voice resamples

std::vector<float> BenchTone(int frames, double hertz) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] =
            0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / kBenchToneRate));
    return samples;
}

/// An Ogg Vorbis file of a mono tone, encoded in memory.
std::string BenchOgg(const std::vector<float>& samples) {
    struct Buffer {
        std::string bytes;
        sf_count_t at = 0;
    } buffer;
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* user) { return static_cast<sf_count_t>(static_cast<Buffer*>(user)->bytes.size()); };
    io.seek = [](sf_count_t offset, int whence, void* user) {
        auto* b = static_cast<Buffer*>(user);
        b->at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? b->at + offset : b->bytes.size() + offset;
        return b->at;
    };
    io.read = [](void*, sf_count_t, void*) { return sf_count_t{0}; };
    io.write = [](const void* ptr, sf_count_t count, void* user) {
        auto* b = static_cast<Buffer*>(user);
        if (b->bytes.size() < static_cast<std::size_t>(b->at + count)) b->bytes.resize(b->at + count);
        std::memcpy(b->bytes.data() + b->at, ptr, static_cast<std::size_t>(count));
        b->at += count;
        return count;
    };
    io.tell = [](void* user) { return static_cast<Buffer*>(user)->at; };
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = kBenchToneRate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
    if (!file) return {};
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return buffer.bytes;
}

void BM_AudioMixFrame(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    auto mixer = Engine::AudioMixer::FromJson(
        nlohmann::json::parse(R"({"groups": {"name": "Master", "children": [{"name": "SFX"}]},
            "snapshots": [{"name": "A"}, {"name": "B", "volumes": {"SFX": -12}}]})"),
        "Bench", "bench mixer");
    auto group = mixer->FindMatchingGroups("SFX").front();
    auto clip = Engine::AudioClip::Create("Tone", 4 * kBenchToneRate, 1, kBenchToneRate);
    clip->SetData(BenchTone(4 * kBenchToneRate, 440.0), 0);
    for (int i = 0; i < 96; ++i) {
        auto* object = Engine::GameObject::Create("Speaker");
        object->transform()->setPosition({static_cast<float>(i % 8) - 4.0f, 0.0f, static_cast<float>(i / 8)});
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->setPlayOnAwake(false);
        source->setClip(clip);
        source->setLoop(true);
        source->setPitch(0.8f + 0.01f * static_cast<float>(i % 40));
        source->setSpatialBlend(1.0f);
        source->setMaxDistance(50.0f);
        source->setOutputAudioMixerGroup(group);
        object->AddComponent<Engine::AudioLowPassFilter>()->setCutoffFrequency(3000.0f);
        if (i < 64)
            source->Play();
        else
            source->PlayScheduled(1e9);  // pending for the whole run
    }
    mixer->FindSnapshot("B")->TransitionTo(1e9f);
    Engine::Application::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Application::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 64 * 800);  // voice frames mixed
    Engine::Application::Reset();
}
BENCHMARK(BM_AudioMixFrame)->Unit(benchmark::kMicrosecond);

void BM_AudioDecodeOgg30Seconds(benchmark::State& state) {
    const std::string ogg = BenchOgg(BenchTone(30 * kBenchToneRate, 330.0));
    for (auto _ : state) {
        auto clip =
            Engine::AudioClip::LoadFromBytes("Music", ogg, "ogg", {}, Engine::AudioClipLoadType::DecompressOnLoad);
        benchmark::DoNotOptimize(clip);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ogg.size()));
}
BENCHMARK(BM_AudioDecodeOgg30Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
