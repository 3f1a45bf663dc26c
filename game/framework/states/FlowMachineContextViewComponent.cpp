/*
 * Each override runs the base view component's step first and then makes the matching call on the
 * context in m_FlowContext. Awake settles that reference; the forwarding methods read it again on
 * each call and skip the context while it is null. Loading is the one call that changes its name
 * on the way: it arrives as OnViewLoaded and leaves as InitializeWithFlowParameter.
 */
#include "game/framework/states/FlowMachineContextViewComponent.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void FlowMachineContextViewComponent::Awake() {
    Flow::ViewComponent::Awake();
    // The lookup runs only for an empty reference, so an assigned context on another object is
    // kept.
    if (!m_FlowContext) m_FlowContext = GetComponent<FlowMachineContext>();
    if (!m_FlowContext) {
        // A missing context is not fatal: the base half of each call still runs, and the null
        // checks drop only the context's half.
        Engine::Debug::LogError(
            Tamsel::Format("[FlowMachineContextViewComponent] {0} has no flow machine context; view calls are ignored.",
                           gameObject()->name()),
            this);
    }
}

void FlowMachineContextViewComponent::CloseView(const Flow::ParameterDictionary& parameters) {
    Flow::ViewComponent::CloseView(parameters);
    // The pointer is fetched after the base call, so a context replaced or cleared during that
    // call is seen as it then stands.
    if (FlowMachineContext* context = m_FlowContext.get()) context->CloseView(parameters);
}

void FlowMachineContextViewComponent::GainFocus(const Flow::ParameterDictionary& parameters) {
    Flow::ViewComponent::GainFocus(parameters);
    if (FlowMachineContext* context = m_FlowContext.get()) context->GainFocus(parameters);
}

void FlowMachineContextViewComponent::LoseFocus(const Flow::ParameterDictionary& parameters) {
    Flow::ViewComponent::LoseFocus(parameters);
    if (FlowMachineContext* context = m_FlowContext.get()) context->LoseFocus(parameters);
}

void FlowMachineContextViewComponent::OnFocusGain() {
    Flow::ViewComponent::OnFocusGain();
    if (FlowMachineContext* context = m_FlowContext.get()) context->OnFocusGain();
}

void FlowMachineContextViewComponent::OnFocusLost() {
    Flow::ViewComponent::OnFocusLost();
    if (FlowMachineContext* context = m_FlowContext.get()) context->OnFocusLost();
}

void FlowMachineContextViewComponent::OnViewClosed() {
    Flow::ViewComponent::OnViewClosed();
    if (FlowMachineContext* context = m_FlowContext.get()) context->OnViewClosed();
}

void FlowMachineContextViewComponent::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::ViewComponent::OnViewLoaded(parameters);
    if (FlowMachineContext* context = m_FlowContext.get()) context->InitializeWithFlowParameter(parameters);
}

void FlowMachineContextViewComponent::DescribeFields(Engine::FieldTable<FlowMachineContextViewComponent>& fields) {
    // The registered name is a separate text, so renaming the member alone leaves it unchanged.
    fields.Field("m_FlowContext", &FlowMachineContextViewComponent::m_FlowContext);
}

}  // namespace Tamsel::Racing
