// The deletion hint's pass for the held piece on every moved frame, on a
// 20 x 15 grid of 10-unit tiles with 100 placed pieces, one of them locked in
// place: the held 2 x 1 piece steps along a row, so that most passes mark
// what it would replace and some find the locked tile.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridObjectDeletionHintHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/VFXHandler.h"

namespace {

using namespace Tamsel::Racing;

GridObject* DeletionHintBenchPiece(const std::string& name, int sizeX) {
    auto* node = Engine::GameObject::Create(name);
    node->SetActive(false);
    auto* footprint = node->AddComponent<TrackGrid>();
    footprint->SetFootprint(10, sizeX, 1, std::vector<Tile::ePlacementFlag>(static_cast<std::size_t>(sizeX)));
    auto* object = node->AddComponent<GridObject>();
    object->SetItemIDValue(name);
    object->SetTrackGrid(footprint);
    node->SetActive(true);
    object->Initialize(nullptr, true);
    return object;
}

void BM_DeletionHintPassPerMovedFrame(benchmark::State& state) {
    Bench::StartApplication(RegisterBuilderTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    auto* objects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
    RacingServices::Set(objects);
    objects->Initialize();
    RacingServices::Set(Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>());
    std::vector<GridObject*> placed;
    for (int i = 0; i < 100; ++i) {
        GridObject* piece = DeletionHintBenchPiece("Placed" + std::to_string(i), 1);
        piece->AttachToTile(handler->GetGrid()->GetTileFromIndex(1 + (i * 3) % 300), false);
        placed.push_back(piece);
    }
    handler->GetGrid()->GetTileFromIndex(10)->SetIsLocked(true);
    GridObject* held = DeletionHintBenchPiece("Held", 2);
    GridObjectDeletionHintHandler hints;
    const std::vector<Engine::Ref<GridObject>> moved{Engine::Ref<GridObject>(held)};
    int step = 0;
    for (auto _ : state) {
        held->transform()->setPosition({static_cast<float>(step % 18) * 10.0f, 3.0f, 0.0f});
        hints.ProcessTouchMovedDeletionHints(moved, handler);
        benchmark::DoNotOptimize(hints.CurrentDeletionHighlightedGridObjects().size());
        ++step;
    }
    state.counters["marked"] = static_cast<double>(hints.CurrentDeletionHighlightedGridObjects().size());
    hints.CleanUp();
    held->CleanUp();
    for (GridObject* piece : placed) piece->CleanUp();
}
BENCHMARK(BM_DeletionHintPassPerMovedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
