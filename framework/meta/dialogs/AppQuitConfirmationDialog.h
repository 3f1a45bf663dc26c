// The dialog that ends the back-button chain: "quit the app?". Show opens the
// generic dialog prompt ("GO_TO_DIALOG_PROMPT"), localized, with the message
// "QUIT_CONFIRMATION_MESSAGE" and the buttons "CONFIRM_BUTTON_MSG" and
// "CANCEL_BUTTON_MSG". Confirming closes the dialog ("CLOSE") and, half a
// second later, sends the app to the background; cancelling closes it and
// drops that pending step.
#pragma once

#include <string_view>

#include "framework/flow_ui/flow/IConfirmationDialog.h"

namespace Tamsel::Dialogs {

class AppQuitConfirmationDialog : public Flow::IConfirmationDialog {
public:
    static constexpr std::string_view DialogAction = "GO_TO_DIALOG_PROMPT";
    static constexpr std::string_view CloseAction = "CLOSE";
    static constexpr std::string_view MessageKey = "QUIT_CONFIRMATION_MESSAGE";
    static constexpr std::string_view ConfirmButtonKey = "CONFIRM_BUTTON_MSG";
    static constexpr std::string_view CancelButtonKey = "CANCEL_BUTTON_MSG";
    /// Seconds between confirming and going to the background.
    static constexpr float BackgroundDelay = 0.5f;

    AppQuitConfirmationDialog() = default;
    ~AppQuitConfirmationDialog() override;

    void Show() override;
    /// The confirm button.
    void Confirm();
    /// The cancel button.
    void Cancel();

    /// Whether the step to the background is pending.
    bool IsBackgroundPending() const { return m_PendingCall != 0; }

private:
    void CancelPending();

    int m_PendingCall = 0;  // the delayed call that sends the app to the background
};

}  // namespace Tamsel::Dialogs
