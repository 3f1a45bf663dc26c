// The software mixer's cost of one 1/60 s frame with 64 playing sources
// (each resampled, low-pass filtered and placed in 3D, routed through a
// mixer group), 32 starts scheduled for later and a snapshot transition
// running; and decoding a 30 s Ogg Vorbis clip.
#include <sndfile.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/SoundFiles.h"

namespace {

constexpr int kBenchToneRate = 44100;  // clips at another rate than the output: every voice resamples

void BM_AudioMixFrame(benchmark::State& state) {
    Bench::StartApplication();
    Engine::GameObject::Create("Ears")->AddComponent<Engine::AudioListener>();
    auto mixer = Engine::AudioMixer::FromJson(
        nlohmann::json::parse(R"({"groups": {"name": "Master", "children": [{"name": "SFX"}]},
            "snapshots": [{"name": "A"}, {"name": "B", "volumes": {"SFX": -12}}]})"),
        "Bench", "bench mixer");
    auto group = mixer->FindMatchingGroups("SFX").front();
    auto clip = Engine::AudioClip::Create("Tone", 4 * kBenchToneRate, 1, kBenchToneRate);
    clip->SetData(SoundFiles::Tone(4 * kBenchToneRate, 1, kBenchToneRate, 440.0, 0.25f), 0);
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
    const std::string ogg = SoundFiles::Encode(SoundFiles::Tone(30 * kBenchToneRate, 1, kBenchToneRate, 330.0, 0.25f),
                                               1, kBenchToneRate, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    for (auto _ : state) {
        auto clip =
            Engine::AudioClip::LoadFromBytes("Music", ogg, "ogg", {}, Engine::AudioClipLoadType::DecompressOnLoad);
        benchmark::DoNotOptimize(clip);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ogg.size()));
}
BENCHMARK(BM_AudioDecodeOgg30Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
