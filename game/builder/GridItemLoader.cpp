#include "game/builder/GridItemLoader.h"

#include "engine/Application.h"
#include "game/framework/stage/Stage.h"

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

void GridItemLoader::RegisterAsMainStage(Stage* stage) { MainStageRef() = stage; }

void GridItemLoader::UnRegisterAsMainStage(Stage* stage) {
    if (MainStageRef().get() == stage) MainStageRef() = nullptr;
}

}  // namespace Tamsel::Racing
