// Logs a telemetry event for the button events it is asked to: the event
// name, "_", then "Tapped", "Released", "Selected" or "Deselected". On a
// toggle the parameter "Toggled" says the state the tap leads to ("True"
// or "False"); it stays among the effect's parameters and is sent again,
// updated, with each later event.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"
#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::UI {

class TelemetryButtonEffect : public TUIButtonEffect {
public:
    Analytics::EventParameters& Parameters() { return _parameters; }
    /// For code that builds the effect: its event name and the events it logs.
    void SetEvent(std::string eventName, bool logPressed, bool logReleased, bool logSelected = false,
                  bool logDeselected = false) {
        _eventName = std::move(eventName);
        _logPressedEvent = logPressed;
        _logReleasedEvent = logReleased;
        _logSelectedEvent = logSelected;
        _logDeselectedEvent = logDeselected;
    }

    /// `_eventName` + "_" + the type.
    std::string FormatEventName(std::string_view eventTypeName) const;
    /// Nothing for an empty type.
    void LogEvent(std::string_view eventTypeName);

    static void DescribeFields(Engine::FieldTable<TelemetryButtonEffect>& f);

protected:
    void OnButtonPressed(Interfaces::ITUIButton* button) override;
    void OnButtonReleased(Interfaces::ITUIButton* button) override;
    void OnButtonSelected(Interfaces::ITUIButton* button) override;
    void OnButtonDeselected(Interfaces::ITUIButton* button) override;

private:
    std::string _eventName;
    bool _logDeselectedEvent = false;
    bool _logPressedEvent = false;
    bool _logReleasedEvent = false;
    bool _logSelectedEvent = false;
    bool _ignoreWhitelist = true;
    Analytics::EventParameters _parameters;
};

}  // namespace Tamsel::UI
