// The endless track the endless benchmarks run on: the shipped spawner's
// template with its pieces loaded from their templates, the intro and the
// starting sequence laid.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTypes.h"
#include "game/rendering/RenderingTypes.h"

namespace EndlessBench {

inline void RegisterEndlessBenchTypes() {
    Tamsel::Racing::RegisterRenderingTypes();
    Tamsel::Assets::RegisterAssetTypes();
    Tamsel::Racing::RegisterEndlessTypes();
    Tamsel::Racing::RegisterVehicleCarTypes();
}

/// The laid track's spawner; null (the benchmark skipped with the reason) when it cannot be made.
/// `prepare` may set the spawner up further before it loads.
template <typename Prepare>
Tamsel::Racing::EndlessRunnerTrackSpawner* LayTrack(benchmark::State& state, Prepare prepare) {
    using Tamsel::Racing::EndlessRunnerTrackSpawner;
    auto* track = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/TrackSpawner"));
    auto* spawner = track != nullptr ? track->GetComponent<EndlessRunnerTrackSpawner>() : nullptr;
    if (spawner == nullptr || !prepare(*spawner)) {
        state.SkipWithError("no endless track template");
        return nullptr;
    }
    spawner->m_TemplateLoader = [](const std::string& id, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
        loaded(Engine::Content::LoadTemplate("Templates/Endless/Pieces/" + id));
    };
    bool ready = false;
    spawner->OnAllAssetsLoaded().Add({&ready, [&ready] { ready = true; }});
    spawner->Initialize();
    for (int frame = 0; frame < 60 && !ready; ++frame) Engine::Application::Tick(1.0f / 60.0f);
    if (!ready) state.SkipWithError("the endless track did not load");
    spawner->SpawnIntroSequence();
    spawner->SpawnStartingSequence();
    return spawner;
}

/// Cleans the laid pieces and the spawner up.
inline void CleanUpTrack(Tamsel::Racing::EndlessRunnerTrackSpawner& spawner) {
    for (const auto& piece : spawner.m_GeneratedPieces)
        if (piece) piece->CleanUp();
    spawner.CleanUp();
}

}  // namespace EndlessBench
