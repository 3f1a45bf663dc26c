// The per-frame cost of the tweening library: 1,000 active tweens and 100
// sequences advanced by one manual update per frame. The "allocs_per_frame"
// counter shows that a frame allocates nothing once everything has started.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"

namespace {

using namespace Engine;
using namespace Engine::Tweening;

constexpr float kFrame = 1.0f / 60.0f;

void BM_TweensAndSequencesPerFrame(benchmark::State& state) {
    Bench::StartApplication();
    Tweens::SetDefaultUpdateType(UpdateType::Manual);

    // 500 float tweens and 500 transform tweens, all endless.
    std::vector<float> values(500, 0.0f);
    std::vector<Transform*> transforms;
    for (int i = 0; i < 100; ++i) transforms.push_back(GameObject::Create("Box")->transform());
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 500; ++i) {
        Transform* t = transforms[static_cast<std::size_t>(i % 100)];
        if (i % 2 == 0)
            DOLocalMove(t, Vector3(1, 2, 3), 0.75f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        else
            DOScale(t, 2.0f, 0.6f).SetLoops(-1, LoopType::Restart).SetEase(Ease::OutElastic);
    }

    // 100 sequences of two joined tweens, an interval and a callback, looping.
    int callbacks = 0;
    std::vector<float> rings(200, 0.0f);
    for (int i = 0; i < 100; ++i) {
        float* a = &rings[static_cast<std::size_t>(2 * i)];
        float* b = &rings[static_cast<std::size_t>(2 * i + 1)];
        Tweens::NewSequence()
            .Append(Tweens::To<float>([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.3f))
            .Join(Tweens::To<float>([b] { return *b; }, [b](float x) { *b = x; }, 0.0f, 0.2f).SetDelay(0.1f))
            .AppendInterval(0.1f)
            .AppendCallback([&callbacks] { ++callbacks; })
            .SetLoops(-1, LoopType::Restart);
    }

    Tweens::ManualUpdate(kFrame, kFrame);  // every tween starts and captures its values
    Bench::MeasureAllocations(state, [] { Tweens::ManualUpdate(kFrame, kFrame); });
    state.counters["active_tweens"] = Tweens::TotalActiveTweens();
    state.SetItemsProcessed(state.iterations() * 1100);
    benchmark::DoNotOptimize(callbacks);
    Application::Reset();
}
BENCHMARK(BM_TweensAndSequencesPerFrame);

}  // namespace
