// Binds a FlowMachineContext to the screen it lives on: a view component
// that passes the view's life-cycle calls to the context (after the view
// component's own steps). The loaded view's parameters reach every flow
// state of the context; focus and close calls reach its current state.
// Without an assigned context it takes the one on its own game object when
// it wakes; with none there either, the calls go nowhere (logged once).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/views/ViewComponent.h"
#include "game/framework/states/FlowMachineContext.h"

namespace Tamsel::Racing {

class FlowMachineContextViewComponent : public Flow::ViewComponent {
public:
    /// The context the calls go to (null when none was found).
    FlowMachineContext* FlowContext() const { return m_FlowContext.get(); }
    void SetFlowContext(FlowMachineContext* context) { m_FlowContext = context; }

    void Awake() override;

    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void LoseFocus(const Flow::ParameterDictionary& parameters) override;
    void OnFocusGain() override;
    void OnFocusLost() override;
    void OnViewClosed() override;
    /// Hands the view's parameters to every flow state of the context.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;

    static void DescribeFields(Engine::FieldTable<FlowMachineContextViewComponent>& fields);

private:
    Engine::Ref<FlowMachineContext> m_FlowContext;  // editor-assigned, else the one on this object
};

}  // namespace Tamsel::Racing
