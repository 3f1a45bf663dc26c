/*
 * Copies the details of shared tracks into file records that hold their own strings and counts, so
 * a record does not depend on its stage once made.
 */
#include "tools/level_editor/SharedTrackFileData.h"

#include <utility>

#include "game/grid/files/StageData.h"
#include "game/menus/TrackSharingManager.h"

namespace Tamsel::Racing::LevelEditor {

SharedTrackFileData::SharedTrackFileData(std::string fullName, std::string mapName, std::string stageId, int likeCount,
                                         int lapCount)
    : m_MapName(std::move(mapName)), m_StageId(std::move(stageId)), m_LikeCount(likeCount), m_LapCount(lapCount) {
    // FullName is a member of the base class, so the initialiser list above cannot set it.
    FullName = std::move(fullName);
}

std::vector<std::shared_ptr<SharedTrackFileData>> SharedTrackFileData::FromWorldwideMapRoster(
    const TrackSharingManager* trackSharing) {
    std::vector<std::shared_ptr<SharedTrackFileData>> records;
    if (trackSharing == nullptr) return records;
    for (const std::shared_ptr<StageData>& stage : trackSharing->WorldwideMapRoster()) {
        // Null stages are skipped, so the result can be shorter than the roster and its indexes
        // need not match the roster's.
        if (stage == nullptr) continue;
        records.push_back(std::make_shared<SharedTrackFileData>(stage->SharedTrackFileName(), stage->StageName,
                                                                stage->StageId, stage->LikeCount, stage->LapsCount));
    }
    return records;
}

}  // namespace Tamsel::Racing::LevelEditor
