// The held piece's hints on a dense grid: one refresh per drag move of a
// ramp held among rows of ramps and landing pieces (placement tint, jump
// search both ways, arrows and tile highlights), and the idle arrows of a
// race path of 60 pieces, 30 of them ramps; and the rotation tutorial's test
// of one dropped piece on that dense grid.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/builder/GridHint.h"
#include "game/builder/ManualRotationTutorialStates.h"
#include "game/builder/hints/GridJumpHintsHandler.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;

// Holds what one hint benchmark needs and tears it down on leaving scope, including after
// SkipWithError. The handler, the hint and the placed pieces are plain pointers that the scene
// does not delete; it owns the template and shares the race configuration with the services.
struct HintBenchScene {
    GridHandler* handler = nullptr;
    GridHint* hint = nullptr;
    // Members are destroyed after the destructor's body, so the template outlives both the hint
    // instantiated from it and the application reset.
    std::unique_ptr<Engine::GameObject> hintTemplate;
    std::vector<GridObject*> objects;
    std::shared_ptr<RaceConfigurationManager> race;

    // Loads, turns and initializes a piece, then attaches it to the tile at 10 units per column
    // and row: column 5, row 6 is looked up at (50, 0, 60). With attach false the piece stays off
    // the grid and column and row go unused, but it is still recorded for cleanup.
    GridObject* Place(const char* item, int column, int row, float yaw, bool attach = true) {
        auto* gridObject = Engine::Instantiate(TrackPieceTemplates::LoadItem(item))->GetComponent<GridObject>();
        gridObject->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        gridObject->Initialize(nullptr, false);
        if (attach)
            gridObject->AttachToTile(
                handler->GetTileFromWorldPosition({10.0f * float(column), 0.0f, 10.0f * float(row)}), false);
        objects.push_back(gridObject);
        return gridObject;
    }

    // Takes the first track component, so the piece must have at least one; the result is null if
    // that one is not a TrackPieceComponent.
    static TrackPieceComponent* Road(GridObject* gridObject) {
        return dynamic_cast<TrackPieceComponent*>(gridObject->GetTrackPieceComponents(true, false).front());
    }

    // The hint is cleaned up first, while the pieces it may refer to still exist, then the pieces,
    // and the application is reset last.
    ~HintBenchScene() {
        if (hint != nullptr) hint->CleanUp();
        for (GridObject* gridObject : objects) gridObject->CleanUp();
        Engine::Application::Reset();
    }
};

std::unique_ptr<HintBenchScene> MakeHintBenchScene(int width, int depth) {
    Bench::StartApplication(RegisterGameStageTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    auto scene = std::make_unique<HintBenchScene>();
    scene->handler = Bench::MakeBenchGrid(width, depth);
    GridManager::Instance();
    // The services alone keep this manager, while the race configuration below is also kept by the
    // scene, so that a benchmark can give it a path later.
    RacingServices::Set(std::make_shared<CollisionManager>());
    scene->race = std::make_shared<RaceConfigurationManager>();
    RacingServices::Set<RaceConfigurationManager>(scene->race);
    // The GridHint finds its two helpers by node name, so each "ref" must match a child's "name".
    // In these nested braces a list made up solely of pairs that start with a string becomes a
    // JSON object and any other list an array, which is why a single component still needs its own
    // extra pair of braces.
    const nlohmann::json document = {
        {"name", "GridHint"},
        {"components",
         {{{"type", "Tamsel.Racing.GridHint"},
           {"fields",
            {{"m_TileGridHintManager", {{"ref", "Tiles"}, {"component", "Tamsel.Racing.TileGridHintManager"}}},
             {"m_GridJumpHintsHandler", {{"ref", "Jumps"}, {"component", "Tamsel.Racing.GridJumpHintsHandler"}}}}}}}},
        {"children",
         {{{"name", "Tiles"},
           {"components",
            {{{"type", "Tamsel.Racing.TileGridHintManager"},
              {"fields", {{"m_TileGridHintAsset", "Templates/Builder/Hints/TileGridHint"}}}}}}},
          {{"name", "Jumps"},
           {"components",
            {{{"type", "Tamsel.Racing.GridJumpHintsHandler"},
              {"fields", {{"m_JumpHintAsset", "Templates/Builder/Hints/JumpHint"}}}}}}}}}};
    scene->hintTemplate = Engine::Content::BuildTemplate(document, "BuilderHintsBench");
    scene->hint = Engine::Instantiate(scene->hintTemplate.get())->GetComponent<GridHint>();
    // The hint is published as a service before Initialize, so it can already be looked up while
    // it sets itself up.
    RacingServices::Set(scene->hint);
    scene->hint->Initialize();
    return scene;
}

void BM_GridHintHandleHintPerDragMove(benchmark::State& state) {
    auto scene = MakeHintBenchScene(12, 12);
    // Every other column holds ramps facing +z and landings three tiles on; the rest is straights.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 12; ++row) {
            if (column == 5) continue;  // the held ramp's column
            const bool jumpColumn = column % 2 == 0;
            // On 12 rows, row % 5 == 1 puts ramps at rows 1, 6 and 11, and row % 5 == 4 puts
            // landings at 4 and 9. The ramp at row 11 therefore has no landing ahead of it in its
            // column.
            scene->Place(jumpColumn && row % 5 == 1   ? "1x1_Jump"
                         : jumpColumn && row % 5 == 4 ? "1x1_JumpLanding"
                                                      : "1x1_Straight",
                         column, row, 0.0f);
        }
    // The held ramp's column has one landing at row 6, with the held ramp four rows before it and
    // a second ramp, turned round to face it, four rows beyond.
    scene->Place("1x1_JumpLanding", 5, 6, 0.0f);
    scene->Place("1x1_Jump", 5, 10, 180.0f);
    GridObject* held = scene->Place("1x1_Jump", 5, 2, 0.0f, false);
    // Two positions less than a tile apart, so consecutive refreshes see a moved anchor while the
    // held ramp stays around column 5, row 2.
    const Vector3 positions[] = {{50.0f, 0.0f, 20.0f}, {50.4f, 0.0f, 21.0f}};
    int move = 0;
    for (auto _ : state) {
        held->GridAnchor()->setPosition(positions[move++ & 1]);
        scene->hint->HandleHint(held);
        benchmark::DoNotOptimize(scene->hint->JumpData().data());
    }
    // Guards the measurement: without a jump found, the loop would have timed a search with no
    // result to show.
    if (scene->hint->JumpData().empty()) state.SkipWithError("the held ramp found no jump");
}
BENCHMARK(BM_GridHintHandleHintPerDragMove)->Unit(benchmark::kMicrosecond);

