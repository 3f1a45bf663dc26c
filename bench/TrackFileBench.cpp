// A full 20 x 15 track: saving it (the track table built from the scene,
// encoded and written whole), loading it (read, decoded, its records filed,
// its assets loaded from the catalog and every object placed) and the file
// alone both ways, each beside the raw write and read of the same bytes and
// beside the general JSON library on the same document. Then
// loads by object count: a piece on every tile and decorations spread over
// the tiles, at 1,000 objects, at the most a 20 x 15 grid holds, and a file
// far above it (whose excess is refused unplaced).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/AnchorRatio.h"
#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/json/JsonValue.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/rendering/TierManager.h"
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

/// Reads the bench's track file and places it, as a scene's start does.
void LoadTrackFileBenchTrack(TrackFileBenchScene& scene) {
    scene.data->GridSaveData = GridSaveLoadHandler::LoadGridData(kTrackFileBenchStageId);
    scene.loader->Initialize();
    while (!scene.loader->IsGridReady()) Engine::Application::Tick(1.0f / 60.0f);
    scene.loader->InitializeMechanics();
}

/// The bench's track file as saved, and a file beside it for the anchors' writes.
struct TrackFileBenchBytes {
    std::filesystem::path path;
    std::filesystem::path anchorPath;
    std::string text;
};

TrackFileBenchBytes SavedTrackFileBenchBytes() {
    GridSaveLoadHandler::SaveGridData();
    TrackFileBenchBytes bytes;
    bytes.path = Utilities::FileSaveLoadHandler::GetDeviceFilePath(kTrackFileBenchStageId).value();
    bytes.anchorPath = bytes.path.parent_path() / "TrackFileBenchAnchor.json";
    bytes.text = Engine::FileUtil::ReadAll(bytes.path).value_or(std::string());
    return bytes;
}

// The save beside writing its bytes whole (as every save writes: a temporary
// file, flushed, renamed over the target) and beside the general JSON
// library writing the same document the same way.
void BM_TrackFileSave(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    const TrackFileBenchBytes bytes = SavedTrackFileBenchBytes();
    const nlohmann::json document = nlohmann::json::parse(bytes.text);
    Bench::MeasureBesideAnchors(
        state, [] { benchmark::DoNotOptimize(GridSaveLoadHandler::SaveGridData()); },
        {{"x_raw_write",
          [&] { benchmark::DoNotOptimize(Engine::FileUtil::WriteAllAtomic(bytes.anchorPath, bytes.text)); }},
         {"x_nlohmann",
          [&] { benchmark::DoNotOptimize(Engine::FileUtil::WriteAllAtomic(bytes.anchorPath, document.dump())); }}});
    state.SetItemsProcessed(state.iterations() * 300);
    scene.manager->DestroyAllRegisteredObjects();
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackFileSave)->UseManualTime()->Unit(benchmark::kMillisecond);

