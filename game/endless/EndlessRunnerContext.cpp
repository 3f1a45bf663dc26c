#include "game/endless/EndlessRunnerContext.h"

#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing {

void EndlessRunnerState::SwitchTo(std::string_view id) {
    if (MachineContext* context = Context()) context->TrySetState(id);
}

void EndlessRunnerPauseState::OnHomeButtonPressed() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

GameSceneContext* EndlessRunnerPauseState::Context() const {
    return dynamic_cast<GameSceneContext*>(EndlessRunnerState::Context());
}

}  // namespace Tamsel::Racing
