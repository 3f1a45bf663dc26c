/*
 * Carries a view through its life cycle and passes each step on to the components below it. A step
 * such as OpenView stores the state and parameters, notifies the observers, calls the components
 * and starts a sequence; the sequence's end method sets the final state and reports to the flow
 * manager. The Start...Sequence methods here call that end method directly, so a view that does
 * not override them finishes the whole step within one call. The telemetry context lives from
 * OnViewOpened to OnViewClosed.
 */
#include "framework/flow_ui/views/View.h"

#include "engine/GameObject.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/ViewComponent.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Flow {

// Each handle is resolved just before its call, so a component destroyed by an earlier call in the
// same round is skipped.
template <typename F>
void View::ForEachComponent(F&& call) const {
    // A copy: a call may destroy components or collect them again.
    const std::vector<Engine::Ref<ViewComponent>> components = m_ViewComponents;
    for (const auto& component : components)
        if (ViewComponent* live = component.get()) call(*live);
}

void View::Awake() {
    SubjectObserver::Awake();
    m_CurrentStateId = ViewStateId::Closed;
    m_IsLoading = InitialLoadingState();
    InitViewComponents();
}

// Replaces the whole list, so it can be called again after components were added or removed.
void View::InitViewComponents() {
    m_ViewComponents.clear();
    for (ViewComponent* component : GetComponentsInChildren<ViewComponent>(true)) {
        m_ViewComponents.emplace_back(component);
        component->SetCurrentView(this);
    }
}

std::vector<ViewComponent*> View::ViewComponents() const {
    std::vector<ViewComponent*> out;
    for (const auto& component : m_ViewComponents)
        if (component) out.push_back(component.get());
    return out;
}

const std::any* View::GetParameter(std::string_view key) const {
    if (!m_Parameters) return nullptr;
    auto found = m_Parameters->find(key);
    return found == m_Parameters->end() ? nullptr : &found->second;
}

// State and parameters are stored before the notification, so an observer that asks the view sees
// the new values. The observers get a copy of the dictionary.
void View::SetParametersAndNotify(ViewStateId state, const ParameterDictionary& parameters) {
    m_CurrentStateId = state;
    m_Parameters = parameters;
    NotifyObservers(std::any(*m_Parameters));
}

void View::NotifyWithParameters() { NotifyObservers(m_Parameters ? std::any(*m_Parameters) : std::any()); }

// Neither the state nor the stored parameters change here, so GetParameter does not see these
// values yet.
void View::OnViewLoading(const ParameterDictionary& parameters) {
    ForEachComponent([&](ViewComponent& c) { c.OnViewLoading(parameters); });
}

void View::OnViewLoaded(const ParameterDictionary& parameters) {
    SetParametersAndNotify(ViewStateId::Loaded, parameters);
    ForEachComponent([&](ViewComponent& c) { c.OnViewLoaded(*m_Parameters); });
    if (!FlowManager::IsInstanceNull()) {
        const FlowManager& flow = *FlowManager::Instance();
        // Recorded after the components' OnViewLoaded, so during that call they still read the
        // earlier keys.
        m_FromViewKey = flow.LastActiveViewKey();
        m_FromActionKey = flow.LastUsedActionKey();
    }
}

void View::OpenView(const ParameterDictionary& parameters) {
    SetParametersAndNotify(ViewStateId::Opening, parameters);
    ForEachComponent([&](ViewComponent& c) { c.OpenView(*m_Parameters); });
    // Unless a subclass delays the sequence, the state is already Opened when this returns, and
    // code placed after View::OpenView runs after OnViewOpened.
    StartOpeningSequence();
}

void View::GainFocus(const ParameterDictionary& parameters) {
    SetParametersAndNotify(ViewStateId::Opening, parameters);
    ForEachComponent([&](ViewComponent& c) { c.GainFocus(*m_Parameters); });
    StartFocusGainingSequence();
}

void View::CloseView(const ParameterDictionary& parameters) {
    SetParametersAndNotify(ViewStateId::Closing, parameters);
    ForEachComponent([&](ViewComponent& c) { c.CloseView(*m_Parameters); });
    StartClosingSequence();
}

void View::LoseFocus(const ParameterDictionary& parameters) {
    SetParametersAndNotify(ViewStateId::FocusLosing, parameters);
    ForEachComponent([&](ViewComponent& c) { c.LoseFocus(*m_Parameters); });
    StartFocusLosingSequence();
}

