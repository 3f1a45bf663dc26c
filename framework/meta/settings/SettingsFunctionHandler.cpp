/*
 * Collects callbacks into one event and sends named actions to the flow manager, which the
 * confirmation dialog uses for its close action.
 */
#include "framework/meta/settings/SettingsFunctionHandler.h"

#include <memory>
#include <string>

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::Settings::Configurations {

SettingsFunctionHandler::SettingsFunctionHandler(const std::vector<Action>& actions) {
    // An empty std::function throws when called, so such entries never reach the event.
    for (const Action& action : actions)
        if (action) Actions.Add(action);
}

void SettingsFunctionHandler::TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    if (action.empty() || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(action, parameters, {}, Engine::LoadSceneMode::Additive);
}

bool ResetHandler::ShowConfirmationPrompt() {
    UI::Views::Dialogs::DialogBuilder builder;
    builder.IsLocalized = true;
    builder.MessageText = std::string(MessageText);
    builder.ConfirmButtonText = std::string(ConfirmButtonText);
    builder.CancelButtonText = std::string(CancelButtonText);
    builder.Cancelled().Add(+[] { TriggerCloseFlowAction(); });
    // Capturing a weak pointer keeps a pending dialog from prolonging the handler's life; once the
    // lock fails, confirming merely closes.
    builder.Confirmed().Add([handler = weak_from_this()] {
        TriggerCloseFlowAction();
        if (const auto live = handler.lock()) live->InvokeActions();
    });
    return builder.ShowDialog();
}

}  // namespace Tamsel::Settings::Configurations
