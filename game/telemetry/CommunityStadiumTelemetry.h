// The world-tracks screen's report ("CloseWorldTracks"): where it was
// entered from, how it was left (back, or to race one of the player's own
// tracks or a world track, told by its list and index, never by its name),
// the onboarding video's flags and the season.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class CommunityStadiumTelemetry final : public SceneTelemetry {
public:
    static constexpr std::string_view WW_INDEX_PREFIX = "worldwide_";
    static constexpr std::string_view WW_SEASONAL_INDEX_PREFIX = "seasonal_";
    static constexpr std::string_view WORLD_TRACK_ONBOARDING_SEEN = "WORLD_TRACK_ONBOARDING_SEEN";
    static constexpr std::string_view WORLD_TRACK_ONBOARDING_SKIPPED = "WORLD_TRACK_ONBOARDING_SKIPPED";

    /// What the report reads of the world tracks when the screen closes.
    struct WorldTracks {
        /// The selected stage is one of the player's saved tracks.
        bool SelectedIsSavedTrack = false;
        /// The selected stage's index in the track-sharing manager's table; none when it is not there.
        std::optional<int> SelectedIndex;
        /// The selected stage's name, for the log only.
        std::string SelectedName;
        /// The active season's activity; none without an active season.
        std::optional<bool> SeasonalActive;
        /// The player's saved tracks that are world tracks.
        int SavedWorldTracks = 0;
    };
    using WorldTracksReader = std::function<WorldTracks()>;

    CommunityStadiumTelemetry(Flow::View* view, WorldTracksReader readTracks);

    /// The entry point the screen was entered from; none from a screen not in the list.
    const std::optional<std::string>& EntryPoint() const { return m_EntryPoint; }

protected:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnFocusGain(const Flow::ParameterDictionary& parameters) override;
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    /// "seasonal_" or "worldwide_" followed by the selected track's index (0, logged, when missing).
    static std::string WorldTrackDetail(const WorldTracks& tracks);

    WorldTracksReader m_ReadTracks;
    bool m_WasOnboardingSeen = false;
    bool m_WasOnboardingSkipped = false;
    std::optional<std::string> m_EntryPoint;
};

}  // namespace Tamsel::Racing::Events
