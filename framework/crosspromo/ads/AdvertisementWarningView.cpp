/*
 * Decides whether the player sees an ad warning, an age gate, both or neither before the flow goes
 * on. Dialog and gate callbacks mostly do not open the next screen themselves: they store a step
 * in m_Pending, and Update runs it once the flow is idle and this view is on top. Decide picks the
 * first step, and the way on ends in TriggerNextSceneFlowAction, which acts once per opening. A
 * dialog or gate that fails to open also leads there, so the player is not held on this view.
 */
#include "framework/crosspromo/ads/AdvertisementWarningView.h"

#include <utility>

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

namespace Tamsel::Advertisement {

RALLUX_CONTENT_NAMES(Text, AdvertisementWarningView::ConfirmKey);

namespace {

using AgeGates::AgeGateBuilder;
using AgeGates::AgeGateChallengeResult;
using AgeGates::AgeGateChallengeType;
using Debugging::Detamsel;
using Flow::FlowManager;
using Level = AdvertisementConsole::eLevel;

}  // namespace

// The one event outlives the views, so the reset hook, registered on first use, clears its
// handlers.
Tamsel::Event<>& AdvertisementWarningView::OnDidPassAdWarningView() {
    static Tamsel::Event<> event;
    static const bool hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementWarningView.OnDidPassAdWarningView",
                                          [] { event.Clear(); });
        return true;
    }();
    (void)hooked;
    return event;
}

void AdvertisementWarningView::DescribeFields(Engine::FieldTable<AdvertisementWarningView>& f) {
    f.Field("m_NextSceneActionKey", &AdvertisementWarningView::m_NextSceneActionKey);
    f.Field("m_DialogMessageKey", &AdvertisementWarningView::m_DialogMessageKey);
}

// Without a save manager the year counts as not recorded.
bool AdvertisementWarningView::HasBirthYear() {
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    return saves && saves->ContainsKey(BIRTHYEAR);
}

// A missing flow manager is not idle, which also lets Update use the instance after this test
// without checking it again.
bool AdvertisementWarningView::FlowIsIdle() const {
    return !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy();
}

void AdvertisementWarningView::OnViewOpened() {
    View::OnViewOpened();
    // Lets a view that is opened again leave again.
    m_Left = false;
    m_Pending = Step::Decide;  // once the flow has finished opening this view
}

void AdvertisementWarningView::Update() {
    if (m_Pending == Step::None || !FlowIsIdle()) return;
    // Only while this view is on top: a step asked for after the flow moved on is dropped.
    if (FlowManager::Instance()->CurrentView() != this) return;
    // The step is cleared before it runs, because the step may store a new one, as a dialog that
    // fails to open does. Clearing it afterwards would wipe that one out.
    switch (std::exchange(m_Pending, Step::None)) {
        case Step::Decide:
            Decide();
            break;
        case Step::AgeGate:
            ShowAdvertisementAgeGate();
            break;
        case Step::MessageBox:
            ShowAdvertisementMessageBox(m_MessageBoxAction);
            break;
        case Step::Next:
            TriggerNextSceneFlowAction();
            break;
        case Step::None:
            break;
    }
}

void AdvertisementWarningView::Decide() {
    if (!AdvertisementHelper::ShouldShowAdvertisementWarning()) {
        TriggerNextSceneFlowAction();
        return;
    }
    m_Action = AdvertisementHelper::GetWarningViewAction();
    switch (m_Action) {
        case eWarningViewAction::AGE_GATE:
        case eWarningViewAction::AGE_GATE_MESSAGE_BOX:
            // The gate is shown only where the country asks for it and no birth year is stored.
            // With a stored year, a player under age gets the plain message, which no gate
            // follows, and any other player moves on.
            if (AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() && !HasBirthYear())
                ShowAdvertisementAgeGate();
            else if (AdvertisementHelper::IsUnderage())
                ShowAdvertisementMessageBox(eWarningViewAction::MESSAGE_BOX);
            else
                TriggerNextSceneFlowAction();
            break;
        case eWarningViewAction::MESSAGE_BOX:
        case eWarningViewAction::MESSAGE_BOX_AGE_GATE:
            // The action itself is passed along, since it tells the box whether a gate comes after
            // it.
            ShowAdvertisementMessageBox(m_Action);
            break;
        default:
            TriggerNextSceneFlowAction();
            break;
    }
}

void AdvertisementWarningView::ShowAdvertisementMessageBox(eWarningViewAction action) {
    UI::Views::Dialogs::DialogBuilder builder;
    builder.IsLocalized = true;
    builder.ConfirmButtonText = std::string(ConfirmKey);
    builder.TextSizeOverride = MessageTextSize;
    builder.MessageText = m_DialogMessageKey;
    // Tested as the box is built: a gate that records the year in between changes nothing.
    const bool gateAfter = action == eWarningViewAction::MESSAGE_BOX_AGE_GATE && !HasBirthYear();
    // The handlers hold this reference and test it on each call, since the view may be gone by the
    // time the dialog answers.
    Engine::Ref<AdvertisementWarningView> self(this);
    // Confirming only closes the box. What follows is chosen in the Closed handler, so the choice
    // is made in one place.
    builder.Confirmed().Add(Tamsel::Delegate<void()>(this, [self] {
        if (AdvertisementWarningView* view = self.get()) view->TriggerCloseFlowAction();
    }));
    builder.Closed().Add(Tamsel::Delegate<void()>(
        this,
        [self, gateAfter] {
            // Only noted here, as the flow may still be busy closing the dialog; Update picks it
            // up when the flow is idle.
            if (AdvertisementWarningView* view = self.get()) view->m_Pending = gateAfter ? Step::AgeGate : Step::Next;
        },
        1));
    // No closing can be expected from a box that did not open, so the next step is set here.
    if (!builder.ShowDialog()) {
        Detamsel::LogError(LogTag, "The flow did not open the advertisement message box.");
        m_Pending = Step::Next;
    }
}

