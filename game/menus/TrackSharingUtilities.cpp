#include "game/menus/TrackSharingUtilities.h"

#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"

namespace Tamsel::Racing {

bool TrackSharingUtilities::OnUploadButtonFired(Grids::StageDataManager* savedStages, std::string_view stageId) {
    Grids::StageData* stage = savedStages != nullptr ? savedStages->GetDataById(stageId) : nullptr;
    if (stage == nullptr) return false;
    stage->IsWorldwideMap = true;
    // Seam: the track's upload to the track service; the track sharing (subsystem 14).
    savedStages->SaveDatasToFile();
    return true;
}

void TrackSharingUtilities::OnLikeButtonFired(Grids::StageData* worldTrack) {
    if (worldTrack == nullptr) return;
    ++worldTrack->LikeCount;
    worldTrack->UserHasLiked = true;
    // Seam: the like sent to the track service and the world roster saved with it; the likes (subsystem 14).
}

}  // namespace Tamsel::Racing
