// The game's small effects: the particle attractor pulling 1,000 live
// particles, and one engine frame of 200 buttons whose idle hint is punching
// beside 200 sprites pulsing their alpha. A frame of them may not allocate
// once they run (allocs_per_frame stays 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/animation/ParticleAttractor.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/TamselSpritePulsingAnimation.h"

namespace {

void StartEffectsBench() {
    Bench::StartApplication(Tamsel::Racing::RegisterGameFrameworkTypes);
    Engine::Screen::setDpi(132.0f);
}

// Calls UpdateAttract directly and never ticks the engine, so the time is the pull alone, without
// simulation or drawing.
void BM_ParticleAttractorUpdate(benchmark::State& state) {
    StartEffectsBench();
    const int count = static_cast<int>(state.range(0));
    auto* system = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    // With emission off, the live particles are just the ones handed in through SetParticles, so
    // the load stays at the requested count.
    system->emission().enabled = false;
    system->main().maxParticles = count;
    system->Play();
    std::vector<Engine::ParticleSystem::Particle> particles(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& p = particles[static_cast<std::size_t>(i)];
        // x runs from 100 to 136 and y from 0 to 10. 37 and 11 share no factor, so a position
        // repeats only after 407 particles; i = 40 lies at (103, 7, 50).
        p.position = Engine::Vector3(100.0f + static_cast<float>(i % 37), static_cast<float>(i % 11), 50.0f);
        p.startLifetime = 1.0e6f;  // they stay far and young: every one is pulled, none arrives
        // Ages differ by whole seconds: i = 250 has lived 50 of its 1,000,000. A float still holds
        // whole seconds exactly at this size, so the spread is not rounded away.
        p.remainingLifetime = p.startLifetime - static_cast<float>(i % 100);
    }
    auto* attractor = Engine::GameObject::Create("Attractor")->AddComponent<Tamsel::Racing::ParticleAttractor>();
    attractor->m_EaseType = Engine::Tweening::Ease::Linear;
    attractor->ParticleSystems().push_back(system);
    system->SetParticles(particles);
    attractor->UpdateAttract();  // the buffer is made once
    Bench::MeasureAllocations(
        state,
        [&] {
            attractor->UpdateAttract();
            benchmark::DoNotOptimize(system->particleCount());
        },
        "allocs_per_update");
    // An item is one particle, so the rate reads as particles pulled per second: 1,000 for each
    // update.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
BENCHMARK(BM_ParticleAttractorUpdate)->Arg(1000);

// Builds pairs of a hinted button and a pulsing sprite that share one atlas, lets them settle,
// starts the hints by hand and then measures whole engine frames.
void BM_HintedButtonsAndPulsingSpritesFrame(benchmark::State& state) {
    StartEffectsBench();
    const auto atlas = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/Buttons");
    if (!atlas) {
        state.SkipWithError("the button atlas was not found (set RALLUX_RESOURCES_DIR)");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<Tamsel::Racing::HintUIButtonEffect*> hints;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Hinted");
        // The button is assembled while inactive and switched on last, so its collider, face and
        // hint interval are in place before it goes live.
        go->SetActive(false);
        go->transform()->setPosition(Engine::Vector3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f));
        go->AddComponent<Engine::BoxCollider>();
        auto* face = Engine::GameObject::Create("Face", go->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
        face->SetCurrentSprite("Button_Up");
        face->SetAtlasData(atlas);
        go->AddComponent<Tamsel::UI::UIButton>();
        auto* hint = go->AddComponent<Tamsel::Racing::HintUIButtonEffect>();
        hint->m_IdleHintTimeInterval = 1000.0f;  // one punch each while measured
        go->SetActive(true);
        hints.push_back(hint);

        auto* sprite = Engine::GameObject::Create("Pulsing")->AddComponent<Tamsel::Sprites::TamselSprite>();
        sprite->SetCurrentSprite("Icon_Play");
        sprite->SetAtlasData(atlas);
        auto* pulse = sprite->gameObject()->AddComponent<Tamsel::Racing::TamselSpritePulsingAnimation>();
        // Frequencies cycle through 3, 4, 5, 6 and 7, so neighbouring sprites do not pulse in
        // step; i = 7 gets 5.
        pulse->m_Frequency = 3.0f + static_cast<float>(i % 5);
        pulse->m_AlphaRange = {0.2f, 1.0f};
    }
    // First-frame work of the new objects is spent here, so it does not count against the measured
    // frames.
    for (int frame = 0; frame < 3; ++frame) Engine::Application::Tick(1.0f / 60.0f);
    // Called by hand because the 1000-second interval would not elapse in the few frames run here.
    for (auto* hint : hints) hint->StartIdleHint();
    Engine::Application::Tick(1.0f / 60.0f);  // the punches start
    // At 1/60 s a frame, the 50 measured frames and the one above make 51/60 = 0.85 s, which ends
    // before a one-second punch does.
    Bench::MeasureAllocations(state, [] { Engine::Application::Tick(1.0f / 60.0f); });
    // An item is one button and sprite pair, so a frame of 200 items runs 400 effects.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
// 50 frames: the punches (a second each) play through the whole measurement.
BENCHMARK(BM_HintedButtonsAndPulsingSpritesFrame)->Arg(200)->Iterations(50);

}  // namespace
