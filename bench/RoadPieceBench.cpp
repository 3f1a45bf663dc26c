// The road pieces: loading every catalogued piece template with its lane
// generation (the one-time cost per template), and placing and stitching
// 400 straights on a 20 x 20 grid (every piece meets its neighbours).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceTemplates.h"

namespace {

using namespace Tamsel::Racing;

// Starts the application with the stage's types registered, which both benchmarks do before they
// touch a template. One then loads the templates over and over from an unloaded state. The other
// loads a single template, makes its 400 pieces up front, and times only their attachment to the
// grid.
void StartRoadPieceBench() { Bench::StartApplication(RegisterGameStageTypes); }

void BM_RoadPieceTemplatesLoadWithLanes(benchmark::State& state) {
    StartRoadPieceBench();
    const std::vector<std::string> items = TrackPieceTemplates::CataloguedItems();
    std::vector<std::string> paths;
    // Paths are looked up before the timing starts. An item without a path is left out, so the
    // rate counts loaded paths and not catalogue items.
    for (const std::string& item : items)
        if (auto path = TrackPieceTemplates::PathOfItem(item)) paths.push_back(*path);
    for (auto _ : state) {
        // Without this the later passes would find the templates already loaded. The unloading
        // itself falls within the measured time.
        Engine::Content::UnloadAll();
        for (const std::string& path : paths) benchmark::DoNotOptimize(TrackPieceTemplates::Load(path));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(paths.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_RoadPieceTemplatesLoadWithLanes)->Unit(benchmark::kMillisecond);

// The same pieces are used in all iterations, so neither instantiation nor initialization is
// timed.
void BM_RoadPiecePlaceAndStitch(benchmark::State& state) {
    StartRoadPieceBench();
    const int side = 20;
    GridHandler* handler = Bench::MakeBenchGrid(side, side);
    const Engine::GameObject* straight = TrackPieceTemplates::LoadItem("1x1_Straight");
    std::vector<GridObject*> pieces;
    for (int i = 0; i < side * side; ++i) {
        auto* gridObject = Engine::Instantiate(straight)->GetComponent<GridObject>();
        gridObject->Initialize(nullptr, false);
        pieces.push_back(gridObject);
    }
    for (auto _ : state) {
        for (int i = 0; i < side * side; ++i) {
            // Cells are 10 units apart and filled row by row: piece 25 goes to column 5, row 1, at
            // (50, 0, 10).
            const Engine::Vector3 cell(10.0f * static_cast<float>(i % side), 0.0f,
                                       10.0f * static_cast<float>(i / side));
            pieces[static_cast<std::size_t>(i)]->AttachToTile(handler->GetTileFromWorldPosition(cell), false);
        }
        // Taking the pieces off again is left out of the time, and it gives the next iteration an
        // empty grid to stitch on.
        state.PauseTiming();
        for (GridObject* piece : pieces) piece->DetachFromGrid();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
    // The pieces are cleaned up while the application is still running, so this comes before the
    // reset.
    for (GridObject* piece : pieces) piece->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_RoadPiecePlaceAndStitch)->Unit(benchmark::kMillisecond);

}  // namespace
