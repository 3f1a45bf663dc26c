#include "framework/meta/dialogs/AppQuitConfirmationDialog.h"

#include <exception>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/device/platforms/AndroidActivity.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Dialogs {

RALLUX_CONTENT_NAMES(Text, "QUIT_CONFIRMATION_MESSAGE", "CONFIRM_BUTTON_MSG", "CANCEL_BUTTON_MSG");

RALLUX_CONTENT_NAMES(FlowAction, AppQuitConfirmationDialog::CloseAction, AppQuitConfirmationDialog::DialogAction);

namespace {

constexpr std::string_view LogTag = "AppQuitConfirmationDialog";

void TriggerClose() {
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(AppQuitConfirmationDialog::CloseAction);
}

}  // namespace

AppQuitConfirmationDialog::~AppQuitConfirmationDialog() { CancelPending(); }

void AppQuitConfirmationDialog::Show() {
    Flow::ParameterDictionary parameters;
    parameters.emplace("IS_LOCALIZED", std::any(true));
    parameters.emplace("MESSAGE", std::any(std::string(MessageKey)));
    parameters.emplace("YES_BUTTON", std::any(std::string(ConfirmButtonKey)));
    parameters.emplace("NO_BUTTON", std::any(std::string(CancelButtonKey)));
    Flow::FlowManager::Instance()->TriggerAction(DialogAction, parameters);
}

void AppQuitConfirmationDialog::CancelPending() {
    if (m_PendingCall != 0) Utilities::DelayCall::CancelWithID(m_PendingCall);
    m_PendingCall = 0;
}

void AppQuitConfirmationDialog::Confirm() {
    CancelPending();
    TriggerClose();
    m_PendingCall = Utilities::DelayCall::BySeconds(
        BackgroundDelay,
        [this] {
            m_PendingCall = 0;
            try {
                Platform::AndroidActivity::MoveTaskToBack();
            } catch (const std::exception& e) {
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
