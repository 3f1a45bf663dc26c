// The endless runner's roadside on warm pools: a hand-out and its return
// (only references move between two lists, so nothing is allocated), and
// dressing one piece with the shipped biomes' backgrounds and taking them
// back, as the track spawner does for every piece it lays and erases.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/endless/BackgroundAnchors.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/ObjectData.h"
#include "game/endless/ObjectPoolLoader.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RenderingTypes.h"

namespace {

using namespace Tamsel::Racing;

void RegisterEndlessBenchTypes() {
    RegisterRenderingTypes();
    Tamsel::Assets::RegisterAssetTypes();
    RegisterEndlessTypes();
}

/// Frames until the callback reports (or a second's worth).
void TickUntil(const bool& done) {
    // The flag is a reference, so a callback's write during a frame ends the loop; if it is
    // already set, no frame runs. Giving up after 60 frames is silent, so callers test the flag
    // themselves.
    for (int frame = 0; frame < 60 && !done; ++frame) Engine::Application::Tick(1.0f / 60.0f);
}

void BM_EndlessPoolHandOutAndReturn(benchmark::State& state) {
    Bench::StartApplication(RegisterEndlessBenchTypes);
    bool loaded = false;
    {
        // The inner scope destroys the loader before the application is reset, while the flag its
        // callback writes to is declared outside and outlives it.
        ObjectPoolLoader<ObjectData> loader;
        loader.Initialize(
            Engine::GameObject::Create("Pools")->transform(), [&loaded] { loaded = true; }, false);
        // Both loads are requested before the wait below; the measured part draws only on the tree
        // pool.
        loader.TryLoadAsset("EndlessCityBuilding1x1", 8);
        loader.TryLoadAsset("EndlessJungleTree", 8);
        TickUntil(loaded);
        if (!loaded) state.SkipWithError("the pools did not load");
        std::vector<ObjectData*> out;
        // Reserved outside the measurement. Four pushes fit the capacity and clear keeps it, so
        // any allocation counted comes from the pool and not from this list.
        out.reserve(4);
        Bench::MeasureAllocations(
            state,
            [&] {
                // All four are taken before the first goes back, so the pool has to part with four
                // at once instead of passing one object round.
                for (int i = 0; i < 4; ++i) out.push_back(loader.GetAssetFromPool("EndlessJungleTree"));
                for (ObjectData* data : out) loader.ReturnAssetToPool(data);
                out.clear();
            },
            "allocs_per_4_handouts");
        // An item is one hand-out with its return, four to an iteration.
        state.SetItemsProcessed(state.iterations() * 4);
        loader.CleanUp();
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_EndlessPoolHandOutAndReturn);

void BM_EndlessDressOnePieceFromWarmPools(benchmark::State& state) {
    Bench::StartApplication(RegisterEndlessBenchTypes);
    {
        auto* root = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/BackgroundGenerator"));
        // A missing template and a missing component both end as null here, so the one check below
        // covers both.
        auto* generator = root != nullptr ? root->GetComponent<BackgroundPatternGenerator>() : nullptr;
        if (generator == nullptr) {
            state.SkipWithError("no background generator template");
            Engine::Application::Reset();
            return;
        }
        bool loaded = false;
        generator->Initialize([&loaded] { loaded = true; });
        TickUntil(loaded);
        if (!loaded) state.SkipWithError("the backgrounds did not load");

        auto* pieceRoot = Engine::GameObject::Create("1x2_Straight_Endless");
        // Kept inactive until the GridObject has its item id, so the piece does not go live
        // without one.
        pieceRoot->SetActive(false);
        auto* piece = pieceRoot->AddComponent<GridObject>();
        piece->SetItemIDValue("1x2_Straight_Endless");
        pieceRoot->SetActive(true);
        auto* anchors = pieceRoot->AddComponent<BackgroundAnchors>();
        // Two rows with a left and a right anchor each give the generator four anchors to work
        // from.
        for (int row = 0; row < 2; ++row) {
            anchors->m_LeftAnchors.emplace_back(
                Engine::GameObject::Create("Left", pieceRoot->transform())->transform());
            anchors->m_RightAnchors.emplace_back(
                Engine::GameObject::Create("Right", pieceRoot->transform())->transform());
        }
        std::vector<ObjectData*> assets;
        // Up to 16 objects fit without growth; a piece with more would make the list grow, and
        // that would be counted as an allocation.
        assets.reserve(16);
        std::int64_t placed = 0;
        Bench::MeasureAllocations(
            state,
            [&] {
                generator->GeneratePattern(piece, assets, -1);
                // The list has to be empty when an iteration starts, or objects already returned
                // would be counted and handed back a second time.
                placed += static_cast<std::int64_t>(assets.size());
                for (ObjectData* data : assets) generator->ReturnToPool(data);
                assets.clear();
            },
            "allocs_per_piece");
        // Counts objects placed, not pieces, since the number may differ from piece to piece: 10
        // and then 12 make 22 items.
        state.SetItemsProcessed(placed);
        piece->CleanUp();
        generator->CleanUp();
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_EndlessDressOnePieceFromWarmPools);

}  // namespace
