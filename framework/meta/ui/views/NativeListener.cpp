#include "framework/meta/ui/views/NativeListener.h"

#include <any>

#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::UI {

RALLUX_CONTENT_NAMES(FlowAction, NativeListener::DialogAction, NativeListener::CloseAction);

bool NativeListener::TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(action, parameters, {}, Engine::LoadSceneMode::Additive);
}

void NativeListener::BuildDialogBox(const std::string& confirmationButtonText, const std::string& message) {
    // Seam: the dialog builder's one-button dialog, whose confirm answer triggers "CLOSE" (the flow's dialog prompt shows the notice); the dialogs (subsystem 19).
    Flow::ParameterDictionary parameters;
    parameters.emplace("IS_LOCALIZED", std::any(true));
    parameters.emplace("MESSAGE", std::any(message));
    parameters.emplace("YES_BUTTON", std::any(confirmationButtonText));
    TriggerFlowAction(DialogAction, parameters);
}

}  // namespace Tamsel::UI
