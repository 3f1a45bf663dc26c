/*
 * Works as a small step machine: OnViewOpened queues the first step, and Update takes the queued
 * step once the flow manager is idle. Decide asks LegalRequirementsManager what is due and goes to
 * Continue, to OpenPopup, or to OpenGate, whose success queues OpenPopup. The popup's handlers
 * lead to Accept or straight to Continue, which triggers the next action or queues itself while
 * the flow is busy. Handlers hold a reference to the view and test it, so a call that arrives
 * after the view is gone does nothing.
 */
#include "framework/meta/legal/LegalView.h"

#include <climits>
#include <cmath>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/ViewNode.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/legal/LegalAgeGateChallengeObserver.h"
#include "framework/meta/legal/LegalPopupTelemetry.h"
#include "framework/meta/legal/LegalPromptView.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Legal::Views {

RALLUX_CONTENT_NAMES(FlowAction, LegalView::ActionKey);
RALLUX_CONTENT_NAMES(Text, LegalView::FirstInstructionKey, LegalView::UpdateInstructionKey, LegalView::ConfirmKey);

namespace {

using Debugging::Detamsel;
using Flow::FlowManager;
using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;
using Tamsel::UI::Views::Dialogs::DialogBuilder;

// Looser than LegalRequirementsManager::HasLocalizedString: a text that merely repeats its key
// counts as present here.
bool HasText(std::string_view key) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    return service && !key.empty() && !service->GetText(key, "").empty();
}

}  // namespace

void LegalView::DescribeFields(Engine::FieldTable<LegalView>& f) { (void)f; }

void LegalView::OnViewOpened() {
    View::OnViewOpened();
    // The value on the flow's current view wins over the one on this view. With neither, the
    // action key stays empty and Continue leaves the flow where it is.
    const std::any* next = nullptr;
    if (!FlowManager::IsInstanceNull())
        if (Flow::View* current = FlowManager::Instance()->CurrentView()) next = current->GetParameter(NextActionKey);
    if (next == nullptr) next = GetParameter(NextActionKey);
    _actionKey = next != nullptr ? Flow::ParameterText(*next) : std::string();
    const auto& configuration = LegalRequirementsManager::Configuration();
    _isModernPopup = configuration && configuration->UseNewPopup;
    // Start of the duration that Accept reports, so time spent at the gate is included. Unscaled
    // time keeps counting when the game's time scale is changed or set to zero.
    if (_isModernPopup) _internalStartTime = Engine::Time::unscaledTimeAsDouble();
    m_Pending = Step::Decide;  // once the flow has finished opening this view
}

bool LegalView::FlowIsIdle() const { return !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy(); }

void LegalView::Update() {
    if (m_Pending == Step::None || !FlowIsIdle()) return;
    // Cleared before the step runs, because the step may queue another one: Continue does so while
    // the flow is busy, and clearing afterwards would lose that request.
    const Step step = std::exchange(m_Pending, Step::None);
    switch (step) {
        case Step::Decide:
            Decide();
            break;
        case Step::OpenPopup:
            OpenPopup();
            break;
        case Step::Continue:
            // Only while this view is on top: once the flow has moved on, a
            // late request (the popup's Closed after its confirmation) is dropped.
            if (FlowManager::Instance()->CurrentView() == this) Continue();
            break;
        case Step::None:
            break;
    }
}

void LegalView::Decide() {
    if (!_isModernPopup) {
        if (!LegalRequirementsManager::ShouldShowPopup()) {
            Continue();
            return;
        }
        OpenPopup();
        return;
    }
    // The current popup asks only this question here, also for a first-time player; OpenPopup
    // later chooses between the first-time text and the update text.
    if (!LegalRequirementsManager::ShouldShowUpdate()) {
        Continue();
        return;
    }
    // Not null at this point, since ShouldShowUpdate answers no without a configuration.
    const auto& configuration = LegalRequirementsManager::Configuration();
    if (!configuration->UseAgeGate) {
        OpenPopup();
        return;
    }
    OpenGate();
}

