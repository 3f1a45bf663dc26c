// A development window that lists what the telemetry facade reports: every
// event and timed event (white when its back ends let it through, red when
// not), every user-property change (cyan) and, on request, their
// parameters. It registers itself with the facade's four handler kinds while
// it lives, draws only while the "Telemetry" configuration shows the
// console, and can e-mail the names of the events seen so far.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/telemetry/core/ITelemetryHandlers.h"

namespace Tamsel::Analytics::Debugging {

/// One line of the console.
struct BaseEvent {
    virtual ~BaseEvent() = default;
    std::optional<EventParameters> Parameters;
};
struct TelemetryEvent : BaseEvent {
    std::string EventName;
    bool IsWhitelisted = true;
};
struct UserPropertyEvent : BaseEvent {
    std::string PropertyName;
    std::string PropertyValue;
};

class TelemetryConsole : public Engine::Behaviour {
public:
    static constexpr float ConsoleWindowW = 900.0f;
    static constexpr float ConsoleWindowH = 600.0f;
    static constexpr float CollapsedWindowH = 120.0f;
    static constexpr const char* ShowParametersKey = "TelemetryConsole.ShowParameters";
    static constexpr const char* ShowUserPropertiesKey = "TelemetryConsole.ShowUserProperties";
    static constexpr const char* TitlePrefix = "Telemetry EventsTotal No Events: ";

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

    // What the facade reports.
    void OnEventLogged(const std::string& name, const EventParameters& parameters, bool isWhitelisted);
    void OnEventLoaded(const std::string& name, const EventParameters* parameters, bool isWhitelisted);
    void OnTimedEventStarted(const std::string& name, const EventParameters& parameters, bool isWhitelisted);
    void OnTimedEventEnded(const std::string& name, const EventParameters& parameters, bool isWhitelisted);
    void OnUserPropertyUpdated(const std::string& name, const std::string& value);
    void OnUserPropertyUpdated(const std::string& name, const EventParameters& parameters);

    /// Opens the e-mail of the facade's event names (with their stored
    /// counts for QA); in the editor only logged.
    void SendEmail(bool isQaEmail);
    /// The subject and body SendEmail writes.
    static std::string EmailSubject(std::string_view appName);
    static std::string EmailBody(bool isQaEmail);

    /// The window's title now.
    std::string Title() const;
    static const std::vector<std::shared_ptr<BaseEvent>>& Contents();
    static Engine::Vector3 GuiScale();
    std::size_t SessionEventCount() const { return _telemetryEventCurrentSession.size(); }

private:
    class Handlers;

    void AddEvent(const std::string& name, const EventParameters* parameters, bool isWhitelisted, bool countInSession);
    void Append(std::shared_ptr<BaseEvent> entry);
    void DrawWindow();
    bool CommandButton(const std::string& label);

    std::shared_ptr<Handlers> _handlers;
    std::set<std::string> _telemetryEventCurrentSession;
};

/// A panel of buttons that opens contexts and logs events by hand.
class GuiTelemetryTest : public Engine::Behaviour {
public:
    static constexpr const char* ContextNamePrefix = "Tamsel Telemetry Test";

    void OnGUI() override;
    bool IsTelemetryEnabled() const { return _enableTelemetry; }

private:
    bool _enableTelemetry = true;
};

}  // namespace Tamsel::Analytics::Debugging
