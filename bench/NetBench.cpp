// The network layer's frame pump: 100 parallel 64 KB GETs from a loopback
// server driven to completion by frames, and the cost one frame adds while 50
// transfers wait on a server that does not answer.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/content/DataAsset.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "tests/support/TestHttpServer.h"

namespace {

// Starts the application with a fresh settings object, then drives web requests against a local
// test server by ticking frames. The GET benchmark sends its whole batch before the first tick and
// pumps until no request is active, so its time includes the waits between frames. The idle
// benchmark opens its transfers beforehand and times the tick alone.
void UseDefaultNetworkSettings() {
    Bench::StartApplication();
    Engine::NetworkSettings::SetCurrent(Engine::DataAsset::CreateInstance<Engine::NetworkSettings>());
}

void BM_ParallelLoopbackGets(benchmark::State& state) {
    UseDefaultNetworkSettings();
    EngineTesting::TestHttpServer server;
    server.ServeBody("/asset", std::string(64 * 1024, 'x'));
    const int count = static_cast<int>(state.range(0));
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<Engine::WebRequest>> requests;
        for (int i = 0; i < count; ++i) {
            requests.push_back(Engine::WebRequest::Get(server.Url("/asset")));
            requests.back()->SendWebRequest();
        }
        // Requests progress as frames tick, so this loop runs until the last one ends. The wait
        // between frames is capped at 5 ms, which avoids spinning while still returning to the
        // tick regularly.
        while (Engine::WebRequest::ActiveCount() > 0) {
            Engine::Application::Tick(1.0f / 60.0f);
            ++frames;
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        // A request that failed is no longer active either, so the end of the pump does not prove
        // success and each result is checked.
        for (const auto& request : requests)
            if (request->result() != Engine::WebRequestResult::Success) state.SkipWithError("a GET failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * 64 * 1024);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    Engine::Application::Reset();
}
// Real time is used because the pump spends part of its time waiting, which CPU time would leave
// out.
BENCHMARK(BM_ParallelLoopbackGets)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PumpWithIdleTransfers(benchmark::State& state) {
    UseDefaultNetworkSettings();
    EngineTesting::TestHttpServer server;
    server.ServeSilence("/silent");
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Engine::WebRequest>> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back(Engine::WebRequest::Get(server.Url("/silent")));
        requests.back()->SendWebRequest();
    }
    // Let the connections open before measuring.
    for (int i = 0; i < 20; ++i) {
        Engine::Application::Tick(1.0f / 60.0f);
        Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
    }
    // No WaitForActivity here: its wait of up to 5 ms would swamp the cost of the tick.
    for (auto _ : state) Engine::Application::Tick(1.0f / 60.0f);
    // Read before the reset, so the counter shows how many transfers were still active when timing
    // ended.
    state.counters["transfers"] = static_cast<double>(Engine::WebRequest::ActiveCount());
    Engine::Application::Reset();
}
BENCHMARK(BM_PumpWithIdleTransfers)->Arg(50);

}  // namespace
