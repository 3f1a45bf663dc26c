// The base of the screen reporters: made by a screen when it loads, it
// follows the screen's life-cycle notifications and sends the screen's event
// when the screen closes. Durations count in whole seconds from the moment
// the screen is shown, on the device's UTC clock; a clock set back counts as
// no time rather than a negative one.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/core/platform/DateTime.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Flow {
class View;
}

namespace Tamsel::Racing::Events {

/// A start time and the whole seconds since it.
class TelemetryTracker {
public:
    /// Where the reporters read the time; empty: the device's UTC clock.
    using Clock = std::function<Platform::DateTime()>;
    /// Replaces the clock of every reporter (an empty one restores the device's).
    static void SetClock(Clock clock);

    TelemetryTracker();
    virtual ~TelemetryTracker() = default;

    /// Whole seconds since the start, as decimal text.
    std::string GetDuration() const;
    int GetDurationInt() const;
    virtual void Clean() {}

protected:
    void RestartTime();

private:
    static Platform::DateTime Now();

    Platform::DateTime m_StartTime;
};

class SceneTelemetry : public TelemetryTracker, public Patterns::Observer::IObserver {
public:
    /// Registers with the view (none: it hears nothing).
    explicit SceneTelemetry(Flow::View* view);
    ~SceneTelemetry() override;
    SceneTelemetry(const SceneTelemetry&) = delete;
    SceneTelemetry& operator=(const SceneTelemetry&) = delete;

    /// Unregisters from the view and forgets it.
    void Clean() override;
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

protected:
    virtual void OnViewLoaded(const Flow::ParameterDictionary& /*parameters*/) {}
    /// Durations count from here.
    virtual void OnViewOpened() { RestartTime(); }
    virtual void LoseFocus(const Flow::ParameterDictionary& /*parameters*/) {}
    virtual void OnFocusGain(const Flow::ParameterDictionary& /*parameters*/) {}
    /// Sends the event, then cleans up.
    virtual void CloseView(const Flow::ParameterDictionary& parameters);
    virtual void SendEvent(const Flow::ParameterDictionary& /*parameters*/) {}

    Flow::View* ObservedView() const { return m_ViewSubject.get(); }

    /// The flow's last active view key and last used action key (empty without a flow).
    static std::string LastActiveViewKey();
    static std::string LastUsedActionKey();
    /// The text a parameter value holds (a string, a string view or characters); empty otherwise.
    static std::string_view ParameterText(const std::any& value);
    /// True when a value of the parameters is that text.
    static bool HasParameterValue(const Flow::ParameterDictionary& parameters, std::string_view value);
    /// "True" or "False".
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }

private:
    Engine::Ref<Flow::View> m_ViewSubject;  // none once cleaned, or once the view is destroyed
    bool m_DidLoseFocus = false;
};

}  // namespace Tamsel::Racing::Events
