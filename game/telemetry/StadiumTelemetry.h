// The my-tracks screen's report ("CloseMyTracks"): how it was left and how
// many saved tracks (and shared ones) the player has. Tracks are counted,
// never named.
#pragma once

#include <functional>

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class StadiumTelemetry final : public SceneTelemetry {
public:
    /// The player's saved tracks when the screen closes.
    struct SavedTracks {
        /// Saved tracks that are not empty.
        int MyTracksAvailable = 0;
        /// Saved tracks that are world tracks.
        int TracksSharedAvailable = 0;
    };
    using SavedTracksReader = std::function<SavedTracks()>;

    StadiumTelemetry(Flow::View* view, SavedTracksReader readTracks);

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    SavedTracksReader m_ReadTracks;
};

}  // namespace Tamsel::Racing::Events
