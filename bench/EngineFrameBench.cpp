// The per-object cost of one engine frame: many active behaviours (beside a
// bare loop of virtual Update calls over the same objects, the floor the frame
// is measured against), and many suspended routines.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

struct Ticker : Engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    Bench::StartApplication();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::GameObject::Create("T")->AddComponent<Ticker>();
    Engine::Application::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Application::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Application::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000);

void BM_BareVirtualUpdates(benchmark::State& state) {
    Bench::StartApplication();
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::Behaviour*> behaviours;
    for (int i = 0; i < count; ++i) behaviours.push_back(Engine::GameObject::Create("T")->AddComponent<Ticker>());
    for (auto _ : state) {
        for (Engine::Behaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Application::Reset();
}
BENCHMARK(BM_BareVirtualUpdates)->Arg(10000);

void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
    Bench::StartApplication();
    const int count = static_cast<int>(state.range(0));
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Ticker>();
    bool never = false;
    auto waiting = [&never]() -> Engine::Routine { co_await Engine::WaitUntil{[&never] { return never; }}; };
    for (int i = 0; i < count; ++i) host->StartCoroutine(waiting());
    Engine::Application::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Application::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Application::Reset();
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(10000);

}  // namespace
