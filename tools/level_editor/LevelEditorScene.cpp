/*
 * Finds the builder's tray and camera by walking from the live scene objects, and leaves the scene
 * in a safe order when an editor is open over it. The lookups cache nothing: they run again on
 * each call and give null as soon as one link of the chain is absent. LeaveSceneFor either leaves
 * at once or closes the editor and polls frame by frame until the flow has settled.
 */
#include "tools/level_editor/LevelEditorScene.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/Stage.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"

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

namespace {

// Bounds the wait in frames, not seconds: 600 frames last about 10 seconds at 60 frames per
// second, and longer at a lower rate.
constexpr int kMaxFramesToWait = 600;

bool EditorOnTop() {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    // The cast matches any view derived from the base editor view, so a new editor needs no change
    // here; a null current view gives false.
    return dynamic_cast<BaseLevelEditorToolView*>(Flow::FlowManager::Instance()->CurrentView()) != nullptr;
}

// Runs `then` once the flow is idle (and no editor is on top), checking once a frame.
void WhenFlowIdle(std::function<void()> then, int framesLeft) {
    const bool busy = !Flow::FlowManager::IsInstanceNull() && Flow::FlowManager::Instance()->IsBusy();
    // Both conditions matter: the flow may be idle while the editor is still on top. When the
    // frames run out, the action runs anyway, so a flow that stays busy delays leaving but cannot
    // block it.
    if ((!busy && !EditorOnTop()) || framesLeft <= 0) {
        then();
        return;
    }
    Tamsel::Utilities::DelayCall::ByOneFrame(
        [then = std::move(then), framesLeft] { WhenFlowIdle(then, framesLeft - 1); });
}

}  // namespace

void LeaveSceneFor(std::string_view action, const Flow::ParameterDictionary& parameters) {
    // The action is copied into a string and the parameters by value, since this may run many
    // frames after the caller's own arguments are gone. The stage is looked up when the closure
    // runs, not when it is created.
    const auto leave = [action = std::string(action), parameters] {
        if (Stage* stage = RacingServices::Get<Stage>()) {
            stage->TriggerFlowAction(action, parameters, false);
            return;
        }
        if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action, &parameters);
    };
    if (!EditorOnTop()) {
        leave();
        return;
    }
    // No null check is needed: EditorOnTop was true, which requires a flow manager.
    Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
    WhenFlowIdle(leave, kMaxFramesToWait);
}

DynamicCameraHandler* BuilderCameraHandler() {
    const BuilderModeCameraController* controller = RacingServices::Get<BuilderModeCameraController>();
    return controller != nullptr ? controller->GetDynamicCameraHandler() : nullptr;
}

}  // namespace Tamsel::Racing::LevelEditor
