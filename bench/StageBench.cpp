// One frame of a playable scene driven by its stage: 200 registered grid
// objects, the AI pass and the mode context, with the per-frame allocation
// count (the stage's drive allocates nothing).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/framework/services/SerializedRacingServiceList.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/racing/RacingModeContext.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"

namespace {

using namespace Tamsel::Racing;

struct MovingPiece : GridObject {
    float travelled = 0.0f;
    void UpdateGridObject(float deltaTime) override { travelled += deltaTime; }
    void LateUpdateGridObject(float deltaTime) override { travelled -= deltaTime * 0.5f; }
};

// A stage id of no saved track: the stage starts on an empty grid.
constexpr const char* kStageBenchStageId = "6c84fb90-12c4-11e1-840d-7b25c5ee775a";

void BM_StageFrame(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    Bench::MakeBenchGrid(20, 15);  // the grid every playable scene stands on
    auto* root = Engine::GameObject::Create("Stage");
    auto* stage = root->AddComponent<Stage>();
    auto* handler = root->AddComponent<RaceServicesHandler>();
    auto* list = root->AddComponent<SerializedRacingServiceList>();
    auto* gridObjects = root->AddComponent<GridObjectManager>();
    auto* context = root->AddComponent<RacingModeContext>();
    auto* wrapper = root->AddComponent<GameSceneContextWrapperService>();
    context->SetUseEngineUpdate(false);  // the stage drives it, as in the game's scenes
    wrapper->SetGameSceneContext(context);
    list->AddSerializedService(gridObjects);
    list->AddSerializedService(wrapper);
    handler->SetSerializedServiceList(list);
    stage->SetServicesHandler(handler);
    stage->Initialize(kStageBenchStageId, {});
    RacingServices::Get<GridLoader>()->ReportGridReady();

    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        stage->InitializeGridObject(Engine::GameObject::Create("GridObject")->AddComponent<MovingPiece>(), true);
    Engine::Application::Tick(1.0f / 60.0f);

    Bench::MeasureAllocations(state, [] { Engine::Application::Tick(1.0f / 60.0f); });
    state.SetItemsProcessed(state.iterations() * count);
    gridObjects->DestroyAllRegisteredObjects();  // cleaned up, as the stage's end does
    Engine::Application::Reset();
}
BENCHMARK(BM_StageFrame)->Arg(200);

}  // namespace
