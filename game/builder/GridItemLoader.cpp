#include "game/builder/GridItemLoader.h"

#include <utility>

#include "engine/Application.h"

namespace Tamsel::Racing {

namespace {

Engine::Ref<Stage>& MainStageRef() {
    static Engine::Ref<Stage> s_MainStage = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.GridItemLoader", [] { MainStageRef() = nullptr; });
        return Engine::Ref<Stage>();
    }();
    return s_MainStage;
}

}  // namespace

Stage* GridItemLoader::MainStage() { return MainStageRef().get(); }

void GridItemLoader::RegisterAsMainStage(Engine::Ref<Stage> stage) { MainStageRef() = std::move(stage); }

void GridItemLoader::UnRegisterAsMainStage(Stage* stage) {
    if (MainStageRef().get() == stage) MainStageRef() = nullptr;
}

}  // namespace Tamsel::Racing
