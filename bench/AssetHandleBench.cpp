// The asset handles' bookkeeping: taking, loading and unloading 1,000
// built-in handles over 100 keys (ten handles share each key's load, which
// completes in one frame), and the AllLoaded and AllUnloaded counting of a
// collection of 300 handles.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/AssetHandles.h"

namespace {

using Tamsel::Assets::AssetHandlePtr;

void StartAssetBench() { Bench::StartApplication(Tamsel::RegisterContentTypes); }

void BM_GetLoadUnload1000HandlesOver100Keys(benchmark::State& state) {
    StartAssetBench();
    auto resources = std::make_shared<Tamsel::Assets::Builtin::BuiltinResources>("");
    // 100 keys of one template (the key's extension is not part of the path),
    // so the engine reads the document once and the handles' work is measured.
    std::vector<std::string> keys;
    for (int k = 0; k < 100; ++k) keys.push_back("Templates/Assets/CrateLid." + std::to_string(k));
    std::vector<std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>>> handles;
    handles.reserve(1000);
    std::int64_t loaded = 0;
    for (auto _ : state) {
        for (const std::string& key : keys)
            for (int i = 0; i < 10; ++i) handles.push_back(resources->GetHandle<Engine::GameObject>(key));
        for (const auto& handle : handles) handle->Load();
        Engine::Application::Tick(1.0f / 60.0f);
        for (const auto& handle : handles) loaded += handle->IsLoaded() ? 1 : 0;
        for (const auto& handle : handles) handle->Unload();
        for (const auto& handle : handles) handle->Dispose();
        handles.clear();
    }
    if (loaded != state.iterations() * 1000) state.SkipWithError("not every handle loaded");
    state.SetItemsProcessed(state.iterations() * 1000);
    resources.reset();
    Engine::Application::Reset();
}
BENCHMARK(BM_GetLoadUnload1000HandlesOver100Keys)->Unit(benchmark::kMillisecond);

void BM_CollectionAllLoadedOf300Handles(benchmark::State& state) {
    StartAssetBench();
    auto resources = std::make_shared<Tamsel::Assets::Debug::DebugResources>();
    Engine::GameObject* asset = Engine::GameObject::Create("Loaded");
    Tamsel::Assets::AssetHandleCollection collection;
    std::vector<AssetHandlePtr> handles;
    for (int i = 0; i < 300; ++i) {
        auto handle = resources->GetHandle<Engine::GameObject>("Piece" + std::to_string(i % 30));
        static_cast<Tamsel::Assets::Debug::DebugAssetHandle<Engine::GameObject>&>(*handle).SetAsset(asset);
        collection.Add(handle);
        handles.push_back(handle);
    }
    int allLoaded = 0;
    int allUnloaded = 0;
    collection.AllLoaded += [&allLoaded](Tamsel::Assets::AssetHandleCollection&) { ++allLoaded; };
    collection.AllUnloaded += [&allUnloaded](Tamsel::Assets::AssetHandleCollection&) { ++allUnloaded; };
    for (auto _ : state) {
        // The members' own events, as their loads and unloads raise them.
        for (const AssetHandlePtr& handle : handles) handle->Loaded.Invoke(*handle);
        for (const AssetHandlePtr& handle : handles) handle->Unloaded.Invoke(*handle);
    }
    if (allLoaded != state.iterations() || allUnloaded != state.iterations())
        state.SkipWithError("AllLoaded or AllUnloaded was not raised once a round");
    state.SetItemsProcessed(state.iterations() * 300);
    collection.Dispose();
    resources.reset();
    Engine::Application::Reset();
}
BENCHMARK(BM_CollectionAllLoadedOf300Handles);

}  // namespace