void AdvertisementWarningView::ShowAdvertisementAgeGate() {
    const AgeGateChallengeType type = AdvertisementHelper::GetChallengeType();
    // Held as a member so that the builder and its handlers live on after this method returns,
    // while the gate is open.
    m_Gate = std::make_shared<AgeGateBuilder>();
    m_Gate->ChallengeType = type;
    m_Gate->FlowAction = AdvertisementHelper::GetFlowAction();
    // The gate's configuration may be absent, in which case its compiled-in default decides on the
    // close button.
    const auto& gateConfiguration = AgeGates::AgeGateInitializer::Configuration();
    m_Gate->FullScreenCloseButtonEnabled = gateConfiguration
                                               ? gateConfiguration->FullScreenCloseButtonEnabled
                                               : AgeGates::AgeGateConfiguration::Defaults::FullScreenCloseButtonEnabled;
    m_Gate->MaxAttempts = 1;
    // AgeGateSucceeded and later openings look for the stored year through HasBirthYear.
    m_Gate->SaveBirthYear = true;
    m_Gate->ShowResultMessage = false;
    m_Gate->ShowLeavingAgeGate = false;
    // Goes by the name of the action: AGE_GATE_MESSAGE_BOX and MESSAGE_BOX_AGE_GATE contain the
    // text and hide the title, AGE_GATE keeps it. Renaming these values would change the outcome.
    if (type == AgeGateChallengeType::Age &&
        std::string(Engine::EnumName(m_Action)).find("MESSAGE_BOX") != std::string::npos)
        m_Gate->ShowTitle = false;
    Engine::Ref<AdvertisementWarningView> self(this);
    m_Gate->Succeeded.Add(Tamsel::Delegate<void()>(this, [self] {
        if (AdvertisementWarningView* view = self.get()) view->AgeGateSucceeded();
    }));
    m_Gate->Closed.Add(AgeGateBuilder::ClosedHandler(this, [self](AgeGateChallengeResult result) {
        if (AdvertisementWarningView* view = self.get()) view->OnAgeGateClosed(result);
    }));
    if (!m_Gate->ShowAgeGate()) {
        Detamsel::LogError(LogTag, "The flow did not open the advertisement parental gate.");
        m_Pending = Step::Next;
    }
}

void AdvertisementWarningView::AgeGateSucceeded() {
    // Only the combined action can add the message after the gate, and it is left out when a
    // stored year shows the player is not under age. With no year stored, the message is shown.
    if (m_Action != eWarningViewAction::AGE_GATE_MESSAGE_BOX ||
        (HasBirthYear() && !AdvertisementHelper::IsUnderage())) {
        m_Pending = Step::Next;
        return;
    }
    // The plain action is used instead of m_Action, so that the box does not ask for another gate
    // when it closes.
    m_MessageBoxAction = eWarningViewAction::MESSAGE_BOX;
    m_Pending = Step::MessageBox;
}

void AdvertisementWarningView::OnAgeGateClosed(AgeGateChallengeResult result) {
    // Success stores true and a failure false; a cancelled gate leaves an earlier answer as it
    // was.
    if (result != AgeGateChallengeResult::Cancelled)
        Saving::SaveManager::Instance()->Save(PASSED_ADVERTISEMENT_AGEGATE, result == AgeGateChallengeResult::Success);
    // The player counts as under age or not; the year and the age stay out of the console.
    AdvertisementConsole::LogMessage(
        Level::INFO, std::string("Advertisement gate closed: ") + std::string(Engine::EnumName(result)) +
                         ", under age: " + (AdvertisementHelper::IsUnderage() ? "True" : "False"));
    // A passed gate moves on through AgeGateSucceeded, which may show the message first.
    if (result == AgeGateChallengeResult::Success) return;
    // Cancelling reaches this point just as failing does, so with the exit setting on either of
    // them quits the app. No step is set in that case.
    if (AdvertisementHelper::ShouldExitOnAgeGateFailure()) {
        Detamsel::Log(LogTag, "The advertisement gate was not passed: the app quits.");
        Engine::Application::Quit();
        return;
    }
    m_Pending = Step::Next;
}

void AdvertisementWarningView::TriggerNextSceneFlowAction() {
    if (m_Left || FlowManager::IsInstanceNull()) return;
    // Set before the event is raised, so a listener that leads back here cannot trigger the action
    // twice. Listeners hear of it before the flow is asked to move.
    m_Left = true;
    OnDidPassAdWarningView().Invoke();
    FlowManager::Instance()->TriggerAction(m_NextSceneActionKey, nullptr, {}, m_SceneLoadingMode);
}

void AdvertisementWarningView::TriggerCloseFlowAction() {
    // Closes the dialog on top through the flow; m_Left is not touched, so the view can still move
    // on afterwards.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(CloseAction);
}

}  // namespace Tamsel::Advertisement