void LegalView::OpenGate() {
    const std::string instruction(LegalRequirementsManager::HasSeenLegalPrompt() ? UpdateInstructionKey
                                                                                 : FirstInstructionKey);
    // Kept in a member so that the builder outlives this function, which returns while the gate is
    // still open.
    m_Gate = std::make_shared<AgeGateBuilder>();
    m_Gate->ChallengeObserver = std::make_shared<AgeGates::LegalAgeGateChallengeObserver>(instruction);
    m_Gate->ShowCloseButton = false;
    m_Gate->ShowLeavingAgeGate = false;
    m_Gate->FullScreenCloseButtonEnabled = false;
    m_Gate->TitleMessage = instruction;
    m_Gate->ChallengeType = Tamsel::AgeGates::AgeGateChallengeType::Multiplication;
    m_Gate->ForceBuilderChallengeType = true;
    m_Gate->MaxAttempts = INT_MAX;
    m_Gate->ShowChallengeMessage = true;
    Engine::Ref<LegalView> self(this);
    // Both handlers are added before ShowAgeGate, so they are in place even if the gate opens
    // during that call.
    m_Gate->Opened.Add(Tamsel::Delegate<void()>(this, [self] {
        LegalView* view = self.get();
        if (view == nullptr || FlowManager::IsInstanceNull()) return;
        // The back key on this gate offers to quit the app, for this gate only.
        view->m_GateNode = FlowManager::Instance()->CurrentViewNode();
        if (view->m_GateNode) {
            // The earlier value is remembered for the Closed handler, which puts it back;
            // otherwise the node would keep the changed back key after the gate.
            view->m_GateNodeExitedOnBack = view->m_GateNode->ExitsOnBack;
            view->m_GateNode->ExitsOnBack = true;
        }
    }));
    m_Gate->Closed.Add(AgeGateBuilder::ClosedHandler(this, [self](AgeGateChallengeResult result) {
        LegalView* view = self.get();
        if (view == nullptr) return;
        if (view->m_GateNode) view->m_GateNode->ExitsOnBack = view->m_GateNodeExitedOnBack;
        view->m_GateNode.reset();
        // Queued instead of opened directly, because the flow may still be closing the gate;
        // Update opens the popup once it is idle. Any other result queues nothing.
        if (result == AgeGateChallengeResult::Success) view->m_Pending = Step::OpenPopup;
    }));
    if (!m_Gate->ShowAgeGate()) Detamsel::LogError(LogTag, "The flow did not open the parental gate.");
}

void LegalView::OpenPopup() {
    const auto& configuration = LegalRequirementsManager::Configuration();
    // Checked again because the configuration can be reset or replaced while the gate is open.
    // Without one the popup is skipped and the flow moves on.
    if (!configuration) {
        Continue();
        return;
    }
    DialogBuilder builder;
    builder.IsLocalized = true;
    builder.FlowAction = std::string(ActionKey);
    builder.TitleText = configuration->TitleKey;
    builder.ConfirmButtonText = std::string(ConfirmKey);
    builder.IsCloseButtonActive = configuration->ShowCloseButton;
    builder.IsBackgroundButtonEnabled = false;
    builder.FlowParameters.emplace(std::string(LegalPromptView::ConfigKey), configuration);
    if (!_isModernPopup) {
        builder.MessageText = configuration->MessageKey;
        // Set for the legacy popup only; the current one is opened without this parameter.
        builder.FlowParameters.emplace(std::string(LegalPromptView::MessageKey), true);
    } else if (LegalRequirementsManager::ShouldShowPopup()) {
        // The saved message key differs from the configured one, so the player gets the first-time
        // text and not the update notice.
        builder.MessageText = configuration->ModernMessageKey;
    } else {
        const std::optional<std::string> update = configuration->GetUpdateMessageKey();
        // The update text is used only if there is a key and the key has a text. If the key is
        // "UPDATE_A" and its text is empty, the popup shows the ModernMessageKey text.
        builder.MessageText = update && HasText(*update) ? *update : configuration->ModernMessageKey;
    }
    Engine::Ref<LegalView> self(this);
    // Closing moves the flow on without saving, so the popup stays due at the next check; only
    // Accept saves.
    builder.Closed().Add(Tamsel::Delegate<void()>(this, [self] {
        if (LegalView* view = self.get()) view->Continue();
    }));
    builder.Confirmed().Add(Tamsel::Delegate<void()>(this, [self] {
        if (LegalView* view = self.get()) view->Accept();
    }));
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::PopupShown);
    if (!builder.ShowDialog()) Detamsel::LogError(LogTag, "The flow did not open the legal popup.");
}

void LegalView::Accept() {
    LegalRequirementsManager::SaveLastShown();
    if (_isModernPopup) {
        using Manager = LegalRequirementsManager;
        // Whole seconds, rounded down: opened at 12.4 and accepted at 20.1 gives 7.7, reported as
        // 7.
        const double seconds = std::floor(Engine::Time::unscaledTimeAsDouble() - _internalStartTime);
        Analytics::EventParameters parameters;
        parameters.Set("nb_eula_tapped", std::to_string(Manager::TimesLinkWasClicked(Manager::LinkTag::Eula)));
        parameters.Set("nb_privacy_tapped",
                       std::to_string(Manager::TimesLinkWasClicked(Manager::LinkTag::PrivacyPolicy)));
        parameters.Set("duration", std::to_string(static_cast<long long>(seconds)));
        Analytics::TamselTelemetry::LogEvent("CloseLegalPopup", parameters, true);
    }
    Continue();
}

void LegalView::Continue() {
    if (FlowManager::IsInstanceNull()) return;
    // A screen change is running, so the request waits in m_Pending for Update. It holds a single
    // step, so several requests made meanwhile end in one move.
    if (!FlowIsIdle()) {
        m_Pending = Step::Continue;
        return;
    }
    if (_actionKey.empty()) {
        Detamsel::LogWarningFormat(LogTag, "The legal view {0} has no {1}; the flow stays.", Key(), NextActionKey);
        return;
    }
    FlowManager::Instance()->TriggerAction(_actionKey, nullptr, {}, Engine::LoadSceneMode::Additive);
}

}  // namespace Tamsel::Legal::Views