// The load (read, decoded, filed, placed) beside reading its bytes whole and
// beside the general JSON library reading and parsing them.
void BM_TrackFileLoad(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    const TrackFileBenchBytes bytes = SavedTrackFileBenchBytes();
    scene.manager->DestroyAllRegisteredObjects();
    Bench::MeasureBesideAnchors(
        state, [&] { LoadTrackFileBenchTrack(scene); },
        {{"x_raw_read", [&] { benchmark::DoNotOptimize(Engine::FileUtil::ReadAll(bytes.path)); }},
         {"x_nlohmann",
          [&] { benchmark::DoNotOptimize(nlohmann::json::parse(Engine::FileUtil::ReadAll(bytes.path).value())); }}},
        [&] {
            scene.manager->DestroyAllRegisteredObjects();
            scene.loader->CleanUp();
        });
    state.SetItemsProcessed(state.iterations() * 300);
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackFileLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The track file alone, both ways: the table built from the scene, encoded
// and written whole, then read and decoded (what a save followed by a load
// costs before any object is placed), beside writing and reading its bytes
// whole and beside the general JSON library doing the same with them. Its
// goal (printed beside it as goal_ms) is under 1 ms on every run.
void BM_TrackFileRoundTrip(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    const TrackFileBenchBytes bytes = SavedTrackFileBenchBytes();
    const nlohmann::json document = nlohmann::json::parse(bytes.text);
    bool read = true;
    Bench::MeasureBesideAnchors(
        state,
        [&] {
            GridSaveLoadHandler::SaveGridData();
            read = GridSaveLoadHandler::LoadGridData(kTrackFileBenchStageId) != nullptr && read;
        },
        {{"x_raw",
          [&] {
              Engine::FileUtil::WriteAllAtomic(bytes.anchorPath, bytes.text);
              benchmark::DoNotOptimize(Engine::FileUtil::ReadAll(bytes.anchorPath));
          }},
         {"x_nlohmann", [&] {
              Engine::FileUtil::WriteAllAtomic(bytes.anchorPath, document.dump());
              benchmark::DoNotOptimize(nlohmann::json::parse(Engine::FileUtil::ReadAll(bytes.anchorPath).value()));
          }}});
    if (!read) state.SkipWithError("the saved track did not read back");
    // The goal: a save and a load of the full grid under 1 ms of CPU time.
    state.counters["goal_ms"] = 1.0;
    state.SetItemsProcessed(state.iterations() * 300);
    scene.manager->DestroyAllRegisteredObjects();
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackFileRoundTrip)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A track table of `count` objects: a straight on each tile (up to every
/// tile), then decorations on the four quarters of each tile, round the grid.
Tamsel::Json::JsonObjectPtr TrackFileBenchTable(const Grid* grid, int count) {
    auto snapping = Tamsel::Json::MakeObject();
    auto freeform = Tamsel::Json::MakeObject();
    const auto& tiles = grid->Tiles();
    const Engine::Vector3 origin = grid->TilePosition();
    const int tileCount = static_cast<int>(tiles.size());
    auto record = [&](const char* item, Engine::Vector3 position) {
        const Engine::Vector3 offset = position - origin;
        return Tamsel::Json::MakeObject(
            {{"GridObjectID", item},
             {"GridObjectOffsetPosition", Tamsel::Json::MakeArray({offset.x, offset.y, offset.z})},
             {"GridObjectRotation", Tamsel::Json::MakeArray({0.0f, 0.0f, 0.0f})}});
    };
    for (int i = 0; i < count; ++i) {
        const Tile* tile = tiles[static_cast<std::size_t>(i % tileCount)].get();
        if (i < tileCount) {
            snapping->Set("1x1_Straight" + std::to_string(i), record("1x1_Straight", tile->transform()->position()));
            continue;
        }
        const int quarter = (i / tileCount - 1) % 4;
        const Engine::Vector3 shift(quarter % 2 == 0 ? -2.5f : 2.5f, 0.0f, quarter < 2 ? -2.5f : 2.5f);
        freeform->Set("TreeDecoration" + std::to_string(i),
                      record("TreeDecoration", tile->transform()->position() + shift));
    }
    auto table = Tamsel::Json::MakeObject();
    table->Set("GridID", kTrackFileBenchStageId);
    table->Set("SnappingGridObjects", snapping);
    table->Set("FreeformGridObjects", freeform);
    return table;
}

// The tier's limit on decorations is lifted, so that every object placed stays.
void BM_TrackFileLoadObjects(benchmark::State& state) {
    TrackFileBenchScene scene = StartTrackFileBench();
    scene.manager->DestroyAllRegisteredObjects();
    TierManager::SetMaxDecorations(-1);
    const Grid* grid = RacingServices::Get<Grid>();
    GridSaveLoadHandler::SaveGridData(*TrackFileBenchTable(grid, static_cast<int>(state.range(0))));
    // A file above the cap has its excess refused with an error: that error
    // is the expected outcome, kept out of the run's log; any other is not.
    const bool aboveTheCap = state.range(0) > 300 * (1 + GridLoader::MAX_FREEFORM_OBJECTS_PER_TILE);
    Engine::ScopedLogCapture capture;
    for (auto _ : state) {
        LoadTrackFileBenchTrack(scene);
        state.PauseTiming();
        const std::size_t errors = capture->Count(Engine::LogType::Error);
        const bool refused = capture->Contains(Engine::LogType::Error, "they are not placed");
        if (errors != (aboveTheCap ? 1u : 0u) || refused != aboveTheCap) {
            for (const auto& entry : capture->Entries())
                if (entry.type == Engine::LogType::Error) std::fprintf(stderr, "%s\n", entry.message.c_str());
            state.SkipWithError("the load logged other errors than the cap's refusal");
            state.ResumeTiming();
            break;
        }
        capture.log().Clear();
        state.counters["placed"] = static_cast<double>(scene.manager->SnappingGridObjects().size() +
                                                       scene.manager->FreeformGridObjects().size());
        scene.manager->DestroyAllRegisteredObjects();
        scene.loader->CleanUp();
        Engine::Application::Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    TierManager::SetMaxDecorations(std::nullopt);
    Engine::Application::Reset();
}
// 1,000 objects; a full 20 x 15 grid, at the free-form cap (a piece and four
// decorations on every tile: 1,500); and a file of 25,000 objects, whose
// records beyond the cap are refused unplaced.
BENCHMARK(BM_TrackFileLoadObjects)
    ->Arg(1000)
    ->Arg(300 * (1 + GridLoader::MAX_FREEFORM_OBJECTS_PER_TILE))
    ->Arg(25000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
