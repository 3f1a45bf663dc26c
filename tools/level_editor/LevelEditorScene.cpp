#include "tools/level_editor/LevelEditorScene.h"

#include "engine/GameObject.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/stage/BuilderSceneView.h"

namespace Tamsel::Racing::LevelEditor {

GridTrayController* BuilderTrayController() {
    const auto* view = Engine::FindObjectOfType<BuilderSceneView>();
    const BuilderModeContext* context = view != nullptr ? view->GetBuilderModeContext() : nullptr;
    return context != nullptr ? context->GetGridTrayController() : nullptr;
}

GridScrollItemController* BuilderTrayList() {
    const GridTrayController* tray = BuilderTrayController();
    const GridTray* gridTray = tray != nullptr ? tray->GetGridTray() : nullptr;
    return gridTray != nullptr ? gridTray->ScrollItemController() : nullptr;
}

DynamicCameraHandler* BuilderCameraHandler() {
    const BuilderModeCameraController* controller = RacingServices::Get<BuilderModeCameraController>();
    return controller != nullptr ? controller->GetDynamicCameraHandler() : nullptr;
}

}  // namespace Tamsel::Racing::LevelEditor