void BM_ShowOnGridJumpHintsOnASixtyPieceRacePath(benchmark::State& state) {
    auto scene = MakeHintBenchScene(20, 12);
    auto path = std::make_shared<RacePath>();
    // Thirty columns of pairs would not fit: pairs stand in two bands of rows.
    for (int pair = 0; pair < 30; ++pair) {
        // Leaves every fourth column empty: pair 2 stands in column 2, pair 3 in column 4, and
        // pairs 14 and 29 in column 18, still inside the 20. The second band starts at row 6, so
        // its ramps are at row 7 and its landings at row 10, inside the 12.
        const int column = pair % 15 + (pair % 15) / 3;
        const int row = pair < 15 ? 0 : 6;
        // Each ramp is followed directly by its own landing, so the path lists the 60 pieces in
        // jump order.
        path->TracksInPath().emplace_back(HintBenchScene::Road(scene->Place("1x1_Jump", column, row + 1, 0.0f)));
        path->TracksInPath().emplace_back(HintBenchScene::Road(scene->Place("1x1_JumpLanding", column, row + 4, 0.0f)));
    }
    // The path is set once it is complete; ShowOnGridJumpHints takes no path as an argument.
    scene->race->SetValidRacePath(path);
    GridJumpHintsHandler* jumps = scene->hint->GetGridJumpHintsHandler();
    for (auto _ : state) {
        // Nothing is hidden between iterations, so from the second one on the call starts with the
        // previous arrows in place.
        jumps->ShowOnGridJumpHints();
        benchmark::DoNotOptimize(jumps->OnGridObjectJumpHints().data());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_ShowOnGridJumpHintsOnASixtyPieceRacePath)->Unit(benchmark::kMicrosecond);

void BM_RotationTutorialTriggerTestPerDrop(benchmark::State& state) {
    auto scene = MakeHintBenchScene(12, 12);
    // Columns of ramps and landings with straights between, as above; the dropped straight lies
    // across the open end of a lone straight at the grid's middle.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 12; ++row) {
            // Column 6 stays empty and column 5 receives just the two straights placed below, so
            // no other piece continues the lone straight.
            if (column == 5 || column == 6) continue;
            const bool jumpColumn = column % 2 == 0;
            scene->Place(jumpColumn && row % 5 == 1   ? "1x1_Jump"
                         : jumpColumn && row % 5 == 4 ? "1x1_JumpLanding"
                                                      : "1x1_Straight",
                         column, row, 0.0f);
        }
    scene->Place("1x1_Straight", 5, 5, 0.0f);
    // At 90 degrees this piece lies across the z direction in which the straight at row 5 runs. It
    // is already attached to its tile, as a dropped piece is when the trigger tests it.
    GridObject* dropped = scene->Place("1x1_Straight", 5, 6, 90.0f);
    auto* trigger = Engine::GameObject::Create("Trigger")->AddComponent<ManualRotationTutorialTriggerState>();
    bool matched = false;
    for (auto _ : state) {
        matched = trigger->ValidateTrigger(dropped);
        benchmark::DoNotOptimize(matched);
    }
    // A trigger that rejects the piece might return early, so a time without a match would not
    // stand for the full test.
    if (!matched) state.SkipWithError("the turned straight did not match");
}
BENCHMARK(BM_RotationTutorialTriggerTestPerDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
