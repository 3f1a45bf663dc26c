/*
 * Gathers what is known at two moments into one report: the screen the player came from is noted
 * at construction, while the selection, the exit reason and the current view are read in
 * SendEvent. A two-player selection takes the short report and returns early. A one-player
 * selection also looks at the current view's name to tell the special modes from a plain race.
 */
#include "game/telemetry/CarSelectTelemetry.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Object.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

namespace {

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The name of the flow's current view, in lower case; empty without one.
std::string CurrentViewName() {
    if (Flow::FlowManager::IsInstanceNull()) return {};
    const Flow::View* current = Flow::FlowManager::Instance()->CurrentView();
    return current != nullptr ? LowerCased(current->name()) : std::string();
}

}  // namespace

// The last active view key is copied now because the flow may have moved on by the time the report
// is sent.
CarSelectTelemetry::CarSelectTelemetry(Flow::View* view, CarSelectionReader readSelection)
    : SceneTelemetry(view), m_View(std::move(readSelection)), m_EntryViewKey(LastActiveViewKey()) {}

void CarSelectTelemetry::Clean() {
    // Dropping the reader releases whatever it captured; a later SendEvent would then fall back to
    // a default CarSelection.
    SceneTelemetry::Clean();
    m_View = nullptr;
}

void CarSelectTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    if (LastActiveViewKey() == "CHALLENGE_SELECTION_SCENE") return;
    const std::string entry = m_EntryViewKey == "PAUSE_POPUP" ? "race_pause" : "race_start";
    const auto* service = RacingServices::Get<RacingTelemetryService>();
    // Without the service the exit counts as RETURN, sent as "return".
    const CarSelectExitReason reason =
        service != nullptr ? service->GetCarSelectExitReason() : CarSelectExitReason::RETURN;
    const std::string exitReason = LowerCased(Engine::EnumToString(reason));
    // Calling an empty std::function throws, hence the test first.
    const CarSelection selection = m_View ? m_View() : CarSelection{};
    if (selection.IsMultiplayer) {
        Telemetry::CloseVSModeCarSelect({.p1_nb_tapped = std::to_string(selection.FirstTapped),
                                         .p2_nb_tapped = std::to_string(selection.SecondTapped),
                                         .exit_reason = exitReason,
                                         .duration = GetDuration(),
                                         .entry_point = entry});
        return;
    }
    const std::string viewName = CurrentViewName();
    std::string entryPoint = entry;
    std::string typeChallenge = "race";
    // A name containing "endless" is matched before "destroyer", and a match replaces both the
    // entry point and the challenge type.
    if (viewName.find("endless") != std::string::npos)
        entryPoint = typeChallenge = "endless_runner";
    else if (viewName.find("destroyer") != std::string::npos)
        entryPoint = typeChallenge = "monster_truck";
    Telemetry::CloseCarSelect({.nb_cars_tapped = std::to_string(selection.FirstTapped),
                               .type_challenge = typeChallenge,
                               .default_car_displayed = selection.DefaultCar,
                               .duration = GetDuration(),
                               .car_selected = LowerCased(selection.SelectedCar),
                               .exit_reason = exitReason,
                               .entry_point = entryPoint});
}

}  // namespace Tamsel::Racing::Events
