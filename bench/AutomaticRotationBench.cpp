// The automatic rotation's work per drag move: a straight held over a 20 x 15
// grid of 10-unit tiles with 100 placed road pieces (straights and curves in
// rows with gaps between them) steps from tile to tile, and every step tries
// its four turns, walks up to six tiles from each end and scores what it meets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Instantiate.h"
#include "game/builder/AutomaticRotationHandler.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceTemplates.h"

namespace {

using namespace Tamsel::Racing;

GridObject* RotationBenchPiece(const Engine::GameObject* road, float yaw) {
    auto* gridObject = Engine::Instantiate(road)->GetComponent<GridObject>();
    gridObject->transform()->setEulerAngles({0.0f, yaw, 0.0f});
    gridObject->Initialize(nullptr, false);
    return gridObject;
}

void BM_AutomaticRotationPerDragMove(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    GridHandler* handler = Bench::MakeBenchGrid(20, 15);
    const Engine::GameObject* straight = TrackPieceTemplates::LoadItem("1x1_Straight");
    const Engine::GameObject* curve = TrackPieceTemplates::LoadItem("1x1_Curve");
    std::vector<GridObject*> placed;
    // Every third tile of the grid's 300 holds a piece: rows of separate pieces with free ends all round.
    for (int i = 0; i < 100; ++i) {
        const int tile = i * 3;
        GridObject* piece = RotationBenchPiece(i % 4 == 3 ? curve : straight, static_cast<float>(90 * (i % 4)));
        const Engine::Vector3 cell(10.0f * static_cast<float>(tile % 20), 0.0f, 10.0f * static_cast<float>(tile / 20));
        piece->AttachToTile(handler->GetTileFromWorldPosition(cell), false);
        placed.push_back(piece);
    }
    GridObject* held = RotationBenchPiece(straight, 0.0f);
    AutomaticRotationHandler rotation;
    rotation.SetCurrentGridObjectInitialRotation(held->transform()->localEulerAngles());
    int step = 0;
    for (auto _ : state) {
        // Over the free tiles between the pieces, a little off their centres as a finger is.
        const int tile = 3 * (step % 100) + 1;
        held->transform()->setPosition(
            {10.0f * static_cast<float>(tile % 20) + 1.5f, 0.0f, 10.0f * static_cast<float>(tile / 20) - 2.0f});
        benchmark::DoNotOptimize(rotation.HandleValidPathBehaviour(held, false));
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
    rotation.CleanUp();
    held->CleanUp();
    for (GridObject* piece : placed) piece->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_AutomaticRotationPerDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace
