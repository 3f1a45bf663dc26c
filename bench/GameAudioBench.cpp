// The game audio manager's own frame with both pools full (50 one-shot and
// 50 looping handlers busy), with the mute switches steady and with the
// effect switch flipping every frame; and one 3D one-shot taken from the
// pool and played, which should create nothing once the pool has grown.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"

namespace {

using Tamsel::Racing::eSfxType;
using Tamsel::Racing::RXAudioManager;

RXAudioManager* SetUpGameAudioBench() {
    Bench::StartApplication(Tamsel::Racing::RegisterGameAudioTypes);
    Tamsel::Audio::AudioManager::Instance();
    RXAudioManager* manager = RXAudioManager::Instance();
    Engine::Application::Tick(1.0f / 60.0f);
    return manager;
}

void BM_GameAudioFrameWithFullPools(benchmark::State& state) {
    RXAudioManager* manager = SetUpGameAudioBench();
    const bool flipMute = state.range(0) != 0;
    auto clip = Engine::AudioClip::Create("BenchLong", 48000 * 600, 1, 48000);
    Engine::GameObject* owner = Engine::GameObject::Create("BenchCar");
    for (int i = 0; i < RXAudioManager::DEFAULT_AUDIO_SOURCE_POOL_MAX_SIZE; ++i) {
        manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, clip, std::nullopt, 0.0f);
        manager->Play3DLoopingSFXUnderTransform(owner, eSfxType::SFX, owner->transform(), "", "RXNA_Race_Boost", "",
                                                "BenchLoop", std::nullopt);
    }
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    Bench::MeasureAllocations(state, [&] {
        if (flipMute) audio->IsSFXMuted = !audio->IsSFXMuted;
        manager->Update();
    });
    state.counters["handlers"] =
        static_cast<double>(manager->AudioSourcePool().size() + manager->LoopingSFX3DHandlerPool().size());
    Engine::Application::Reset();
}
BENCHMARK(BM_GameAudioFrameWithFullPools)->Arg(0)->Arg(1)->ArgNames({"flipMute"})->Unit(benchmark::kMicrosecond);

void BM_GameAudioOneShotThroughThePool(benchmark::State& state) {
    RXAudioManager* manager = SetUpGameAudioBench();
    auto clip = Engine::AudioClip::Create("BenchShort", 4800, 1, 48000);
    Engine::GameObject* owner = Engine::GameObject::Create("BenchCar");
    // Grow the pool to its five handlers first, then free them again.
    for (int i = 0; i < RXAudioManager::DEFAULT_AUDIO_SOURCE_POOL_SIZE; ++i)
        manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {}, clip, std::nullopt, 0.0f);
    for (const auto& handler : manager->AudioSourcePool()) handler->AudioSource()->Stop();
    Bench::MeasureAllocations(
        state,
        [&] {
            auto* handler =
                manager->Play3DSFXAtPosition(owner, eSfxType::SFX, {1.0f, 0.0f, 2.0f}, clip, std::nullopt, 0.0f);
            handler->AudioSource()->Stop();  // free again, as a finished sound is
        },
        "allocs_per_play");
    Engine::Application::Reset();
}
BENCHMARK(BM_GameAudioOneShotThroughThePool);

}  // namespace
