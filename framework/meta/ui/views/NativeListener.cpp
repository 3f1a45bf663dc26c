/*
 * Turns calls from listener components into flow actions: one path triggers a given action
 * directly, the other fills a DialogBuilder whose confirm handler triggers the closing action.
 */
#include "framework/meta/ui/views/NativeListener.h"

#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::UI {

RALLUX_CONTENT_NAMES(FlowAction, NativeListener::DialogAction, NativeListener::CloseAction);

namespace {

void CloseDialogBox() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(NativeListener::CloseAction);
}

}  // namespace

bool NativeListener::TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(action, parameters, {}, Engine::LoadSceneMode::Additive);
}

void NativeListener::BuildDialogBox(const std::string& confirmationButtonText, const std::string& message) {
    Views::Dialogs::DialogBuilder builder;
    builder.IsLocalized = true;
    builder.MessageText = message;
    builder.ConfirmButtonText = confirmationButtonText;
    builder.FlowAction = std::string(DialogAction);
    // A free function holds no pointer to this listener, so confirming still works if the listener
    // has been destroyed while the dialog is open.
    builder.Confirmed().Add(&CloseDialogBox);
    builder.ShowDialog();
}

}  // namespace Tamsel::UI
