// A state of a FlowMachineContext: it hears the screen's flow parameters and,
// while current, the screen's focus and close notifications. Every hook does
// nothing in the base class.
#pragma once

#include "engine/Object.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Racing {

class FlowMachineContext;

class FlowMachineState : public MachineState {
public:
    /// The owner when it is a flow context, else null.
    FlowMachineContext* FlowContext() const { return m_FlowContext.get(); }

    void Initialize(MachineContext* context) override;
    void CleanUp() override;

    virtual void InitializeWithFlowParameters(const ParameterDictionary& /*parameters*/) {}
    virtual void LoseFocus(const ParameterDictionary& /*parameters*/) {}
    virtual void OnFocusLost() {}
    virtual void GainFocus(const ParameterDictionary& /*parameters*/) {}
    virtual void OnFocusGain() {}
    virtual void CloseView(const ParameterDictionary& /*parameters*/) {}
    virtual void OnViewClosed() {}

    /// No fields of its own (the base's are inherited through registration).
    static void DescribeFields(Engine::FieldTable<FlowMachineState>& /*fields*/) {}

protected:
    Engine::Ref<FlowMachineContext> m_FlowContext;  // the owner as a flow context
};

}  // namespace Tamsel::Racing
