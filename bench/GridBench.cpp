// The track grid's hot paths: world positions turned into tile indexes and
// tiles over a 20 x 15 grid of 10-unit tiles; one frame of component updates
// for 300 and 500 grid objects with four components each, with the
// allocation count of that frame (it allocates nothing); and the snap test of
// a 3 x 3 piece dragged over pieces, which runs on every drag step.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridTypes.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"

namespace {

using namespace Tamsel::Racing;

/// A component with a little per-frame work.
struct SpinningComponent : GridObjectComponent {
    float angle = 0.0f;
    void UpdateComponent(float deltaTime) override { angle += 90.0f * deltaTime; }
};

void BM_GridPositionToTile(benchmark::State& state) {
    Bench::StartApplication(RegisterGridTypes);
    const GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < 1024; ++i)
        points.push_back(
            {static_cast<float>((i * 37) % 220) - 10.0f, 0.0f, static_cast<float>((i * 53) % 170) - 10.0f});
    long found = 0;
    for (auto _ : state) {
        for (const Engine::Vector3& point : points) {
            found += handler->PositionToIndex(point);
            benchmark::DoNotOptimize(handler->GetTileFromWorldPosition(point));
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_GridPositionToTile);

void BM_GridObjectComponentFrame(benchmark::State& state) {
    Bench::StartApplication(RegisterGridTypes);
    auto* manager = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
    RacingServices::Set(manager);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* node = Engine::GameObject::Create("GridObject");
        auto* gridObject = node->AddComponent<GridObject>();
        for (int c = 0; c < 4; ++c)
            gridObject->AddGridObjectComponent(node->AddComponent<SpinningComponent>(), false, false);
        gridObject->Initialize(nullptr, true);
    }
    Bench::MeasureAllocations(state, [&] {
        manager->UpdateAllRegisteredGridObjects(1.0f / 60.0f);
        manager->LateUpdateAllRegisteredGridObjects(1.0f / 60.0f);
    });
    state.SetItemsProcessed(state.iterations() * count * 4);
    manager->DestroyAllRegisteredObjects();  // cleaned up, as the stage's end does
    Engine::Application::Reset();
}
BENCHMARK(BM_GridObjectComponentFrame)->Arg(300)->Arg(500);

/// A piece named after its item id; it wakes once its id is set.
GridObject* MakeBenchPiece(const char* name, int sizeX, int sizeZ) {
    auto* node = Engine::GameObject::Create(name);
    node->SetActive(false);
    auto* footprint = node->AddComponent<TrackGrid>();
    footprint->SetFootprint(
        10, sizeX, sizeZ,
        std::vector<Tile::ePlacementFlag>(static_cast<std::size_t>(sizeX * sizeZ), Tile::ePlacementFlag::NONE));
    auto* gridObject = node->AddComponent<GridObject>();
    gridObject->SetItemIDValue(name);
    gridObject->SetTrackGrid(footprint);
    node->SetActive(true);
    return gridObject;
}

void BM_CanSnap3x3AtCurrentPosition(benchmark::State& state) {
    Bench::StartApplication(RegisterGridTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    // Every other tile holds a replaceable 1 x 1 piece.
    std::vector<GridObject*> occupants;
    for (int index = 1; index <= 300; index += 2) {
        GridObject* occupant = MakeBenchPiece("Occupant", 1, 1);
        occupant->AttachToTile(handler->GetGrid()->GetTileFromIndex(index), false);
        occupants.push_back(occupant);
    }
    GridObject* dragged = MakeBenchPiece("Plaza", 3, 3);
    std::vector<Engine::Vector3> steps;
    for (int i = 0; i < 64; ++i)
        steps.push_back({15.0f + static_cast<float>((i * 7) % 170), 0.0f, 15.0f + static_cast<float>((i * 11) % 120)});
    long snappable = 0;
    std::size_t step = 0;
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        dragged->transform()->setPosition(steps[step++ % steps.size()]);
        snappable += Grids::GridObjectPlacement::CanSnapGridObjectAtCurrentPosition(dragged, handler) ? 1 : 0;
    }
    state.counters["allocs_per_test"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(snappable);
    for (GridObject* occupant : occupants) occupant->CleanUp();
    dragged->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_CanSnap3x3AtCurrentPosition);

}  // namespace
