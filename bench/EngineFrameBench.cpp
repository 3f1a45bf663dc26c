// The per-object cost of one engine frame: many active behaviours (beside a
// bare loop of virtual Update calls over the same objects, the floor the frame
// is measured against), and many suspended routines (beside the same waits
// checked in a bare loop).
#include <chrono>
#include <functional>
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

// --- Waiting routines beside the same waits checked in a bare loop ---------------------

// The waits a routine of the game spends most frames in: a timed wait (each
// routine waking on its own period, so a few wake each frame) or a condition
// asked each frame.
enum class eWaitBench { Seconds = 0, Predicate = 1 };

struct BareWait {
    double until = 0.0;
    double period = 0.0;
    std::function<bool()> condition;
};

// One frame of the floor: every wait's condition checked in a plain loop, a
// timed wait re-armed when it is over (as the routine's loop does).
long BareWaitFrame(std::vector<BareWait>& waits, eWaitBench kind, double now) {
    long woken = 0;
    for (BareWait& wait : waits) {
        if (kind == eWaitBench::Seconds) {
            if (now >= wait.until) {
                wait.until = now + wait.period;
                ++woken;
            }
        } else if (wait.condition()) {
            ++woken;
        }
    }
    benchmark::DoNotOptimize(woken);
    return woken;
}

// Each iteration runs one engine frame of `count` waiting routines and one
// frame of the same waits checked bare, interleaved, so that the machine's
// noise falls on both; the time reported is the engine frame's, and
// "ratio" is it over the bare loop's.
void BM_WaitingRoutinesBesideBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Bench::StartApplication();
    const auto kind = static_cast<eWaitBench>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    constexpr float kFrame = 1.0f / 60.0f;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Ticker>();
    bool never = false;
    long resumed = 0;
    auto timed = [&resumed](float period) -> Engine::Routine {
        for (;;) {
            co_await Engine::WaitForSeconds{period};
            ++resumed;
        }
    };
    auto waiting = [&never]() -> Engine::Routine { co_await Engine::WaitUntil{[&never] { return never; }}; };
    std::vector<BareWait> bare(count);
    for (int i = 0; i < count; ++i) {
        const float period = 0.5f + 1.5f * static_cast<float>(i) / static_cast<float>(count);  // 0.5 s to 2 s
        bare[i].period = period;
        bare[i].until = period;
        bare[i].condition = [&never] { return never; };
        host->StartCoroutine(kind == eWaitBench::Seconds ? timed(period) : waiting());
    }
    Engine::Application::Tick(kFrame);
    double routineSeconds = 0.0, bareSeconds = 0.0, bareNow = 0.0;
    long bareWoken = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Engine::Application::Tick(kFrame);
        const auto middle = Clock::now();
        bareNow += kFrame;
        bareWoken += BareWaitFrame(bare, kind, bareNow);
        const auto end = Clock::now();
        const double frame = std::chrono::duration<double>(middle - start).count();
        routineSeconds += frame;
        bareSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(frame);
    }
    if (Engine::RoutineScheduler::ActiveCount() != static_cast<std::size_t>(count))
        state.SkipWithError("a waiting routine ended");
    state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = bareSeconds > 0.0 ? routineSeconds / bareSeconds : 0.0;
    state.counters["woken_per_frame"] = static_cast<double>(resumed) / static_cast<double>(state.iterations() + 1);
    state.counters["bare_woken_per_frame"] = static_cast<double>(bareWoken) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Application::Reset();
}
BENCHMARK(BM_WaitingRoutinesBesideBareLoop)
    ->ArgNames({"wait", "routines"})
    ->Args({static_cast<int>(eWaitBench::Seconds), 10000})
    ->Args({static_cast<int>(eWaitBench::Predicate), 10000})
    ->UseManualTime();

}  // namespace
