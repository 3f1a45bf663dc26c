// The engine console's collection: appending messages to a console that is
// full at its limit of 200 entries (each new one drops the oldest), with the
// console's content hidden as it mostly is. The cost per message stays the
// same however many came before.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "tools/dashboard/EngineConsoleTab.h"

namespace {

using Tamsel::Debugging::Dashboard::EngineConsoleTab;

void BM_EngineConsoleAppend(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::string message = "[Stage] Stage 12 is ready, 6 racers on the grid";
    const std::string stackTrace = "Stage::Initialize\nGameInitializer::Start";
    for (auto _ : state) {
        EngineConsoleTab::ResetStatics();
        for (int i = 0; i < count; ++i)
            EngineConsoleTab::HandleLog(message, stackTrace,
                                        i % 7 == 0 ? Engine::LogType::Warning : Engine::LogType::Log);
        benchmark::DoNotOptimize(EngineConsoleTab::ConsoleEvents().size());
    }
    if (EngineConsoleTab::ConsoleEvents().size() != 200) state.SkipWithError("the console is not at its limit");
    EngineConsoleTab::ResetStatics();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineConsoleAppend)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
