// What the screens do to a track when the player shares or likes it. Sharing
// is local: the player's saved track is flagged shared and its like clock
// starts (unsharing stops it); a like counts once per world track.
#pragma once

#include <string_view>

namespace Tamsel::Racing::Grids {
class StageData;
class StageDataManager;
}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {

class TrackSharingUtilities {
public:
    /// The flow parameter under which a sharing screen hands the track's
    /// stage id to the world-track stadium.
    static constexpr std::string_view UPLOADING_TRACK_ID_PARAMETER = "UPLOADING_TRACK_ID_PARAMETER";

    TrackSharingUtilities() = delete;

    /// Shares the player's saved track of that stage id, or unshares it when
    /// it is shared: the like clock starts now, or goes back to the minimum
    /// date-time; the saved tracks are written. False (nothing changed)
    /// without that track.
    static bool OnUploadButtonFired(Grids::StageDataManager* savedStages, std::string_view stageId);
    /// The player's like of a world track: one more like (up to the most a
    /// track holds), marked liked, counted in the liked-tracks property.
    /// Nothing for no track, without the world-track service, or for a
    /// track the player has liked already.
    static void OnLikeButtonFired(Grids::StageData* worldTrack);
};

}  // namespace Tamsel::Racing
