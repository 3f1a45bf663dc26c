// One frame of the free-play builder's context on a populated grid: the
// builder scene opened through the flow from the main menu on a built-in
// track of 40 pieces, in PLAY, and its UpdateContext (the state, the camera,
// the button layer, the grid hint) with the per-frame allocation count.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/physics/Physics.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/status/GameStatus.h"
#include "tests/support/CarProgression.h"

namespace {

using namespace Tamsel::Racing;

// A built-in race challenge: 40 pieces on the grid and two props.
constexpr const char* kBuilderBenchStageId = "CHAPTER00_01_TopSpeed";

void BM_BuilderUpdateContext(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    const GameTesting::CarProgression progression;
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    GameStatus::Instance()->SetSelectedStageId(kBuilderBenchStageId);
    auto& flow = *Tamsel::Flow::FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
    flow.Launch();
    for (int i = 0; i < 3; ++i) Engine::Application::Tick(1.0f / 30.0f);
    flow.TriggerAction("GO_TO_BUILDER_SCENE");
    BuilderModeContext* context = nullptr;
    for (int i = 0; i < 200; ++i) {
        Engine::Application::Tick(1.0f / 30.0f);
        auto* view = dynamic_cast<BuilderSceneView*>(flow.CurrentView());
        context = view != nullptr ? view->GetBuilderModeContext() : nullptr;
        if (context != nullptr && context->CurrentState() != nullptr && context->CurrentState()->StateID() == "PLAY")
            break;
    }
    if (context == nullptr || context->CurrentState() == nullptr || context->CurrentState()->StateID() != "PLAY") {
        state.SkipWithError("the builder did not reach PLAY");
        Engine::Application::Reset();
        return;
    }
    const auto* pieces = RacingServices::Get<GridObjectManager>();
    state.counters["pieces"] = pieces != nullptr ? static_cast<double>(pieces->SnappingGridObjects().size()) : 0.0;
    // Out of the count: the first frame's set-up, and the first idle voice-over
    // (67.5 s in), which loads its lines once; later ones allocate nothing.
    for (int i = 0; i < 70 * 60; ++i) context->UpdateContext(1.0f / 60.0f);

    Bench::MeasureAllocations(state, [context] { context->UpdateContext(1.0f / 60.0f); });
    if (auto* objects = RacingServices::Get<GridObjectManager>())
        objects->DestroyAllRegisteredObjects();  // cleaned up, as the stage's end does
    Engine::Application::Reset();
}
BENCHMARK(BM_BuilderUpdateContext)->Unit(benchmark::kMicrosecond);

}  // namespace
