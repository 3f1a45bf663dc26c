// The content check (what `rallux --check-content` runs) over the built-in
// resources, beside its floor: reading and parsing the same JSON files once
// each. Both run in each iteration, interleaved; the time reported is the
// check's and "ratio" is it over the floor's.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/runner/AppTypes.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"

namespace {

// The floor: every JSON resource read and parsed once, by its file.
std::size_t ReadAndParseJsonFiles(const std::vector<std::filesystem::path>& files) {
    std::size_t values = 0;
    for (const std::filesystem::path& file : files) {
        auto text = Engine::FileUtil::ReadAll(file);
        if (!text) continue;
        nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
        values += document.size();
    }
    return values;
}

void BM_ContentCheckBesideReadAndParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // As the app starts before it checks: its types and its layer names.
    Bench::StartApplication(Tamsel::Racing::RegisterAppTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    std::vector<std::filesystem::path> jsonFiles;
    for (const std::string& path : Engine::Resources::LoadAllPaths(""))
        if (auto file = Engine::Resources::Resolve(path); file && file->extension() == ".json")
            jsonFiles.push_back(*file);
    double checkSeconds = 0.0, floorSeconds = 0.0;
    int documents = 0;
    bool clean = true;
    for (auto _ : state) {
        // Each check starts with nothing loaded, as a run of the app does.
        Engine::Content::UnloadAll();
        const auto start = Clock::now();
        const Engine::ContentReport report = Engine::ContentCheck::Run();
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(ReadAndParseJsonFiles(jsonFiles));
        const auto end = Clock::now();
        documents = report.documents;
        clean = clean && report.ok();
        const double check = std::chrono::duration<double>(middle - start).count();
        checkSeconds += check;
        floorSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(check);
    }
    if (!clean) state.SkipWithError("the built-in content has problems (rallux --check-content lists them)");
    const double n = static_cast<double>(state.iterations());
    state.counters["documents"] = documents;
    state.counters["json_files"] = static_cast<double>(jsonFiles.size());
    state.counters["floor_ms"] = floorSeconds * 1e3 / n;
    state.counters["ratio"] = floorSeconds > 0.0 ? checkSeconds / floorSeconds : 0.0;
    Engine::Application::Reset();
}
BENCHMARK(BM_ContentCheckBesideReadAndParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
