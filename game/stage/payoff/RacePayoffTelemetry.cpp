/*
 * Builds the payoff screen's closing report from state held elsewhere: the chosen button and the
 * share flag come from the race telemetry tracker, the track's kind from the sharing manager.
 * Since it is all read at sending time, a button handler has to record its choice before the
 * report goes out.
 */
#include "game/stage/payoff/RacePayoffTelemetry.h"

#include <string>

#include "game/framework/services/RacingServices.h"
#include "game/menus/TrackSharingManager.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

std::string_view RacePayoffTelemetry::ActionText(RacePayoffAction action) {
    switch (action) {
        case RacePayoffAction::NONE:
            return "none";
        case RacePayoffAction::EDIT:
            return "edit";
        case RacePayoffAction::RESTART_RACE:
            return "restart_race";
        case RacePayoffAction::CHOOSE_CAR:
            return "choose_car";
        case RacePayoffAction::MAIN_MENU:
            return "main_menu";
        case RacePayoffAction::MY_TRACKS_SHARE:
            return "my_tracks_share";
    }
    // Reached by a number outside the enum, which can occur because SelectedAction casts the
    // tracker's plain int.
    return "none";
}

void RacePayoffTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    using Properties = ::TelemetryCustomUserPropertiesHandler;
    const auto* sharing = RacingServices::Get<TrackSharingManager>();
    const std::string stageId =
        GameStatus::IsInstanceNull() ? std::string() : GameStatus::Instance()->SelectedStageId();
    // Only a track the sharing manager finds counts as "game"; with no manager registered the
    // report says "user".
    const bool isGameTrack = sharing != nullptr && sharing->GetDataById(stageId) != nullptr;
    const auto* race = FindTelemetryTracker<RaceTelemetryTracker>();
    Telemetry::CloseNextScreen({.race_number = std::to_string(Properties::GetIntPropertyValue(
                                    Properties::eCustomUserProperties::TOTAL_NB_RACE_STARTED)),
                                .race_type = isGameTrack ? "game" : "user",
                                .exit_reason = std::string(ActionText(SelectedAction())),
                                .share_track_tapped = std::string(BoolText(race != nullptr && race->DidShareMap))});
}

}  // namespace Tamsel::Racing
