// A full 20 x 15 track: saving it (the track table built from the scene,
// encoded and written whole) and loading it (read, decoded, its records
// filed, its assets loaded from the catalog and every object placed).
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/stage/GameStageTypes.h"

namespace {

using namespace Tamsel::Racing;

constexpr const char* kTrackFileBenchStageId = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct TrackFileBenchScene {
    GridObjectManager* manager = nullptr;
    std::shared_ptr<GridDataManager> data;
    std::shared_ptr<GridLoader> loader;
};

TrackFileBenchScene StartTrackFileBench() {
    Bench::StartApplication(RegisterGameStageTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    handler->GetGrid()->Attributes().SetID(kTrackFileBenchStageId);
    TrackFileBenchScene scene;
    scene.manager = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
    RacingServices::Set(scene.manager);
    scene.manager->Initialize();
    scene.data = std::make_shared<GridDataManager>();
    RacingServices::Set(scene.data);
    scene.loader = std::make_shared<GridLoader>();
    RacingServices::Set(scene.loader);
    // A piece on every tile but the last row, a decoration on every tile of the last row.
    const Grid* grid = handler->GetGrid();
    const auto* piece = Engine::Content::LoadTemplate("Templates/TrackPieces/1x1_Straight");
    const auto* tree = Engine::Content::LoadTemplate("Templates/GridObjects/TreeDecoration");
    for (const auto& tile : grid->Tiles()) {
        const bool lastRow = tile->TileIndex() > 280;
        auto* copy = Engine::Instantiate(lastRow ? tree : piece);
        auto* gridObject = copy->GetComponent<GridObject>();
        gridObject->Initialize(nullptr, true);
        gridObject->transform()->setPosition(tile->transform()->position() +
                                             Engine::Vector3(lastRow ? 2.5f : 0.0f, 0, 0));
        Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
    }
    return scene;
}

void BM_TrackFileSave(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    for (auto _ : state) benchmark::DoNotOptimize(GridSaveLoadHandler::SaveGridData());
    state.SetItemsProcessed(state.iterations() * 300);
    scene.manager->DestroyAllRegisteredObjects();
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackFileSave)->Unit(benchmark::kMillisecond);

void BM_TrackFileLoad(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    GridSaveLoadHandler::SaveGridData();
    scene.manager->DestroyAllRegisteredObjects();
    for (auto _ : state) {
        scene.data->GridSaveData = GridSaveLoadHandler::LoadGridData(kTrackFileBenchStageId);
        scene.loader->Initialize();
        while (!scene.loader->IsGridReady()) Engine::Application::Tick(1.0f / 60.0f);
        scene.loader->InitializeMechanics();
        state.PauseTiming();
        scene.manager->DestroyAllRegisteredObjects();
        scene.loader->CleanUp();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 300);
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackFileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
