/*
 * Packs the builder's options into one dictionary and hands it, with FlowAction, to the flow
 * manager. The way back is a pair of closures inside that dictionary: one raises Opened, the other
 * goes through OnClosed to the event of the result and then to the Closed handlers. Options
 * changed after the dictionary is made don't reach a gate already requested.
 */
#include "framework/meta/agegates/AgeGateBuilder.h"

#include <algorithm>
#include <utility>

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateView.h"

namespace Tamsel::AgeGates {

using Keys = AgeGateView::FlowParameterKeys;

void AgeGateBuilder::ClosedEvent::Add(ClosedHandler handler) {
    // Empty handlers stop here because the close action calls the stored ones without testing
    // them.
    if (!handler) return;
    // Erasing first keeps a handler in the list once, at its latest place: adding A, B, A leaves
    // B, A.
    std::erase(_handlers, handler);
    _handlers.push_back(std::move(handler));
}

void AgeGateBuilder::ClosedEvent::Remove(const ClosedHandler& handler) {
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it != _handlers.end()) _handlers.erase(it);
}

AgeGateBuilder::AgeGateBuilder() = default;

Flow::ParameterDictionary AgeGateBuilder::CreateFlowParameters() {
    // A builder held by a shared pointer stays alive until its gate reports.
    std::shared_ptr<AgeGateBuilder> keep = weak_from_this().lock();
    // For a builder that no shared pointer owns, `keep` is null and only this raw pointer is left,
    // so its owner must keep it alive until the gate has closed.
    AgeGateBuilder* self = this;
    // A copy, so a handler that adds to or removes from Closed while the gate reports can't
    // disturb the loop below.
    std::vector<ClosedHandler> subscribed = Closed.Handlers();

    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(Keys::STYLE), Style);
    parameters.emplace(std::string(Keys::Actions::CLOSED_ACTION),
                       ClosedAction([keep, self, subscribed](AgeGateChallengeResult result) {
                           self->OnClosed(result);
                           for (const ClosedHandler& handler : subscribed) handler(result);
                       }));
    parameters.emplace(std::string(Keys::Actions::OPENED_ACTION), OpenedAction([keep, self] { self->OnOpened(); }));
    parameters.emplace(std::string(Keys::MAX_ATTEMPTS), MaxAttempts);
    parameters.emplace(std::string(Keys::SAVE_BIRTHYEAR), SaveBirthYear);
    parameters.emplace(std::string(Keys::SHOW_CHALLENGE_MESSAGE), ShowChallengeMessage);
    parameters.emplace(std::string(Keys::SHOW_TITLE), ShowTitle);
    parameters.emplace(std::string(Keys::SHOW_CLOSE_MESSAGE), ShowCloseButton);
    parameters.emplace(std::string(Keys::SHOW_RESULT_MESSAGE), ShowResultMessage);
    parameters.emplace(std::string(Keys::SHOW_NOTE_MESSAGE), ShowLeavingAgeGate);
    parameters.emplace(std::string(Keys::FULL_SCREEN_CLOSE_BUTTON), FullScreenCloseButtonEnabled);
    parameters.emplace(std::string(Keys::CHALLENGE_PARAMETERS), ChallengeParameters);
    parameters.emplace(std::string(Keys::NOTE_MESSAGE), NoteMessage);
    parameters.emplace(std::string(Keys::FORCE_BUILDER_CHALLENGE_TYPE), ForceBuilderChallengeType);
    parameters.emplace(std::string(Keys::TITLE_MESSAGE), TitleMessage);
    parameters.emplace(std::string(Keys::CHALLENGE_OBSERVER), ChallengeObserver);
    // Default means no choice, so the key is left out instead of being sent with that value.
    if (ChallengeType != AgeGateChallengeType::Default)
        parameters.emplace(std::string(Keys::CHALLENGE_TYPE), ChallengeType);
    // Assigning lets a caller's entry win, the two actions included: a CLOSED_ACTION given here
    // replaces the closure above, and then neither OnClosed nor the subscribed handlers run
    // through it.
    for (const auto& [key, value] : FlowParameters) parameters.insert_or_assign(key, value);
    return parameters;
}

bool AgeGateBuilder::ShowAgeGate() {
    if (FlowAction.empty()) return false;
    return ShowAgeGate(CreateFlowParameters());
}

bool AgeGateBuilder::ShowAgeGate(const Flow::ParameterDictionary& parameters) {
    // This overload can be called directly, so it tests FlowAction again. It sends the dictionary
    // as given, without merging in the builder's options or actions.
    if (FlowAction.empty() || Flow::FlowManager::IsInstanceNull()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(FlowAction, parameters, {}, Engine::LoadSceneMode::Additive);
}

// Closed isn't raised here; its handlers run from the closure made in CreateFlowParameters, after
// this returns.
void AgeGateBuilder::OnClosed(AgeGateChallengeResult result) {
    switch (result) {
        case AgeGateChallengeResult::Success:
            Succeeded.Invoke();
            break;
        case AgeGateChallengeResult::Failed:
            Failed.Invoke();
            break;
        case AgeGateChallengeResult::Cancelled:
            Cancelled.Invoke();
            break;
    }
}

void AgeGateBuilder::OnOpened() { Opened.Invoke(); }

}  // namespace Tamsel::AgeGates
