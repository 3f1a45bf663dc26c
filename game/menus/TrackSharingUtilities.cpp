/*
 * Each action changes a track record in memory, then has a manager write its files. Sharing
 * toggles a record looked up in the saved stages; liking changes the record handed in, raises a
 * telemetry property and refreshes the world-track lists.
 */
#include "game/menus/TrackSharingUtilities.h"

#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/LikeManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

bool TrackSharingUtilities::OnUploadButtonFired(Grids::StageDataManager* savedStages, std::string_view stageId) {
    Grids::StageData* stage = savedStages != nullptr ? savedStages->GetDataById(stageId) : nullptr;
    if (stage == nullptr) return false;
    stage->IsWorldwideMap = !stage->IsWorldwideMap;
    // Tests the flag after the flip: false became true, so the clock starts now.
    stage->LastTimeLikeCountUpdated = stage->IsWorldwideMap ? Platform::DateTime::Now() : Platform::DateTime();
    savedStages->SaveDatasToFile();
    return true;
}

void TrackSharingUtilities::OnLikeButtonFired(Grids::StageData* worldTrack) {
    // The service is checked before anything changes, so the unchecked pointer use at the end
    // holds.
    if (worldTrack == nullptr || RacingServices::Get<TrackSharingManager>() == nullptr) return;
    // The like button hides after its tap; a second like that still arrives
    // (a payoff and a card of the same track) is not counted again.
    if (worldTrack->UserHasLiked) {
        Debugging::Detamsel::LogFormat("TrackSharingUtilities", "The track {0} is liked already.", worldTrack->StageId);
        return;
    }
    // At MAX_LIKES the count stays, yet the track is still marked liked and the property still
    // rises by one.
    if (worldTrack->LikeCount < LikeManager::MAX_LIKES) ++worldTrack->LikeCount;
    worldTrack->UserHasLiked = true;
    using Property = TelemetryCustomUserPropertiesHandler::eCustomUserProperties;
    TelemetryCustomUserPropertiesHandler::SetPropertyValue(
        Property::TOTAL_NB_LIKED_TRACKS,
        TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(Property::TOTAL_NB_LIKED_TRACKS) + 1);
    TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    // Must precede the save, which writes this week's records and not the roster the like data is
    // copied from.
    sharing->UpdateSelectedWorldwideMapsLikeCount();
    sharing->SaveDatasToFile();
}

}  // namespace Tamsel::Racing
