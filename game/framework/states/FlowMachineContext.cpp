/*
 * Passes a screen's flow parameters, focus changes and closing on to the machine's states. Each
 * notification looks up the current state afresh and is dropped, not queued, when no flow state is
 * current, so a state entered later does not hear of it.
 */
#include "game/framework/states/FlowMachineContext.h"

#include "game/framework/states/FlowMachineState.h"

namespace Tamsel::Racing {

FlowMachineState* FlowMachineContext::CurrentFlowState() const {
    // A dynamic_cast of null gives null, so callers need one check for both no current state and a
    // state of another kind.
    return dynamic_cast<FlowMachineState*>(CurrentState());
}

void FlowMachineContext::InitializeWithFlowParameter(const ParameterDictionary& parameters) {
    for (const auto& state : States()) {
        // Other kinds are skipped: with three states, two of them flow states, two calls are made.
        if (auto* flowState = dynamic_cast<FlowMachineState*>(state.get())) {
            flowState->InitializeWithFlowParameters(parameters);
        }
    }
}

void FlowMachineContext::LoseFocus(const ParameterDictionary& parameters) {
    if (FlowMachineState* state = CurrentFlowState()) state->LoseFocus(parameters);
}

void FlowMachineContext::OnFocusLost() {
    if (FlowMachineState* state = CurrentFlowState()) state->OnFocusLost();
}

void FlowMachineContext::GainFocus(const ParameterDictionary& parameters) {
    if (FlowMachineState* state = CurrentFlowState()) state->GainFocus(parameters);
}

void FlowMachineContext::OnFocusGain() {
    if (FlowMachineState* state = CurrentFlowState()) state->OnFocusGain();
}

void FlowMachineContext::CloseView(const ParameterDictionary& parameters) {
    if (FlowMachineState* state = CurrentFlowState()) state->CloseView(parameters);
}

void FlowMachineContext::OnViewClosed() {
    if (FlowMachineState* state = CurrentFlowState()) state->OnViewClosed();
}

}  // namespace Tamsel::Racing
