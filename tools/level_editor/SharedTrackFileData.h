// The challenge-file record of a shared (world) track: its full name is the
// track's shipped file name (map quality, stage name and stage id joined by
// "_"), which has no chapter form, so the record is always valid. The debug
// menu lists the world tracks and the stadium levels with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/challenges/ChallengeFileData.h"

namespace Tamsel::Racing {
class TrackSharingManager;
}

namespace Tamsel::Racing::LevelEditor {

class SharedTrackFileData : public BaseChallengeFileData {
public:
    SharedTrackFileData(std::string fullName, std::string mapName, std::string stageId, int likeCount, int lapCount);

    const std::string& MapName() const { return m_MapName; }
    const std::string& StageId() const { return m_StageId; }
    int LikeCount() const { return m_LikeCount; }
    int LapCount() const { return m_LapCount; }

    bool IsValidData() const override { return true; }

    /// One record per track of the manager's world-track roster, in roster
    /// order; none without a manager.
    static std::vector<std::shared_ptr<SharedTrackFileData>> FromWorldwideMapRoster(
        const TrackSharingManager* trackSharing);

private:
    std::string m_MapName;  // the stage name
    std::string m_StageId;
    int m_LikeCount = 0;
    int m_LapCount = 0;
};

}  // namespace Tamsel::Racing::LevelEditor
