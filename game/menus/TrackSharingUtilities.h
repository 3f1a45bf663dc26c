// What the screens do to a track when the player shares or likes it.
// Stand-in: the upload of a shared track to the track service and the likes' own saving.
// Sharing flags the player's saved track as shared worldwide and saves the
// saved tracks; liking counts one more like on a world track and marks it
// liked by this player.
#pragma once

#include <string_view>

namespace Tamsel::Racing::Grids {
class StageData;
class StageDataManager;
}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {

class TrackSharingUtilities {
public:
    TrackSharingUtilities() = delete;

    /// The player's saved track of that stage id becomes shared worldwide and
    /// the saved tracks are written; false (nothing changed) without that track.
    static bool OnUploadButtonFired(Grids::StageDataManager* savedStages, std::string_view stageId);
    /// One more like on the world track, marked liked; nothing for no track.
    static void OnLikeButtonFired(Grids::StageData* worldTrack);
};

}  // namespace Tamsel::Racing
