// The base of every screen: the root object of a flow scene, named like the
// scene. The flow manager drives it through its life cycle (loading, loaded,
// opening, opened, focus losing, focus lost, opening again, closing, closed)
// and hands it the change's parameters at every step. Each step sets the
// state, notifies the view's observers with the parameters, forwards the call
// to every view component under the view and, at the end of a sequence,
// reports to the flow manager, which counts the views still closing or
// opening.
//
// A subclass animates a sequence by overriding its Start...Sequence hook and
// calling the matching end operation (OnViewOpened, OnFocusGain,
// OnViewClosed, OnFocusLost) when it is done; the flow stays busy meanwhile.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/flow_ui/views/ViewStateId.h"

namespace Tamsel::Analytics {
class TelemetryContext;
}

namespace Tamsel::Flow {

class ViewComponent;

class View : public Patterns::Observer::SubjectObserver {
public:
    /// Whether the flow manager may run queued requests while this view is on top.
    virtual bool HandlesQueuedActions() const { return true; }
    /// The value IsLoading takes when the view wakes.
    virtual bool InitialLoadingState() const { return false; }

    void Awake() override;

    // The life-cycle calls of the flow manager.
    virtual void OnViewLoading(const ParameterDictionary& parameters);
    virtual void OnViewLoaded(const ParameterDictionary& parameters);
    virtual void OpenView(const ParameterDictionary& parameters);
    virtual void GainFocus(const ParameterDictionary& parameters);
    virtual void CloseView(const ParameterDictionary& parameters);
    virtual void LoseFocus(const ParameterDictionary& parameters);
    virtual void HandleAction(std::string_view actionKey, const ParameterDictionary& parameters);
    /// Asked before any change; true only when every component agrees.
    virtual bool OnTriggerAction(std::string_view actionKey, const ParameterDictionary& parameters);

    // The sequences and their ends.
    virtual void StartOpeningSequence();
    virtual void StartFocusGainingSequence();
    virtual void StartClosingSequence();
    virtual void StartFocusLosingSequence();
    virtual void OnViewOpened();
    virtual void OnFocusGain();
    virtual void OnViewClosed();
    virtual void OnFocusLost();

    /// The view key, set by the flow manager before OnViewLoading.
    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }
    /// While set after OnViewLoading, the flow manager waits before pushing the view.
    bool IsLoading() const { return m_IsLoading; }
    void StartLoading() { m_IsLoading = true; }
    void StopLoading() { m_IsLoading = false; }
    ViewStateId State() const { return m_CurrentStateId; }
    /// The view that was current, and the action used, when this view loaded.
    const std::string& FromViewKey() const { return m_FromViewKey; }
    const std::string& FromActionKey() const { return m_FromActionKey; }

    /// The dictionary of the last life-cycle call; null before the first.
    const ParameterDictionary* Parameters() const { return m_Parameters ? &*m_Parameters : nullptr; }
    /// The value in Parameters, or null when absent or before any call.
    const std::any* GetParameter(std::string_view key) const;

    /// Collects every view component of the hierarchy (inactive ones too,
    /// this object's first) and makes this view their view.
    void InitViewComponents();
    /// The view components that still exist.
    std::vector<ViewComponent*> ViewComponents() const;

    /// The telemetry context of the open view, or null.
    const std::shared_ptr<Analytics::TelemetryContext>& TelemetryContext() const { return m_TelemetryContext; }

protected:
    /// Stores the parameters and notifies the observers with them.
    void SetParametersAndNotify(ViewStateId state, const ParameterDictionary& parameters);
    /// Notifies the observers with the stored parameters.
    void NotifyWithParameters();

private:
    void ReportOpened();
    void StartTelemetry();
    void EndTelemetry();
    template <typename F>
    void ForEachComponent(F&& call) const;

    ViewStateId m_CurrentStateId = ViewStateId::Closed;
    std::optional<ParameterDictionary> m_Parameters;
    std::vector<Engine::Ref<ViewComponent>> m_ViewComponents;
    std::shared_ptr<Analytics::TelemetryContext> m_TelemetryContext;
    std::string m_Key;
    bool m_IsLoading = false;
    std::string m_FromViewKey;
    std::string m_FromActionKey;
};

}  // namespace Tamsel::Flow
