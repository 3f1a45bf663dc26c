/*
 * Reports the screen's closing by translating the flow's last used action into an exit reason and
 * asking the supplied reader for the track counts at that moment.
 */
#include "game/telemetry/StadiumTelemetry.h"

#include <string>
#include <utility>

#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

StadiumTelemetry::StadiumTelemetry(Flow::View* view, SavedTracksReader readTracks)
    : SceneTelemetry(view), m_ReadTracks(std::move(readTracks)) {}

void StadiumTelemetry::SendEvent(const Flow::ParameterDictionary& parameters) {
    const std::string action = LastUsedActionKey();
    std::string exitReason;
    // The presence of the theme key, not its value, decides between the two builder reasons. An
    // action not listed here leaves the reason empty.
    if (action == "GO_TO_BUILDER_SCENE")
        exitReason = parameters.contains("THEME_TO_OPEN") ? "dino_mode" : "builder";
    else if (action == "CLOSE")
        exitReason = "return";
    else if (action == "GO_TO_COMMUNITY_TRACKS")
        exitReason = "share";
    else if (action == "GO_TO_CAR_SELECTION" || action == "GO_TO_CAR_SELECTION_MULTIPLAYER")
        exitReason = "race";
    // Without a reader both counts are sent as "0".
    const SavedTracks tracks = m_ReadTracks ? m_ReadTracks() : SavedTracks{};
    Telemetry::CloseMyTracks({.my_tracks_available = std::to_string(tracks.MyTracksAvailable),
                              .tracks_shared_available = std::to_string(tracks.TracksSharedAvailable),
                              .exit_reason = exitReason});
}

}  // namespace Tamsel::Racing::Events
