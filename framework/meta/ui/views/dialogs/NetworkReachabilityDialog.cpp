/*
 * Answers at once whether the internet can be reached, and shows a one-button notice when it
 * cannot. The offline path turns the caller's callback into the dialog's closed callback, so it
 * runs on closing rather than on the check. The confirm button only triggers the flow's close
 * action.
 */
#include "framework/meta/ui/views/dialogs/NetworkReachabilityDialog.h"

#include <string>

#include "framework/core/naming/ContentNames.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"

namespace Tamsel::UI::Views::Dialogs {

RALLUX_CONTENT_NAMES(Text, NetworkReachabilityDialog::TitleKey, NetworkReachabilityDialog::MessageKey,
                     NetworkReachabilityDialog::ConfirmKey);

namespace {

// Added as the confirm callback because the dialog does not close itself on an answer. The check
// skips the action when no flow manager exists.
void CloseDialog() {
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(DialogPromptView::FlowActions::CLOSE);
}

}  // namespace

bool NetworkReachabilityDialog::EvaluateConnectivity(const DialogCallback& onNetworkReachable,
                                                     const DialogCallback& onNetworkUnreachable) {
    if (!Networking::TamselInternetReachability::Instance()->IsInternetReachable()) {
        ShowNetworkUnreachable(onNetworkUnreachable);
        return false;
    }
    if (onNetworkReachable) onNetworkReachable();
    return true;
}

void NetworkReachabilityDialog::ShowNetworkUnreachable(const DialogCallback& onClosed) {
    DialogBuilder builder;
    builder.IsLocalized = true;
    builder.TitleText = std::string(TitleKey);
    builder.MessageText = std::string(MessageKey);
    builder.ConfirmButtonText = std::string(ConfirmKey);
    builder.IsCloseButtonActive = true;
    builder.Confirmed().Add(&CloseDialog);
    // The lambda holds its own copy, since the reference parameter may be gone when the dialog
    // closes. An empty callback is not added.
    if (onClosed) builder.Closed().Add([onClosed] { onClosed(); });
    builder.ShowDialog();
}

}  // namespace Tamsel::UI::Views::Dialogs
