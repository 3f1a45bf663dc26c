// The scene's render services: a request to a 64-effect pool whose effects
// are all busy but the last (it may not allocate: allocs_per_request stays
// 0), 100 pooled render-texture requests and releases in a frame, and a
// three-operation post-process chain over a 1920 x 1080 image.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/CameraUtilities.h"
#include "game/rendering/MultiplyPostProcess.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"

namespace {

// Measures three independent render paths, each starting its own application and building its
// objects before the timed part. The pool lookup repeats one request against a fixed set of
// playing effects, the texture benchmark acts out a frame of assigning, releasing and updating the
// pool, and the post-process benchmark pushes one source image through a chain of registered
// actions. Only the first reports allocations.
void BM_ParticleProviderGetParticleSystem(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterRenderingTypes);
    Engine::GameObject* root = Engine::GameObject::Create("Effects");
    Engine::GameObject* effectTemplate = Engine::GameObject::Create("Boom", root->transform());
    effectTemplate->AddComponent<Engine::ParticleSystem>();
    Tamsel::Racing::ParticleProvider provider;
    provider.AddParticlePool({"ExplosionParticle", effectTemplate, 64, false}, root->transform());
    const auto& effects = provider.Effects("ExplosionParticle");
    // Plays indices 0 to 62 of the 64 and leaves 63 idle. Writing the bound as i + 1 < size() also
    // keeps an empty list from wrapping the unsigned subtraction.
    for (std::size_t i = 0; i + 1 < effects.size(); ++i) effects[i]->Play(true);
    Bench::MeasureAllocations(
        state, [&] { benchmark::DoNotOptimize(provider.GetParticleSystem("ExplosionParticle", -1)); },
        "allocs_per_request");
}
BENCHMARK(BM_ParticleProviderGetParticleSystem);

void BM_PooledRenderTexturesPerFrame(benchmark::State& state) {
    using Tamsel::Racing::Rendering::CameraUtilities;
    Bench::StartApplication(Tamsel::Racing::RegisterRenderingTypes);
    // The handles outlive the loop, so each iteration assigns into the same 100 slots that the
    // previous one released.
    std::array<CameraUtilities::TextureRef, 100> textures;
    for (auto _ : state) {
        // The width cycles through 64, 128 and 256 as i % 3 runs 0, 1, 2, so the pool serves three
        // sizes: 34 requests of the first and 33 of each other.
        for (std::size_t i = 0; i < textures.size(); ++i)
            CameraUtilities::AssignRenderTexture(textures[i], "Bench", 64 << (i % 3), 64, 0,
                                                 Engine::RenderTextureFormat::ARGB32, true);
        // Releasing starts only after the last assignment, so all 100 textures are requested
        // before the first goes back.
        for (auto& texture : textures) CameraUtilities::ReleaseRenderTexture(texture);
        CameraUtilities::UpdateRenderTexturePool();
    }
}
BENCHMARK(BM_PooledRenderTexturesPerFrame);

void BM_PostProcessChainOfThreeOn1080p(benchmark::State& state) {
    using namespace Tamsel::Racing::Rendering::PostProcess;
    Bench::StartApplication(Tamsel::Racing::RegisterRenderingTypes);
    Tamsel::Racing::Tiers::TierManager::SetHighlightEffectOn(true);
    Engine::GameObject* view = Engine::GameObject::Create("View");
    auto* chain = view->AddComponent<PostProcessCamera>();
    auto material = std::make_shared<Engine::Material>(MultiplyPostProcess::SHADER_NAME);
    std::array<MultiplyPostProcess*, 3> fades{};
    // Iterates by reference to the pointer, so each new component is stored in the array and its
    // action joins the chain in creation order.
    for (MultiplyPostProcess*& fade : fades) {
        fade = Engine::GameObject::Create("Fade")->AddComponent<MultiplyPostProcess>();
        fade->SetMaterial(material);
        fade->SetMultiplyRatio(0.9f);
        chain->AddOnRenderImageAction(fade->RenderImageAction());
    }
    // A temporary texture has to be handed back with ReleaseTemporary, as happens after the loop;
    // the destination is a plain local that ends with its scope.
    auto source = Engine::RenderTexture::GetTemporary(1920, 1080, 24);
    Engine::RenderTexture destination(1920, 1080, 0);
    for (auto _ : state) chain->OnRenderImage(source.get(), &destination);
    Engine::RenderTexture::ReleaseTemporary(source);
    // Replaces the forced value with an empty optional, so that it does not carry over into
    // benchmarks run later in the same process.
    Tamsel::Racing::Tiers::TierManager::SetHighlightEffectOn(std::nullopt);
}
BENCHMARK(BM_PostProcessChainOfThreeOn1080p)->Unit(benchmark::kMillisecond);

}  // namespace
