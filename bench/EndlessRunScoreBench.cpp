// The endless run's score as the play state works it out every frame on a
// long run: the piece's main path changes every so often (its length is
// added), the car's nearest point on the current main path is searched at
// the play state's precision, and the context takes the score (red-wheel
// meter, best score, the counter's text with one decimal).
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/EndlessBenchTrack.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/text/TextMesh.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace {

using namespace Tamsel::Racing;
using TrackPath = Tamsel::Gameplay::Tracks::Track::TrackPath;

void BM_EndlessRunScoreFrame(benchmark::State& state) {
    Bench::StartApplication(EndlessBench::RegisterEndlessBenchTypes);
    {
        EndlessRunnerTrackSpawner* spawner =
            EndlessBench::LayTrack(state, [](EndlessRunnerTrackSpawner&) { return true; });
        if (spawner == nullptr) {
            Engine::Application::Reset();
            return;
        }
        std::vector<TrackPath*> mainPaths;
        for (const auto& piece : spawner->m_GeneratedPieces)
            if (auto* road = piece ? piece->GetGridObjectComponent<TrackPieceComponent>() : nullptr)
                if (TrackPath* path = road->OriginalTrackPath()) mainPaths.push_back(path);
        auto* root = Engine::GameObject::Create("Endless");
        auto* context = root->AddComponent<EndlessRunnerContext>();
        context->m_ScoreCounter =
            Engine::GameObject::Create("Score", root->transform())->AddComponent<Engine::TextMesh>();
        context->SetStartMachineOnInitialize(false);
        context->Initialize();
        const float scorePerUnit = context->Configuration().ScorePerUnit;
        constexpr int kFramesPerPiece = 90;
        float totalDistance = 0.0f;
        int frame = 0;
        Bench::MeasureAllocations(
            state,
            [&] {
                if (mainPaths.empty()) return;
                const std::size_t index = static_cast<std::size_t>(frame / kFramesPerPiece) % mainPaths.size();
                const TrackPath* path = mainPaths[index];
                const float ratio = static_cast<float>(frame % kFramesPerPiece) / kFramesPerPiece;
                if (frame % kFramesPerPiece == 0 && frame > 0) totalDistance += path->Length() * scorePerUnit;
                const float nearest = path->GetNearestPoint(path->GetPointOnPath(ratio), 0.01f);
                context->SetScore(totalDistance + path->Length() * nearest * scorePerUnit);
                benchmark::DoNotOptimize(nearest);
                ++frame;
            },
            "allocs_per_frame");
        state.SetItemsProcessed(state.iterations());
        context->Cleanup();
        EndlessBench::CleanUpTrack(*spawner);
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_EndlessRunScoreFrame);

}  // namespace
