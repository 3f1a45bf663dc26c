// The game's asset loader and the component map of a loaded visual: 1,000
// callers loading five handles each and unloading them (the caller lookup is
// a linear scan), and typed look-ups over a map of 500 entries.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"

namespace {

using Tamsel::Racing::AssetLoader;
using Tamsel::Racing::AssetVisual;

// Starts a fresh engine for each benchmark here. The asset types are registered after
// StartApplication because that call puts the type registry back to its state at program start, so
// types registered before it would be forgotten again.
void Start() {
    Bench::StartApplication(Tamsel::Racing::RegisterRenderingTypes);
    Tamsel::Assets::RegisterAssetTypes();
}

void BM_LoadAndUnload1000CallersOf5Handles(benchmark::State& state) {
    Start();
    // The integers are never read: the address of each element is the identity of one caller. The
    // vector keeps its size for the whole run, so the addresses used for loading still match when
    // unloading.
    std::vector<int> callers(1000);
    std::vector<AssetLoader::HandlePtr> handles(callers.size() * 5);
    for (auto _ : state) {
        for (std::size_t i = 0; i < handles.size(); ++i)
            handles[i] = Tamsel::Racing::AssetLoaderExtension::Load(&callers[i / 5], "AssetsLightCrate");
        Engine::Application::Tick(1.0f / 60.0f);
        // Counts down with an unsigned index: the test reads i and then lowers it, so the body
        // sees 4999 down to 0 and the loop ends without wrapping below zero. As in the loading
        // loop, i / 5 gives the owner, so handles 4995 to 4999 belong to caller 999.
        for (std::size_t i = handles.size(); i-- > 0;)
            if (!Tamsel::Racing::AssetLoaderExtension::Unload(&callers[i / 5], handles[i]))
                state.SkipWithError("a caller could not unload its own handle");
        // A caller left over from one round would lengthen the list that the next round has to
        // scan.
        if (!AssetLoader::Instance().CallerHandles().empty()) state.SkipWithError("a caller was left behind");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handles.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_LoadAndUnload1000CallersOf5Handles)->Unit(benchmark::kMillisecond);

void BM_GetAssetOver500Entries(benchmark::State& state) {
    Start();
    Engine::GameObject* root = Engine::GameObject::Create("Visual");
    for (int i = 0; i < 500; ++i)
        Engine::GameObject::Create("Part" + std::to_string(i), root->transform())->AddComponent<Engine::MeshRenderer>();
    auto* visual = root->AddComponent<AssetVisual>();
    if (visual->AssetMap().size() < 500) state.SkipWithError("the map does not hold every renderer");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(visual->GetAsset<Engine::MeshRenderer>("Part" + std::to_string(i)));
        // 37 shares no factor with 500, so the index visits all 500 names before one repeats, in
        // scattered order: 0, 37, 74 and on to 481, then 18.
        i = (i + 37) % 500;
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_GetAssetOver500Entries);

}  // namespace
