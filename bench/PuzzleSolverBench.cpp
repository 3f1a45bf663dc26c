// The puzzle solver on each built-in puzzle map (one benchmark per map of
// the puzzle folder, opened afresh in the solver's scene for every solve,
// which is not timed), with the search steps per gap as a counter; and the
// puzzle scene's analysis of the player's pieces against 1,000 complete
// solutions. The solver's stopwatch counts search steps, never time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzlePathfinder.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceTemplates.h"

namespace {

using namespace Tamsel::Racing;

void StartPuzzleBench() {
    Bench::StartApplication(RegisterGameStageTypes);
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the grid's layers
    SimulationTimeDisplay::SetClock([] { return double(PuzzlePathfinder::s_SearchSteps) * 0.01; });
}

void StopPuzzleBench() {
    SimulationTimeDisplay::SetClock(nullptr);
    Engine::Application::Reset();
}

void BM_PuzzleSolver(benchmark::State& state, const std::string& name) {
    StartPuzzleBench();
    {
        PuzzleSolverScene scene([] { Engine::Application::Tick(1.0f / 60.0f); });
        const Tamsel::Json::JsonObjectPtr table = PuzzleSolverScene::LoadBuiltInPuzzle(name);
        long long steps = 0;
        std::size_t gaps = 0;
        bool complete = true;
        for (auto _ : state) {
            state.PauseTiming();
            if (!scene.Open(table)) {
                state.SkipWithError("the puzzle map does not open");
                break;
            }
            PuzzlePathfinder::s_SearchSteps = 0;
            state.ResumeTiming();
            const SolvedPuzzle solved = scene.Solve();
            benchmark::DoNotOptimize(solved.PuzzleSolutions().data());
            steps += PuzzlePathfinder::s_SearchSteps;
            gaps = solved.SolvedSegments().size();
            complete = complete && scene.Solver().LastSolveComplete();
        }
        if (!complete) state.SkipWithError("the solver did not solve the puzzle completely");
        state.counters["steps_per_gap"] = benchmark::Counter(double(steps) / double(std::max<std::size_t>(gaps, 1)),
                                                             benchmark::Counter::kAvgIterations);
        state.counters["gaps"] = double(gaps);
    }
    StopPuzzleBench();
}

// The three-gap map's complete solution 1,000 times, its four straights laid as it says.
void BM_PuzzleAnalysisOver1000Solutions(benchmark::State& state) {
    StartPuzzleBench();
    {
        PuzzleSolverScene scene([] { Engine::Application::Tick(1.0f / 60.0f); });
        const Tamsel::Json::JsonObjectPtr table = PuzzleSolverScene::LoadBuiltInPuzzle("CHAPTER02_02");
        if (!scene.Open(table)) {
            state.SkipWithError("the puzzle map does not open");
            StopPuzzleBench();
            return;
        }
        const SolvedPuzzle solved = scene.Solve();
        scene.Open(table);  // the map as it loads, for the player to lay the pieces on
        std::vector<PuzzleSolution> many(1000, solved.PuzzleSolutions().front());
        const std::string text = SolvedPuzzle(many, solved.SolvedSegments()).ToJson();
        table->Set(PuzzleSolutionManager::SaveDataKeys::SOLVED_PUZZLE_KEY, text);
        const Engine::GameObject* straight = TrackPieceTemplates::LoadItem("1x1_Straight");
        std::vector<GridObject*> laid;
        for (const PuzzleSegmentSolutionPtr& gap : solved.PuzzleSolutions().front().PuzzleSegmentSolutions())
            for (const GridObjectPlacement& placement : gap->GridObjectPlacements) {
                auto* piece = Engine::Instantiate(straight)->GetComponent<GridObject>();
                piece->transform()->setEulerAngles(placement.Rotation());
                piece->Initialize(nullptr, false);
                // Beside the map's own (missing) piece: at the stored, bound-relative position.
                piece->AttachToTile(scene.Handler()->GetTileFromWorldPosition(placement.Position()), false);
                scene.GridObjects()->RegisterGridObject(piece);
                laid.push_back(piece);
            }
        PuzzleSolutionManager manager;
        manager.Initialize();
        for (auto _ : state) {
            manager.AnalyseCurrentPuzzle();
            benchmark::DoNotOptimize(manager.CurrentPuzzleSolutions().size());
        }
        state.counters["solutions_left"] = double(manager.CurrentPuzzleSolutions().size());
        manager.CleanUp();
    }
    StopPuzzleBench();
}
BENCHMARK(BM_PuzzleAnalysisOver1000Solutions)->Unit(benchmark::kMicrosecond);

// One benchmark per map of the built-in puzzle folder.
const bool kRegistered = [] {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(
             Bench::ResourcesDir() / std::string(PuzzleSolverScene::PUZZLES_FOLDER), error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        benchmark::RegisterBenchmark(("BM_PuzzleSolver/" + name).c_str(), BM_PuzzleSolver, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);  // each solve opens the map afresh (untimed), which costs more than the solve
    return true;
}();

}  // namespace
