/*
 * Passes a named action to the flow manager, or drops it when the name is empty or no manager
 * exists.
 */
#include "game/endless_screens/ScreenFlow.h"

#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing::EndlessScreens {

void TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary* parameters) {
    if (!action.empty() && !Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

}  // namespace Tamsel::Racing::EndlessScreens
