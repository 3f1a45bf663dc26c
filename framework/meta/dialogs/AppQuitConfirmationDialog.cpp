/*
 * Asks whether to quit and acts on the answer. Show wires the prompt's two buttons to Confirm and
 * Cancel; both first drop a waiting background step and then close the prompt, and Confirm
 * schedules a new step. The id in m_PendingCall links these methods, with 0 meaning that nothing
 * is waiting.
 */
#include "framework/meta/dialogs/AppQuitConfirmationDialog.h"

#include <exception>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/device/platforms/AndroidActivity.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/views/ViewStateId.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::Dialogs {

RALLUX_CONTENT_NAMES(Text, "QUIT_CONFIRMATION_MESSAGE", "CONFIRM_BUTTON_MSG", "CANCEL_BUTTON_MSG");

RALLUX_CONTENT_NAMES(FlowAction, AppQuitConfirmationDialog::CloseAction, AppQuitConfirmationDialog::DialogAction);

namespace {

constexpr std::string_view LogTag = "AppQuitConfirmationDialog";

// Closes the dialog while it is the open view: a second answer in the same
// moment must not close the screen below it.
void TriggerClose() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    const Flow::View* current = flow->CurrentView();
    if (current == nullptr || current->Key() != "DIALOG_PROMPT" || current->State() != Flow::ViewStateId::Opened)
        return;
    flow->TriggerAction(AppQuitConfirmationDialog::CloseAction);
}

}  // namespace

// The delayed callback captures this object, so it must be cancelled before the object goes away.
AppQuitConfirmationDialog::~AppQuitConfirmationDialog() { CancelPending(); }

void AppQuitConfirmationDialog::Show() {
    UI::Views::Dialogs::DialogBuilder builder;
    builder.IsLocalized = true;
    builder.MessageText = std::string(MessageKey);
    builder.ConfirmButtonText = std::string(ConfirmButtonKey);
    builder.CancelButtonText = std::string(CancelButtonKey);
    builder.IsCloseButtonActive = true;
    builder.Confirmed().Add({this, &AppQuitConfirmationDialog::Confirm});
    builder.Cancelled().Add({this, &AppQuitConfirmationDialog::Cancel});
    builder.ShowDialog();
}

// Can be called repeatedly: the id is cleared, so a second call cancels nothing.
void AppQuitConfirmationDialog::CancelPending() {
    if (m_PendingCall != 0) Utilities::DelayCall::CancelWithID(m_PendingCall);
    m_PendingCall = 0;
}

void AppQuitConfirmationDialog::Confirm() {
    // Keeps at most one step waiting. Confirming at 0.0 s and again at 0.3 s moves the app back
    // once, at about 0.8 s.
    CancelPending();
    TriggerClose();
    m_PendingCall = Utilities::DelayCall::BySeconds(
        BackgroundDelay,
        [this] {
            // Cleared before the platform call, so that an exception cannot leave a finished call
            // marked as pending.
            m_PendingCall = 0;
            try {
                Platform::AndroidActivity::MoveTaskToBack();
            } catch (const std::exception& e) {
                // A failed move is only logged; the exception does not reach the code that runs
                // delayed calls.
                Detamsel::LogException(LogTag, e);
            }
        },
        {}, LogTag);
}

void AppQuitConfirmationDialog::Cancel() {
    CancelPending();
    TriggerClose();
}

}  // namespace Tamsel::Dialogs
