/*
 * These actions decide at the moment of the press by looking at the flow manager's current view.
 * BackButtonCloseAction is set up through parameters, while the other two recognise particular
 * views by type, id or stack name. CanTriggerAction only looks; the effect is left to
 * TriggerAction.
 */
#include "game/framework/backbutton/BackButtonCloseAction.h"

#include <any>

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "game/framework/popups/GenericMessagePopupView.h"

namespace Tamsel::Racing {

namespace {

Flow::View* BackButtonCurrentView() {
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    return Flow::FlowManager::Instance()->CurrentView();
}

/// The current view when it is the builder's exit popup, else null.
GenericMessagePopupView* BackButtonBuilderExitPopup() {
    auto* popup = dynamic_cast<GenericMessagePopupView*>(BackButtonCurrentView());
    // The cast also gives null when there is no current view. The id check is needed because other
    // popups can share this class.
    if (!popup || popup->PopupID() != BuilderModeExitPopupAction::BUILDER_MODE_EXIT_POPUP_ID) return nullptr;
    return popup;
}

}  // namespace

void BackButtonCloseAction::Initialize(const ParameterDictionary* initParameters) {
    // Null parameters, or a missing key below, leave the fields as they were.
    if (!initParameters) return;
    if (const auto found = initParameters->find(TARGET_VIEW); found != initParameters->end()) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing, but it needs
        // the exact type: a pointer stored as a View subclass does not match. The target then
        // stays empty, and the action accepts any opened current view.
        auto* const* view = std::any_cast<Flow::View*>(&found->second);
        m_TargetView = view ? *view : nullptr;
    }
    if (const auto found = initParameters->find(CLOSE_ACTION); found != initParameters->end()) {
        // The exact type counts here too: a bare lambda must be wrapped in a CloseCallback before
        // it is stored.
        const auto* callback = std::any_cast<CloseCallback>(&found->second);
        m_CloseAction = callback ? *callback : nullptr;
    }
}

bool BackButtonCloseAction::CanTriggerAction() {
    Flow::View* current = BackButtonCurrentView();
    if (!current) return false;
    if (m_TargetView && m_TargetView.get() != current) return false;
    return current->State() == Flow::ViewStateId::Opened;
}

void BackButtonCloseAction::TriggerAction() {
    if (!m_CloseAction) return;
    // The callback is moved out and the member cleared before the call, so a nested trigger finds
    // nothing to run, a callback set during the call is kept, and the running one survives if the
    // call destroys this action.
    CloseCallback callback = std::move(m_CloseAction);
    m_CloseAction = nullptr;
    callback();
}

namespace {

bool IsDialog(Flow::View* view) { return dynamic_cast<UI::Views::Dialogs::DialogPromptView*>(view) != nullptr; }

}  // namespace

bool ClosingDialogPromptBackButtonAction::CanTriggerAction() {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    return IsDialog(flow->CurrentView()) || flow->IsViewOnTheStack("DIALOG_PROMPT");
}

void ClosingDialogPromptBackButtonAction::TriggerAction() {
    // IsDialog is false for a null view, so the manager is known to exist when CLOSE is sent.
    if (IsDialog(BackButtonCurrentView())) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

bool BuilderModeExitPopupAction::CanTriggerAction() { return BackButtonBuilderExitPopup() != nullptr; }

void BuilderModeExitPopupAction::TriggerAction() {
    // The popup is looked up afresh, so no pointer is kept between the check and the press.
    if (GenericMessagePopupView* popup = BackButtonBuilderExitPopup()) popup->OnConfirmButtonFired();
}

}  // namespace Tamsel::Racing