void View::HandleAction(std::string_view actionKey, const ParameterDictionary& parameters) {
    ForEachComponent([&](ViewComponent& c) { c.HandleAction(actionKey, parameters); });
}

bool View::OnTriggerAction(std::string_view actionKey, const ParameterDictionary& parameters) {
    bool allowed = true;
    // The component's call stands left of the &&, so each one is asked even after a refusal:
    // answers of true, false, true ask all three and give false. With no components the result is
    // true.
    ForEachComponent([&](ViewComponent& c) { allowed = c.OnTriggerAction(actionKey, parameters) && allowed; });
    return allowed;
}

void View::StartOpeningSequence() {
    ForEachComponent([](ViewComponent& c) { c.StartOpeningSequence(); });
    OnViewOpened();
}

void View::StartFocusGainingSequence() {
    ForEachComponent([](ViewComponent& c) { c.StartFocusGainingSequence(); });
    OnFocusGain();
}

void View::StartClosingSequence() {
    ForEachComponent([](ViewComponent& c) { c.StartClosingSequence(); });
    OnViewClosed();
}

void View::StartFocusLosingSequence() {
    ForEachComponent([](ViewComponent& c) { c.StartFocusLosingSequence(); });
    OnFocusLost();
}

void View::ReportOpened() {
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->OnViewOpenedOrFocusGained();
}

// The flow manager hears of the opening before the components do, and telemetry starts last.
void View::OnViewOpened() {
    m_CurrentStateId = ViewStateId::Opened;
    NotifyWithParameters();
    ReportOpened();
    ForEachComponent([](ViewComponent& c) { c.OnViewOpened(); });
    StartTelemetry();
}

// Starts no telemetry: OnFocusLost does not end the context, so the one from the opening is still
// running.
void View::OnFocusGain() {
    m_CurrentStateId = ViewStateId::Opened;
    NotifyWithParameters();
    ReportOpened();
    ForEachComponent([](ViewComponent& c) { c.OnFocusGain(); });
}

void View::OnViewClosed() {
    m_CurrentStateId = ViewStateId::Closed;
    NotifyWithParameters();
    // A view closed before any life-cycle call stored parameters reports an empty dictionary.
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance()->OnViewClosedOrFocusLost(m_Parameters ? *m_Parameters : ParameterDictionary{});
    ForEachComponent([](ViewComponent& c) { c.OnViewClosed(); });
    EndTelemetry();
}

void View::OnFocusLost() {
    m_CurrentStateId = ViewStateId::FocusLost;
    NotifyWithParameters();
    if (!FlowManager::IsInstanceNull())
        FlowManager::Instance()->OnViewClosedOrFocusLost(m_Parameters ? *m_Parameters : ParameterDictionary{});
    ForEachComponent([](ViewComponent& c) { c.OnFocusLost(); });
}

void View::StartTelemetry() {
    if (FlowManager::IsInstanceNull()) return;
    const std::shared_ptr<ViewNode> node = FlowManager::Instance()->CurrentViewNode();
    if (!node) return;
    // The context is kept even when tracking is off, so TelemetryContext can be non-null without a
    // started event; EndTelemetry therefore checks the flag again.
    m_TelemetryContext = std::make_shared<Analytics::TelemetryContext>(node->ContextName, node->TrackTelemetry);
    if (!m_TelemetryContext->TrackTelemetry()) return;
    Analytics::TamselTelemetry::StartContext(m_TelemetryContext);
    Analytics::TamselTelemetry::StartTimedEvent(m_TelemetryContext->ContextName());
}

void View::EndTelemetry() {
    // The member is emptied first, so a second close without an opening between finds no context
    // and ends nothing.
    const std::shared_ptr<Analytics::TelemetryContext> context = std::move(m_TelemetryContext);
    m_TelemetryContext.reset();
    if (!context || !context->TrackTelemetry()) return;
    // Ends in the reverse order of StartTelemetry: the timed event first, then its context.
    Analytics::TamselTelemetry::EndTimedEvent(context->ContextName());
    Analytics::TamselTelemetry::EndContext();
}

void ViewComponent::SetCurrentView(View* view) { m_View = view; }

}  // namespace Tamsel::Flow
