// The free-play builder's grey look after a validation: a 20 x 20 grid whose
// border is the race lap and whose inner tiles are straights off the path
// (over 300 snapped pieces, each greyed on its own material copies), and the
// warning icons repositioned after a camera update.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchApplication.h"
#include "bench/RaceBenchScene.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace {

using namespace Tamsel::Racing;

// Measures DisconnectedTrackEffect on a scene that each benchmark builds for itself. The
// DisconnectedScene constructor places the pieces, gives the inner ones a visual, registers the
// services, initializes the effect and only then validates the race. One benchmark repeats the
// recompute, the other the icon update. With a side of 20 the inner field is 18 x 18 = 324 tiles,
// a little above the 300 pieces the first benchmark asks for.
constexpr int kSide = 20;

struct DisconnectedScene {
    DisconnectedScene() {
        scene.PlaceBorderLap(kSide, kSide);
        auto material = std::make_shared<Engine::Material>("Rallux/Surface");
        for (int column = 1; column < kSide - 1; ++column)
            for (int row = 1; row < kSide - 1; ++row) {
                TrackPieceComponent* piece = scene.Place("1x1_Straight", column, row, 0.0f);
                // A tile that takes no piece is passed over; up to 24 such gaps still leave the
                // 300 that BM_DisconnectedTrackRecompute requires.
                if (piece == nullptr) continue;
                Engine::GameObject* node = Engine::GameObject::Create("Visual", piece->transform());
                auto* mesh = node->AddComponent<Engine::MeshRenderer>();
                mesh->setSharedMaterial(material);
                auto* visual = node->AddComponent<AssetVisual>();
                visual->AddAsset(mesh);
                piece->OwnerGridObject()->SetVisual(visual);
            }
        RacingServices::Set(duplicator);
        // The race is a member of scene, so the shared pointer gets a deleter that does nothing;
        // the default one would delete an object that was not allocated on its own.
        RacingServices::Set(std::shared_ptr<RaceConfigurationManager>(&scene.race, [](RaceConfigurationManager*) {}));
        effect.Initialize(nullptr, nullptr);
        scene.race.ValidateRaceConfiguration();
    }
    ~DisconnectedScene() {
        // The effect cleans up while both services are still registered, and the race is withdrawn
        // before scene, which holds it, is destroyed.
        effect.CleanUp();
        RacingServices::Remove<RaceConfigurationManager>();
        RacingServices::Remove<MaterialDuplicator>();
    }
    // Members are destroyed in reverse order, so the effect goes first and the scene with its
    // pieces last.
    Bench::RaceBenchScene scene;
    std::shared_ptr<MaterialDuplicator> duplicator = std::make_shared<MaterialDuplicator>();
    DisconnectedTrackEffect effect;
};

void BM_DisconnectedTrackRecompute(benchmark::State& state) {
    DisconnectedScene scene;
    if (scene.effect.CurrentDisconnectedGridObjects().size() < 300)
        state.SkipWithError("fewer than 300 pieces off the race path");
    for (auto _ : state) {
        scene.effect.OnRaceConfigurationUpdated();
        benchmark::DoNotOptimize(scene.effect.CurrentDisconnectedGridObjects().data());
    }
    state.counters["greyed"] = double(scene.effect.CurrentDisconnectedGridObjects().size());
    state.counters["icons"] = double(scene.effect.ActiveBillboards().size());
}
BENCHMARK(BM_DisconnectedTrackRecompute)->Unit(benchmark::kMillisecond);

void BM_DisconnectedTrackIconsFollowTheCamera(benchmark::State& state) {
    DisconnectedScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.effect.UpdateEffects());
    state.counters["icons"] = double(scene.effect.ActiveBillboards().size());
}
BENCHMARK(BM_DisconnectedTrackIconsFollowTheCamera)->Unit(benchmark::kMicrosecond);

}  // namespace
