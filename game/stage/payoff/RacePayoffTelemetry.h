// The race payoff screen's telemetry: which of its buttons the player took.
// One is made for each payoff screen; it writes the choice into the race
// telemetry tracker, which reports it with the race.
#pragma once

#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

class RacePayoffTelemetry {
public:
    enum class RacePayoffAction {
        NONE = 0,
        EDIT = 1,
        RESTART_RACE = 2,
        CHOOSE_CAR = 3,
        MAIN_MENU = 4,
        MY_TRACKS_SHARE = 5
    };

    RacePayoffTelemetry() { SetSelectedAction(RacePayoffAction::NONE); }

    void SetSelectedAction(RacePayoffAction action) {
        if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>())
            race->RacePayoffSelectedAction = static_cast<int>(action);
    }
    static RacePayoffAction SelectedAction() {
        const auto* race = FindTelemetryTracker<RaceTelemetryTracker>();
        return static_cast<RacePayoffAction>(race != nullptr ? race->RacePayoffSelectedAction : 0);
    }
};

}  // namespace Tamsel::Racing
