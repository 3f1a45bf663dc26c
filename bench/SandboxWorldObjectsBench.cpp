// The world-object service's frame: one update and one late update pass over
// 500 world objects, each in a state of two behaviours, which must not
// allocate.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/SandboxBenchWorldObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"

namespace {

using namespace KOVA::WorldObjects;

// Builds the scene before anything is measured: the service is created, published through the
// Locator and initialized, and only then do the objects call TryInitialize. The check on
// UpdateOrder confirms that all 500 reached the service. Each measured pass then drives the
// service directly, without an engine tick, and the service is cleaned up before the application
// is reset.
void BM_SandboxWorldObjectService500(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Application::Tick(1.0f / 60.0f);
    auto* service = Engine::GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
    KOVA::Services::Locator::Set(service);
    service->Initialize();
    for (int i = 0; i < 500; ++i) {
        Bench::MakeIdleWorldObject("WorldObject" + std::to_string(i))->TryInitialize();
    }
    if (service->UpdateOrder().size() != 500) state.SkipWithError("the objects did not register");
    Bench::MeasureAllocations(state, [&] {
        service->UpdateService(1.0f / 60.0f);
        service->LateUpdateService(1.0f / 60.0f);
    });
    // Counts objects instead of frames: 10 iterations report 5,000 items.
    state.SetItemsProcessed(state.iterations() * 500);
    service->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxWorldObjectService500);

}  // namespace
