/*
 * Collects the report over the life of the screen: loading fixes the entry point, gaining focus
 * updates the onboarding flags, and SendEvent joins them with the tracks read at that moment. The
 * last used action decides the exit reason and whether the track detail is worked out.
 */
#include "game/telemetry/CommunityStadiumTelemetry.h"

#include <utility>

#include "framework/core/logging/Detamsel.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

CommunityStadiumTelemetry::CommunityStadiumTelemetry(Flow::View* view, WorldTracksReader readTracks)
    : SceneTelemetry(view), m_ReadTracks(std::move(readTracks)) {}

// Maps the previous view's key to its reported text. An unlisted key leaves m_EntryPoint as it
// was, and if it was never set the report carries an empty entry point.
void CommunityStadiumTelemetry::OnViewLoaded(const Flow::ParameterDictionary& /*parameters*/) {
    const std::string from = LastActiveViewKey();
    if (from == "RX_MAIN_MENU")
        m_EntryPoint = "main_menu";
    else if (from == "STADIUM")
        m_EntryPoint = "my_tracks";
    else if (from == "RACE_PAYOFF_SCENE")
        m_EntryPoint = "whats_next_screen";
    else if (from == "COMMUNITY_CAR_SELECTION")
        m_EntryPoint = "car_selection";
    else if (from == "COMMUNITY_CAR_SELECTION_MULTIPLAYER")
        m_EntryPoint = "car_selection_multiplayer";
}

// A flag missing from the parameters keeps its earlier value, so a later focus without them does
// not erase what was seen.
void CommunityStadiumTelemetry::OnFocusGain(const Flow::ParameterDictionary& parameters) {
    if (const bool* seen = Flow::FindParameter<bool>(parameters, WORLD_TRACK_ONBOARDING_SEEN))
        m_WasOnboardingSeen = *seen;
    if (const bool* skipped = Flow::FindParameter<bool>(parameters, WORLD_TRACK_ONBOARDING_SKIPPED))
        m_WasOnboardingSkipped = *skipped;
}

// With an active season, index 3 gives "seasonal_3"; with an inactive one or none it gives
// "worldwide_3".
std::string CommunityStadiumTelemetry::WorldTrackDetail(const WorldTracks& tracks) {
    const bool seasonal = tracks.SeasonalActive.value_or(false);
    int index = 0;
    if (tracks.SelectedIndex.has_value())
        index = *tracks.SelectedIndex;
    else
        Debugging::Detamsel::LogErrorFormat("CommunityStadiumTelemetry",
                                            "[CommunityStadiumTelemetry] Could not find index of map {0}",
                                            tracks.SelectedName);
    // The prefix is copied into a std::string first because a string_view cannot be appended to.
    return std::string(seasonal ? WW_SEASONAL_INDEX_PREFIX : WW_INDEX_PREFIX).append(std::to_string(index));
}

void CommunityStadiumTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    // An empty reader yields default WorldTracks: no selection, no season and zero saved tracks.
    const WorldTracks tracks = m_ReadTracks ? m_ReadTracks() : WorldTracks{};
    const std::string action = LastUsedActionKey();
    // Stays empty, with detail "none", when the last action is neither closing nor going to a car
    // selection.
    std::string exitReason;
    std::string detail = "none";
    if (action == "CLOSE") {
        exitReason = "return";
    } else if (action == "GO_TO_CAR_SELECTION" || action == "GO_TO_CAR_SELECTION_MULTIPLAYER") {
        exitReason = "race";
        // The index is looked up just for world tracks, so leaving with a saved track or closing
        // never logs a missing index.
        detail = tracks.SelectedIsSavedTrack ? "user_race" : WorldTrackDetail(tracks);
    }
    Telemetry::CloseWorldTracks({.exit_reason = exitReason,
                                 .exit_reason_detail = detail,
                                 .duration = GetDuration(),
                                 .entry_point = m_EntryPoint.value_or(std::string()),
                                 .showed_tracks_user = std::to_string(tracks.SavedWorldTracks),
                                 .video_played = std::string(BoolText(m_WasOnboardingSeen)),
                                 .video_played_skipped = std::string(BoolText(m_WasOnboardingSkipped)),
                                 .seasonal_tray_active = std::string(
                                     tracks.SeasonalActive.has_value() ? BoolText(*tracks.SeasonalActive) : "false")});
}

}  // namespace Tamsel::Racing::Events
