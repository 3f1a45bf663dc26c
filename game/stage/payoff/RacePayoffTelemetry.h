// The race payoff screen's report ("CloseNextScreen"): which of its buttons
// the player took (kept in the race telemetry tracker, which the race's
// report also reads), whether the track is one of the game's or the
// player's own, and whether the player shared it.
#pragma once

#include <string_view>

#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing {

class RacePayoffTelemetry final : public Events::SceneTelemetry {
public:
    enum class RacePayoffAction {
        NONE = 0,
        EDIT = 1,
        RESTART_RACE = 2,
        CHOOSE_CAR = 3,
        MAIN_MENU = 4,
        MY_TRACKS_SHARE = 5
    };

    /// Follows the payoff view (none: it hears nothing and sends nothing on its own).
    explicit RacePayoffTelemetry(Flow::View* view = nullptr) : SceneTelemetry(view) {}

    static void SetSelectedAction(RacePayoffAction action) {
        if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>())
            race->RacePayoffSelectedAction = static_cast<int>(action);
    }
    static RacePayoffAction SelectedAction() {
        const auto* race = FindTelemetryTracker<RaceTelemetryTracker>();
        return static_cast<RacePayoffAction>(race != nullptr ? race->RacePayoffSelectedAction : 0);
    }
    /// The action's text in the report.
    static std::string_view ActionText(RacePayoffAction action);

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing
