// The endless track as the car drives: one piece laid at the end of the
// track (instantiated, turned and moved onto the previous exit, its lanes
// stitched, its pattern placed from the warm pools and its roadside
// dressed) and the oldest erasable piece erased, its objects handed back,
// with the frame that destroys it.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTypes.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/car/VehicleCarTypes.h"

namespace {

using namespace Tamsel::Racing;

void RegisterEndlessTrackBenchTypes() {
    RegisterRenderingTypes();
    Tamsel::Assets::RegisterAssetTypes();
    RegisterEndlessTypes();
    RegisterVehicleCarTypes();
}

// Each iteration lays a piece, offers an old one for erasing and runs a frame, so the track is
// worked on as in steady driving instead of only growing.
void BM_EndlessSpawnAndEraseOnePiece(benchmark::State& state) {
    Bench::StartApplication(RegisterEndlessTrackBenchTypes);
    {
        auto* track = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/TrackSpawner"));
        auto* backgrounds = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/BackgroundGenerator"));
        auto* spawner = track != nullptr ? track->GetComponent<EndlessRunnerTrackSpawner>() : nullptr;
        if (spawner == nullptr || backgrounds == nullptr) {
            state.SkipWithError("no endless track template");
            Engine::Application::Reset();
            return;
        }
        // Set before Initialize, which starts the loading, so the spawner has its roadside
        // generator from the outset.
        spawner->m_BackgroundPatternGenerator = backgrounds->GetComponent<BackgroundPatternGenerator>();
        // Answers inside the call instead of on a later frame; an id X is read from
        // Templates/Endless/Pieces/X.
        spawner->m_TemplateLoader = [](const std::string& id, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
            loaded(Engine::Content::LoadTemplate("Templates/Endless/Pieces/" + id));
        };
        bool ready = false;
        // Subscribed before Initialize because the loader above answers at once: an event raised
        // during that call would otherwise be missed.
        spawner->OnAllAssetsLoaded().Add({&ready, [&ready] { ready = true; }});
        spawner->Initialize();
        for (int frame = 0; frame < 60 && !ready; ++frame) Engine::Application::Tick(1.0f / 60.0f);
        if (!ready) state.SkipWithError("the endless track did not load");
        spawner->SpawnIntroSequence();
        spawner->SpawnStartingSequence();
        // With a setting of 2 the car stands on index 3, leaving three pieces before it in the
        // list. The list must hold more than carIndex pieces.
        const std::size_t carIndex = static_cast<std::size_t>(spawner->m_NumPiecesAheadBeforeErased) + 1;
        for (auto _ : state) {
            spawner->SpawnNewPiece(nullptr, true, TileObject::ePatternDifficulty::NONE, -1);
            // Read from the list again in each iteration, since laying and erasing change which
            // piece stands at this index.
            GridObject* carPiece = spawner->m_GeneratedPieces[carIndex].get();
            spawner->TryEraseOldPiece(carPiece->GetGridObjectComponent<TrackPieceComponent>());
            // Inside the timed loop, so destroying the erased piece is paid for in its own
            // iteration and does not pile up.
            Engine::Application::Tick(1.0f / 60.0f);
        }
        state.SetItemsProcessed(state.iterations());
        // Pieces are cleaned up while the spawner still holds them, before its own CleanUp; empty
        // entries are passed over.
        for (const auto& piece : spawner->m_GeneratedPieces)
            if (piece) piece->CleanUp();
        spawner->CleanUp();
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_EndlessSpawnAndEraseOnePiece);

}  // namespace
