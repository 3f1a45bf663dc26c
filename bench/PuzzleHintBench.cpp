// The puzzle help button's hint refresh: the solution manager's analysis of
// the player's pieces and the choice of the best solution, over 1,000
// complete solutions of the three-gap map, its first straight laid and
// holograms shown for the three others (the scene's template makes the
// button). One refresh runs before timing; the
// refreshes timed allocate nothing (counter allocs_per_refresh).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/puzzles/PuzzleHelpButton.h"
#include "game/puzzles/PuzzleHelpButtonVisual.h"
#include "game/puzzles/PuzzlePathfinder.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceTemplates.h"

namespace {

using namespace Tamsel::Racing;

void BM_PuzzleHintRefreshOver1000Solutions(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the grid's layers
    SimulationTimeDisplay::SetClock([] { return double(PuzzlePathfinder::s_SearchSteps) * 0.01; });
    {
        PuzzleSolverScene scene([] { Engine::Application::Tick(1.0f / 60.0f); });
        const Tamsel::Json::JsonObjectPtr table = PuzzleSolverScene::LoadBuiltInPuzzle("CHAPTER02_02");
        if (!scene.Open(table)) {
            state.SkipWithError("the puzzle map does not open");
        } else {
            const SolvedPuzzle solved = scene.Solve();
            scene.Open(table);
            std::vector<PuzzleSolution> many(1000, solved.PuzzleSolutions().front());
            table->Set(PuzzleSolutionManager::SaveDataKeys::SOLVED_PUZZLE_KEY,
                       SolvedPuzzle(many, solved.SolvedSegments()).ToJson());
            // The first straight laid as the solution says (beside the map's own missing piece).
            const GridObjectPlacement& first =
                solved.PuzzleSolutions().front().PuzzleSegmentSolutions().front()->GridObjectPlacements.front();
            auto* piece =
                Engine::Instantiate(TrackPieceTemplates::LoadItem(first.GridObjectID()))->GetComponent<GridObject>();
            piece->transform()->setEulerAngles(first.Rotation());
            piece->Initialize(nullptr, false);
            piece->AttachToTile(scene.Handler()->GetTileFromWorldPosition(first.Position()), false);
            scene.GridObjects()->RegisterGridObject(piece);

            auto manager = std::make_shared<PuzzleSolutionManager>();
            RacingServices::Set(manager);
            manager->Initialize();

            auto* button = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Puzzle/PuzzleHelpButton"))
                               ->GetComponent<PuzzleHelpButton>();
            button->Initialize();
            for (int i = 0; i < 3; ++i) {  // three hints shown
                button->OnRaceValidated();
                button->ButtonVisual()->ButtonFiredResponse.Invoke();
            }
            button->OnRaceValidated();
            if (button->ActiveHintVisuals().size() != 3) state.SkipWithError("three holograms are not shown");
            Bench::MeasureAllocations(
                state, [&] { benchmark::DoNotOptimize(button->OnRaceValidated()); }, "allocs_per_refresh");
            state.counters["solutions_left"] = double(manager->CurrentPuzzleSolutions().size());
            state.counters["shown"] = double(button->ActiveHintVisuals().size());
            button->CleanUp();
            manager->CleanUp();
            RacingServices::Set<PuzzleSolutionManager>(nullptr);
        }
    }
    SimulationTimeDisplay::SetClock(nullptr);
    Engine::Application::Reset();
}
BENCHMARK(BM_PuzzleHintRefreshOver1000Solutions)->Unit(benchmark::kMicrosecond);

}  // namespace
