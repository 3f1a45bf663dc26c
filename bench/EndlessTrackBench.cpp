// The endless track as the car drives: one piece laid at the end of the
// track (instantiated, turned and moved onto the previous exit, its lanes
// stitched, its pattern placed from the warm pools and its roadside
// dressed) and the oldest erasable piece erased, its objects handed back,
// with the frame that destroys it.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "bench/EndlessBenchTrack.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace {

using namespace Tamsel::Racing;

void BM_EndlessSpawnAndEraseOnePiece(benchmark::State& state) {
    Bench::StartApplication(EndlessBench::RegisterEndlessBenchTypes);
    {
        EndlessRunnerTrackSpawner* spawner = EndlessBench::LayTrack(state, [](EndlessRunnerTrackSpawner& track) {
            auto* backgrounds =
                Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/BackgroundGenerator"));
            if (backgrounds == nullptr) return false;
            track.m_BackgroundPatternGenerator = backgrounds->GetComponent<BackgroundPatternGenerator>();
            return true;
        });
        if (spawner == nullptr) {
            Engine::Application::Reset();
            return;
        }
        const std::size_t carIndex = static_cast<std::size_t>(spawner->m_NumPiecesAheadBeforeErased) + 1;
        for (auto _ : state) {
            spawner->SpawnNewPiece(nullptr, true, TileObject::ePatternDifficulty::NONE, -1);
            GridObject* carPiece = spawner->m_GeneratedPieces[carIndex].get();
            spawner->TryEraseOldPiece(carPiece->GetGridObjectComponent<TrackPieceComponent>());
            Engine::Application::Tick(1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations());
        EndlessBench::CleanUpTrack(*spawner);
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_EndlessSpawnAndEraseOnePiece);

}  // namespace
