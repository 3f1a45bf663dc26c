// The user's track store.
// Stand-in: saving, slot ordering and the shared list.
// It holds what the rest of the game relies on so far: the saved track
// records, read from the slot file "StageDataManagerSaveFile" in the device
// save folder when the manager is created, topped up with empty records to
// the 20 user slots, and found by stage id.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/grid/StageData.h"

namespace Tamsel::Racing {

class StageDataManager {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "StageDataManagerSaveFile";
    static constexpr int MAX_USER_STAGES = 20;

    /// Creates the lists, loads the slot file and fills the user slots
    /// (manualActivate has no effect).
    explicit StageDataManager(bool manualActivate = false);

    /// The first saved record with that id, or null.
    StageData* GetDataById(std::string_view stageId) const;

    /// Every saved record (user tracks and puzzle records).
    const std::vector<std::shared_ptr<StageData>>& AllStages() const { return m_AllStages; }
    /// The user's tracks plus empty records up to 20.
    const std::vector<std::shared_ptr<StageData>>& UserCreatedStages() const { return m_UserCreatedStages; }

    /// Adds a record to the saved records (replacing one with the same id).
    void AddOrReplaceData(std::shared_ptr<StageData> record);

private:
    void Load();
    void FillUserStages();

    std::vector<std::shared_ptr<StageData>> m_AllStages;
    std::vector<std::shared_ptr<StageData>> m_UserCreatedStages;
};

}  // namespace Tamsel::Racing
