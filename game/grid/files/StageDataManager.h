// The user's track store: twenty track slots (StageData records) kept in
// one slot file, "StageDataManagerSaveFile" in the device save folder, plus
// the puzzle layouts raced from a puzzle. Free slots are empty records; the
// builder's save fills the first one, the track collection's delete empties
// one again (with its track file, thumbnails and race record). One manager
// lives as long as the game; the game status holds it.
//
// The slot file is an object from the records' positions to each record's
// JSON text. A slot file that cannot be read whole (cut, garbled, not an
// object, a record that cannot be read, larger than MAX_SLOT_FILE_BYTES) is
// never written over: it is moved aside byte for byte with a logged error,
// and the slots are rebuilt from what is left: every record whose text is
// still whole in it, then a record for each track it still names whose track
// file is on disk, then one for each other track file of the save folder,
// newest first, while user slots are free. The rebuilt slot file is written
// at once. When the file cannot be moved aside, the slots are kept in memory
// only and the file is left as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/saving/FileSaveResult.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing::Grids {

class StageDataManager {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "StageDataManagerSaveFile";
    static constexpr int MAX_USER_STAGES = 20;
    static constexpr int MAX_SHARED_STAGES = 5;
    static constexpr int MAX_LAPS = 10;  // the lap button wraps to 1 at this count
    static constexpr std::string_view TEMP_STAGE_ID = "TamselQEV_TempStageId";
    /// The telemetry user property that follows the track count.
    static constexpr std::string_view NB_TRACK_AVAILABLE = "NB_TRACK_AVAILABLE";
    static constexpr std::string_view LOG_TAG = "StageDataManager";
    /// The largest slot file read: twenty records and the puzzle records are
    /// a few kilobytes.
    static constexpr std::size_t MAX_SLOT_FILE_BYTES = 1024u * 1024u;

    using Records = std::vector<std::shared_ptr<StageData>>;

    /// Creates the lists, loads the slot file and fills the user slots to 20
    /// (manualActivate has no effect).
    explicit StageDataManager(bool manualActivate = false);

    /// The first saved record with that id, or null.
    StageData* GetDataById(std::string_view stageId) const;

    /// Every saved record (user tracks and puzzle records).
    const Records& AllStages() const { return m_AllStages; }
    /// The user's tracks plus empty records up to 20.
    const Records& UserCreatedStages() const { return m_UserCreatedStages; }
    int UserCreatedStageCount() const { return m_UserCreatedStageCount; }
    /// Also sets the telemetry user property NB_TRACK_AVAILABLE.
    void SetUserCreatedStageCount(int count);
    /// The shared tracks of the user list, then fresh empty records up to 5
    /// (new ids at every call).
    const Records& SharedUserCreatedStages();
    bool HasSharedTrack() const;

    /// Creates or updates the record of the stage the builder saves, then
    /// writes the slot file. `isRaceValid` and `lapsCount` come from the
    /// scene's race configuration.
    Utilities::eFileSaveResult TrySaveCurrentStage(std::string_view stageId, std::string_view mapName,
                                                   bool hasDisconnectedStartTrack, bool isPuzzleChallenge,
                                                   bool isRaceValid, int lapsCount);
    /// Empties a slot: the record leaves the saved records (it stays in the
    /// user list as an empty slot, with a new id when asked), its thumbnails,
    /// track file and race record are deleted. Writes the slot file; the
    /// record, or null for an unknown id.
    StageData* ResetData(std::string_view stageId, bool resetStageId);
    /// Writes the slot file (READ_ONLY, logged, while an unreadable slot
    /// file that could not be moved aside is kept as it is).
    Utilities::eFileSaveResult SaveDatasToFile();
    /// Orders the user list for the track collection: one empty slot first,
    /// then the tracks newest first, then the other empty slots (stable).
    void SortStageDatas();
    /// 1, 2 ... 9, 1; writes the slot file. An unknown id is logged and ignored.
    void IncreaseLapsCount(std::string_view stageId);
    /// The record under which a puzzle layout is raced.
    StageData* CreateTempStageData(std::string_view newStageName, int lapsCount);
    /// The stage whose layout the temporary stage races (the name the temporary
    /// record was last given), or "" when it names none.
    std::string TempStageSourceId() const;
    /// Debug: every shared track's like refresh one hour earlier.
    void OnNextHourButtonTrigger();
    void CleanUp() {}
    /// Adds a saved record, or replaces the saved record of the same id
    /// (tools and tests that build a store by hand).
    void AddOrReplaceData(std::shared_ptr<StageData> record);

    static std::string MapNameReplaceWhiteSpaces(std::string_view name);
    static std::string MapNameInsertWhiteSpaces(std::string_view name);

private:
    void Load();
    /// Keeps the unreadable slot file aside and rebuilds the slots from
    /// `text` (the file's bytes, or its unreadable records' texts) and the
    /// track files; `wholeRecords` looks for record texts still whole in it.
    void RecoverSlots(std::string_view reason, std::string_view text, bool wholeRecords);
    /// Adds a slot for the track file of a GUID stage id that no record holds,
    /// while a user slot is free; false when there is none to add.
    bool RecoverSlotFromTrackFile(const std::string& stageId);
    void AddStageData(std::shared_ptr<StageData> record, bool replaceEmptyStage);

    Records m_AllStages;
    Records m_UserCreatedStages;
    Records m_SharedUserCreatedStages;
    int m_UserCreatedStageCount = 0;
    bool m_KeepSlotFileUntouched = false;
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::StageDataManager;
}  // namespace Tamsel::Racing
