// The garage's loaded window on a selection change, over the shipped garage
// scene and the whole car catalogue: each window load re-parents the
// borrowed car visuals onto the slots of nine floors and gives the locked
// cars their silhouette (their materials are copied once, on the first load).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageTypes.h"

namespace {

using namespace Tamsel::Racing;

void BM_GarageLoadFloorsAroundIndex(benchmark::State& state) {
    Bench::StartApplication(RegisterGarageTypes);
    auto progression = std::make_shared<VehicleProgressionManager>();
    RacingServices::Set(progression);
    progression->Initialize();
    progression->UnlockFtuxVehicle();
    RacingServices::Set(std::make_shared<MaterialDuplicator>());
    Engine::SceneManager::LoadScene("Garage");
    Engine::Application::Tick(1.0f / 60.0f);
    auto* manager = Engine::FindObjectOfType<GarageManager>();
    if (manager == nullptr) {
        state.SkipWithError("the garage scene has no manager");
        Engine::Application::Reset();
        return;
    }
    manager->Initialize();
    const int floors = manager->m_GarageScrollItemController->EntryCount();
    manager->TriggerInitialLoad(0);
    int middle = 0;
    Bench::MeasureAllocations(
        state,
        [&] {
            middle = (middle + 1) % floors;
            manager->LoadFloorsAroundIndex(middle, false);
            benchmark::DoNotOptimize(manager->CurrentFloors().data());
        },
        "allocs_per_window");
    state.counters["floors"] = floors;
    manager->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_GarageLoadFloorsAroundIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
