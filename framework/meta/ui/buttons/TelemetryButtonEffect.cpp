/*
 * Turns the four button callbacks into telemetry events, each behind its own switch. The callbacks
 * pass a fixed suffix to LogEvent, which builds the name, refreshes the toggle parameter and sends
 * the shared parameter set.
 */
#include "framework/meta/ui/buttons/TelemetryButtonEffect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/toggles/TUIToggle.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::UI {

// With _eventName "shop" and type "Tapped" the result is "shop_Tapped"; an empty _eventName still
// leaves the underscore in front.
std::string TelemetryButtonEffect::FormatEventName(std::string_view eventTypeName) const {
    return _eventName + "_" + std::string(eventTypeName);
}

void TelemetryButtonEffect::LogEvent(std::string_view eventTypeName) {
    if (eventTypeName.empty()) return;
    const std::string name = FormatEventName(eventTypeName);
    // The value is the opposite of the toggle's state at this moment: a toggle that is on logs
    // "False". For a plain button the cast gives null and the parameters stay as they were.
    if (const auto* toggle = dynamic_cast<const TUIToggle*>(Button()))
        _parameters.Set("Toggled", toggle->isOn() ? "False" : "True");
    if (name.empty()) return;
    Analytics::TamselTelemetry::LogEvent(name, _parameters, _ignoreWhitelist);
}

void TelemetryButtonEffect::OnButtonPressed(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonPressed(button);
    // The pressed event is logged as "Tapped", unlike the other three, whose suffix matches the
    // event; renaming it changes the logged event name.
    if (_logPressedEvent) LogEvent("Tapped");
}

void TelemetryButtonEffect::OnButtonReleased(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonReleased(button);
    if (_logReleasedEvent) LogEvent("Released");
}

void TelemetryButtonEffect::OnButtonSelected(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonSelected(button);
    if (_logSelectedEvent) LogEvent("Selected");
}

void TelemetryButtonEffect::OnButtonDeselected(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonDeselected(button);
    if (_logDeselectedEvent) LogEvent("Deselected");
}

// The parameters are not among the described fields; code fills them through Parameters().
void TelemetryButtonEffect::DescribeFields(Engine::FieldTable<TelemetryButtonEffect>& f) {
    f.Field("_eventName", &TelemetryButtonEffect::_eventName);
    f.Field("_logDeselectedEvent", &TelemetryButtonEffect::_logDeselectedEvent);
    f.Field("_logPressedEvent", &TelemetryButtonEffect::_logPressedEvent);
    f.Field("_logReleasedEvent", &TelemetryButtonEffect::_logReleasedEvent);
    f.Field("_logSelectedEvent", &TelemetryButtonEffect::_logSelectedEvent);
    f.Field("_ignoreWhitelist", &TelemetryButtonEffect::_ignoreWhitelist);
}

}  // namespace Tamsel::UI
