/*
 * Reports a pause in two steps. Loading the view derives the entry point from the parameter values
 * and keeps it in m_EntryPoint; SendEvent later derives the exit reason from the last used action
 * and sends both.
 */
#include "game/telemetry/PauseMenuTelemetry.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

namespace {

// The paused scene's key among the view's parameter values, in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPauseEntryPoints{{
    {"RACE_CHALLENGE_SCENE", "challenge_race"},
    {"ENDLESS_RUNNER_SCENE", "endless_runner"},
    {"MONSTER_TRUCK_STADIUM_SCENE", "monstertruck_stadium"},
}};

}  // namespace

void PauseMenuTelemetry::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    // Set first, so a load without a listed scene reports "race" and not the result of an earlier
    // load.
    m_EntryPoint = "race";
    for (const auto& [scene, entryPoint] : kPauseEntryPoints)
        if (HasParameterValue(parameters, scene)) {
            m_EntryPoint = entryPoint;
            return;
        }
}

// For CLOSE, the controls popup is looked for among the parameter values before ResumeGame among
// the keys, so "race_controls" wins when both are present. An action not listed here still sends
// the event, with an empty exit reason.
void PauseMenuTelemetry::SendEvent(const Flow::ParameterDictionary& parameters) {
    const std::string action = LastUsedActionKey();
    std::string exitReason;
    if (action == "GO_TO_BUILDER_SCENE")
        exitReason = "edit";
    else if (action == "CLOSE")
        exitReason = HasParameterValue(parameters, "RACE_CONTROLS_MENU_POPUP") ? "race_controls"
                     : parameters.contains("ResumeGame")                       ? "play"
                                                                               : "menu";
    else if (action == "GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE" || action == "GO_TO_CAR_SELECTION" ||
             action == "GO_TO_CAR_SELECTION_MULTIPLAYER")
        exitReason = "restart";
    Telemetry::PauseMenu({.entry_point = m_EntryPoint, .duration = GetDuration(), .exit_reason = exitReason});
}

}  // namespace Tamsel::Racing::Events
