// What the asset packs and the typed resource loads cost: opening a pack of
// 1,000 entries and loading 100 named assets from it (then closing it with
// its objects), and loading 100 built-in templates by type, from files and
// from the per-path cache.
#include <cstdint>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/Content.h"

namespace {

namespace fs = std::filesystem;

// The raw string breaks off inside the name's quotes so that the number lands in the JSON value:
// Template(7) is an object named "Prop7" with the children "Part" and "Other".
std::string Template(int i) {
    return R"({ "name": "Prop)" + std::to_string(i) + R"(", "children": [ { "name": "Part" }, { "name": "Other" } ] })";
}

void BM_OpenPackOf1000AndLoad100(benchmark::State& state) {
    Bench::StartApplication();
    Bench::TempFolder folder;
    // Even numbers become text files and odd ones JSON templates, 500 of each. The loading loop
    // below relies on this split. The files are written and packed before the timed loop, so
    // building the pack is not measured.
    for (int i = 0; i < 1000; ++i) {
        const bool text = i % 2 == 0;
        Engine::FileUtil::WriteAllAtomic(
            folder.Path() / "Sources" / ("Entry" + std::to_string(i) + (text ? ".txt" : ".json")),
            text ? "a short line of text " + std::to_string(i) : Template(i));
    }
    const fs::path file = folder.Path() / "bench.engine3d";
    if (!Engine::AssetPackBuilder::BuildToFile(folder.Path() / "Sources", file)) {
        state.SkipWithError("the pack was not built");
        return;
    }
    std::int64_t loaded = 0;
    for (auto _ : state) {
        Engine::AssetPack* pack = Engine::AssetPack::LoadFromFile(file);
        for (int i = 0; i < 1000; i += 10) {
            // Adds one in every second step, so that text and templates alternate: i = 0 gives
            // Entry0 (text), 10 gives Entry11 (template), 20 gives Entry20 and 990 gives Entry991.
            // A plain step of 10 would meet even numbers alone, and so no template.
            const std::string name = "Entry" + std::to_string(i + (i / 10) % 2);
            loaded += pack->LoadAsset(name) != nullptr ? 1 : 0;
        }
        benchmark::DoNotOptimize(loaded);
        // Closing is part of the timed round, and it makes the next round open the file anew.
        pack->Unload(true);
    }
    if (loaded != state.iterations() * 100) state.SkipWithError("not every entry of the pack loaded");
    state.SetItemsProcessed(state.iterations() * 100);
    Engine::Application::Reset();
}
BENCHMARK(BM_OpenPackOf1000AndLoad100)->Unit(benchmark::kMillisecond);

// arg 0: every iteration reads the files; arg 1: from the per-path cache.
void BM_Load100BuiltInTemplatesByType(benchmark::State& state) {
    Bench::StartApplication();
    Bench::TempFolder folder;
    for (int i = 0; i < 100; ++i)
        Engine::FileUtil::WriteAllAtomic(folder.Path() / "Props" / ("Prop" + std::to_string(i) + ".json"), Template(i));
    // The root is shared by the whole engine, while the folder is deleted when this function
    // returns, so the old root is kept here and put back before that happens.
    const fs::path previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(folder.Path());
    const bool cached = state.range(0) == 1;
    std::int64_t loaded = 0;
    for (auto _ : state) {
        // Both the typed cache and the content cache are emptied, with the clock stopped, so that
        // the round times the reads and not the clearing. With arg 1 nothing is cleared: the first
        // round still fills the cache from the files, and its cost is spread over the rounds that
        // follow.
        if (!cached) {
            state.PauseTiming();
            Engine::Resources::UnloadAllTyped();
            Engine::Content::UnloadAll();
            state.ResumeTiming();
        }
        for (int i = 0; i < 100; ++i)
            loaded += Engine::Resources::Load<Engine::GameObject>("Props/Prop" + std::to_string(i)) != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(loaded);
    }
    // Each round adds one for every non-null result, so a single failed load leaves the total
    // short of 100 a round.
    if (loaded != state.iterations() * 100) state.SkipWithError("not every template loaded");
    state.SetItemsProcessed(state.iterations() * 100);
    Engine::Resources::SetRoot(previous);
    Engine::Application::Reset();
}
BENCHMARK(BM_Load100BuiltInTemplatesByType)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
