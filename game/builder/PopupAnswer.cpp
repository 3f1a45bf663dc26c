/*
 * Closes a popup by triggering the flow manager's CLOSE action, either plain or with one keyed
 * answer in its parameters; without a flow manager both calls do nothing.
 */
#include "game/builder/PopupAnswer.h"

#include <string>

#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"

namespace Tamsel::Racing {

void PopupAnswer::Close() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE, nullptr, {},
                                                 Engine::LoadSceneMode::Additive);
}

void PopupAnswer::Close(std::string_view key, std::any answer) {
    if (Flow::FlowManager::IsInstanceNull()) return;
    // The key is copied into a string, so the caller's view need not outlive this call.
    Flow::ParameterDictionary parameters{{std::string(key), std::move(answer)}};
    Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE, parameters, {},
                                                 Engine::LoadSceneMode::Additive);
}

}  // namespace Tamsel::Racing
