// A state machine that lives on a screen: the screen's flow parameters reach
// every flow state once, and its focus and close notifications reach the
// current state only (when that is a flow state).
#pragma once

#include "game/framework/states/MachineContext.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class FlowMachineState;

class FlowMachineContext : public MachineContext {
public:
    /// The current state as a flow state, or null when it is of another kind.
    FlowMachineState* CurrentFlowState() const;

    /// Hands the parameters to every flow state, in list order; it does not
    /// initialise the context.
    virtual void InitializeWithFlowParameter(const ParameterDictionary& parameters);
    virtual void LoseFocus(const ParameterDictionary& parameters);
    virtual void OnFocusLost();
    virtual void GainFocus(const ParameterDictionary& parameters);
    virtual void OnFocusGain();
    virtual void CloseView(const ParameterDictionary& parameters);
    virtual void OnViewClosed();

    /// No fields of its own (the base's are inherited through registration).
    static void DescribeFields(Engine::FieldTable<FlowMachineContext>& /*fields*/) {}
};

}  // namespace Tamsel::Racing
