// The touch navigation's per-frame cast: one ray through 50 terrain boxes
// into the shared 50-hit buffer, then the hits sorted nearest first from a
// custom origin with one collider excluded. Neither may allocate.
#include <array>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/RaycastHelper.h"

namespace {

void BM_SandboxRaycast50AndSort(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    const int terrain = KOVA::LayerConstants::Layers().TERRAIN;
    const Engine::Collider* excluded[1] = {};
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* box = Engine::GameObject::Create("Box");
        box->setLayer(terrain);
        // Scattered along the ray so that the cast's own order is not the sorted one.
        box->transform()->setPosition({0, 0, static_cast<float>((i * 37) % 50) * 2.0f + 1.0f});
        auto* collider = box->AddComponent<Engine::BoxCollider>();
        if (i == 10) excluded[0] = collider;
    }
    Engine::Application::Tick(1.0f / 60.0f);
    std::array<Engine::RaycastHit, 50> hits;
    const Engine::Vector3 origin(0, 3, 120);
    const int mask = KOVA::LayerConstants::LayerMasks().TERRAIN;
    int count = 0;
    Bench::MeasureAllocations(
        state,
        [&] {
            count = Engine::Physics::RaycastNonAlloc(Engine::Vector3(0, 0, -1), Engine::Vector3::forward, hits,
                                                     Engine::Physics::kInfinity, mask);
            KOVA::Utilities::RaycastHelper::SortRaycastHits(hits, count, origin, excluded);
            benchmark::DoNotOptimize(hits.data());
        },
        "allocs_per_cast");
    if (count != 50) state.SkipWithError("the ray did not reach the 50 boxes");
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxRaycast50AndSort);

}  // namespace
