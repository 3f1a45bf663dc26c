// A behaviour under a view that takes part in the view's life cycle: it
// receives the same calls as its view (after the view's own steps) and is
// asked before every change whether the view may go. Every call does nothing
// here.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Flow {

class View;

class ViewComponent : public Patterns::Observer::SubjectObserver {
public:
    /// The view this component belongs to (null until the view collects it).
    View* CurrentView() const { return m_View.get(); }
    void SetCurrentView(View* view);  // in View.cpp: the handle needs the whole view

    virtual bool OnTriggerAction(std::string_view /*actionKey*/, const ParameterDictionary& /*parameters*/) {
        return true;
    }
    virtual void CloseView(const ParameterDictionary& /*parameters*/) {}
    virtual void GainFocus(const ParameterDictionary& /*parameters*/) {}
    virtual void HandleAction(std::string_view /*actionKey*/, const ParameterDictionary& /*parameters*/) {}
    virtual void LoseFocus(const ParameterDictionary& /*parameters*/) {}
    virtual void OnFocusGain() {}
    virtual void OnFocusLost() {}
    virtual void OnViewClosed() {}
    virtual void OnViewLoaded(const ParameterDictionary& /*parameters*/) {}
    virtual void OnViewOpened() {}
    virtual void OpenView(const ParameterDictionary& /*parameters*/) {}
    virtual void OnViewLoading(const ParameterDictionary& /*parameters*/) {}
    virtual void StartClosingSequence() {}
    virtual void StartFocusGainingSequence() {}
    virtual void StartFocusLosingSequence() {}
    virtual void StartOpeningSequence() {}

    void OnDestroy() override {
        SubjectObserver::OnDestroy();
        m_View.reset();
    }

private:
    Engine::Ref<View> m_View;
};

}  // namespace Tamsel::Flow
