/*
 * Maps the menu's last tapped button to an exit reason and sends CloseMainMenu only when there is
 * one. The menu is read through a callback at the moment of sending, not when the object is built.
 * Clean drops that callback, so a report has to be sent before it.
 */
#include "game/telemetry/MainMenuTelemetry.h"

#include <utility>

#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

MainMenuTelemetry::MainMenuTelemetry(Flow::View* view, MainMenuReader readMenu)
    : SceneTelemetry(view), m_View(std::move(readMenu)) {}

std::string_view MainMenuTelemetry::ExitReasonOf(int button) {
    switch (button) {
        case 1:
            return "challenge_zone";
        case 2:
            return "build";
        case 3:
            return "garage";
        case 4:
            return "settings";
        case 6:
            return "world_tracks";
        case 8:
            return "car_customization";
        default:
            return {};
    }
}

void MainMenuTelemetry::Clean() {
    SceneTelemetry::Clean();
    m_View = nullptr;
}

void MainMenuTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    // Without a reader the default state has button 0, which has no exit reason, so nothing is
    // sent.
    const MainMenuState menu = m_View ? m_View() : MainMenuState{};
    const std::string exitReason(ExitReasonOf(menu.LastButtonTapped));
    if (exitReason.empty()) return;
    // A missing season is sent as the text "false", not as an empty field.
    Telemetry::CloseMainMenu({.exit_reason = exitReason,
                              .duration = GetDuration(),
                              .is_seasonal_active = std::string(
                                  menu.SeasonalActive.has_value() ? BoolText(*menu.SeasonalActive) : "false")});
}

}  // namespace Tamsel::Racing::Events
