/*
 * Runs the chain's life cycle around one handler on the flow manager's back-button event.
 * m_Installed pairs the adding of that handler with its removal, so CleanUp and the destructor can
 * both call RemoveHandler and the second call does nothing.
 */
#include "game/framework/backbutton/AndroidBackButtonService.h"

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/dialogs/AppQuitConfirmationDialog.h"
#include "game/framework/logging/TRDetamsel.h"

namespace Tamsel::Racing {

AndroidBackButtonService::~AndroidBackButtonService() {
    // A service dropped without its clean-up must not leave a handler behind
    // that points at it.
    RemoveHandler();
}

void AndroidBackButtonService::Initialize(const ParameterDictionary* initParameters) {
    Flow::FlowManager::Instance()->BackButtonReleased().Add({this, &AndroidBackButtonService::OnBackButtonFired});
    m_Installed = true;
    // The chain must be filled before InitializeActions, which walks m_Actions.
    PopulateActions();
    InitializeActions(initParameters);
}

void AndroidBackButtonService::CleanUp() {
    RemoveHandler();
    for (const auto& action : m_Actions)
        if (action) action->CleanUp();
}

void AndroidBackButtonService::RemoveHandler() {
    if (!m_Installed) return;
    m_Installed = false;
    // The service can outlive the flow manager, and then there is no event left to leave.
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->BackButtonReleased().Remove({this, &AndroidBackButtonService::OnBackButtonFired});
}

void AndroidBackButtonService::Drop(std::unique_ptr<AndroidBackButtonService>& slot) {
    if (!slot) return;
    // The destructor removes just the handler, so the actions are cleaned up here, before the
    // reset destroys them.
    slot->CleanUp();
    slot.reset();
}

void AndroidBackButtonService::InitializeActions(const ParameterDictionary* initParameters) {
    for (const auto& action : m_Actions)
        if (action) action->Initialize(initParameters);
}

void AndroidBackButtonService::OnBackButtonFired() {
    for (const auto& action : m_Actions) {
        if (action && action->CanTriggerAction()) {
            action->TriggerAction();
            // Stopping here makes chain order the priority: if the second and third actions both
            // apply, only the second runs. The chain is also not touched again once an action has
            // run.
            return;
        }
    }
    TRDetamsel::LogWarning("Tiers", UNHANDLED_ACTION_WARNING);
    ExitToHomeScreen();
}

void AndroidBackButtonService::ExitToHomeScreen() {
    auto dialog = std::make_shared<Dialogs::AppQuitConfirmationDialog>();
    // The manager is given the dialog before it is shown, as the local pointer ends with this
    // function.
    Flow::FlowManager::Instance()->SetAppQuitConfirmationDialog(dialog);
    dialog->Show();
}

}  // namespace Tamsel::Racing
