// The sandbox services' frame cost: one update and one late update of ten
// services (nine scene services and the material duplicator), half of them
// pause-aware, which must not allocate.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/services/SandboxTestService.h"

namespace {

using KOVA::Services::eServiceCleanUpPriority;
using KOVA::Services::eServiceInitializationPriority;
using KOVA::Services::eServiceUpdatePriority;
using KOVA::Services::SandboxTestService;

// Fills a services handler with nine test services, initialises them through it and measures one
// update followed by one late update. The handler drives every service, so the benchmark never
// calls one directly once it has been added. Clean-up comes before removal, while the handler
// still holds its services.
void BM_SandboxUpdateServices10(benchmark::State& state) {
    Bench::StartApplication(KOVA::RegisterSandboxTypes);
    Engine::Application::Tick(1.0f / 60.0f);
    auto* handler = Engine::GameObject::Create("Services")->AddComponent<KOVA::SandboxServicesHandler>();
    for (int i = 0; i < 9; ++i) {
        auto* service = Engine::GameObject::Create("Service")->AddComponent<SandboxTestService>();
        // Runs from 8 for the first service down to 0 for the last, so the services are added in
        // the reverse of their numeric priority.
        const int priority = 8 - i % 9;
        service->SetPriorities(static_cast<eServiceInitializationPriority>(priority),
                               static_cast<eServiceUpdatePriority>(priority),
                               static_cast<eServiceCleanUpPriority>(priority));
        // Even indices 0, 2, 4, 6 and 8 are set, five of the nine.
        service->SetIsHandlingPauseManager(i % 2 == 0);
        handler->AddSerializedService(service);
    }
    // Done before initialising and measuring, so that creating the pause manager is not counted in
    // a frame.
    Tamsel::Pausing::PauseManager::PrewarmInstance();
    handler->InitializeServices();
    Bench::MeasureAllocations(state, [&] {
        handler->UpdateServices(1.0f / 60.0f);
        handler->LateUpdateServices(1.0f / 60.0f);
    });
    // Reads the size before the services are removed, and takes it from the handler so that
    // services it holds beyond the nine are counted too.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handler->Services().size()));
    handler->CleanUpServices();
    handler->RemoveServices();
    Engine::Application::Reset();
}
BENCHMARK(BM_SandboxUpdateServices10);

}  // namespace
