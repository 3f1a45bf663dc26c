// The native side's messages: one frame step delivering 1,000 queued
// messages to a named object among a scene of others (each message finds
// its object by name and calls its handler through the message table).
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "engine/platform/NativeCalls.h"

namespace {

struct NativeMessageSink : Engine::Behaviour {
    std::size_t bytes = 0;
    void Awake() override {
        Engine::MessageTable::Register(this, "InternetIsReachableCallback",
                                       [this](std::string_view value) { bytes += value.size(); });
    }
};

void BM_DeliverQueuedNativeMessages(benchmark::State& state) {
    Bench::StartApplication();
    const int messages = static_cast<int>(state.range(0));
    for (int i = 0; i < 200; ++i) Engine::GameObject::Create("Object " + std::to_string(i));
    auto* sink = Engine::GameObject::Create("TamselReachability")->AddComponent<NativeMessageSink>();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < messages; ++i)
            Engine::NativeCalls::SendMessage("TamselReachability", "InternetIsReachableCallback", "true");
        state.ResumeTiming();
        benchmark::DoNotOptimize(Engine::NativeCalls::DeliverPending());
    }
    if (sink->bytes != static_cast<std::size_t>(state.iterations()) * messages * 4)
        state.SkipWithError("a message was not delivered");
    state.SetItemsProcessed(state.iterations() * messages);
    Engine::Application::Reset();
}
BENCHMARK(BM_DeliverQueuedNativeMessages)->Arg(1000);

}  // namespace
