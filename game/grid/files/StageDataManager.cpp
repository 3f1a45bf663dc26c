/*
 * Keeps the track records in memory and writes them back to one slot file. Two lists share the
 * same record objects: m_AllStages holds what SaveDatasToFile writes, m_UserCreatedStages holds
 * the user's tracks plus empty padding that is not written. Construction loads the file, turns to
 * RecoverSlots when part of it cannot be read, and only then pads the user list. Later changes
 * edit a record in place or go through AddStageData, which decides the lists a new record joins.
 * Since records are shared, an edit made through one list shows in the other.
 */
#include "game/grid/files/StageDataManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <filesystem>
#include <set>
#include <string>

#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageScreenshotHandler.h"

namespace Tamsel::Racing::Grids {

using Debugging::Detamsel;
using Utilities::eFileSaveResult;
using Utilities::FileSaveLoadHandler;

namespace {

namespace fs = std::filesystem;

// Appended to a stage id to form the SaveManager key of its race record, which ResetData removes.
constexpr std::string_view kStageDataRaceRecordSuffix = ".Results";
// The longest record text looked for in an unreadable slot file, and the
// most bytes the search reads in all (so that no file makes it slow).
constexpr std::size_t kSalvagedRecordMaxBytes = 16u * 1024u;
constexpr std::size_t kSalvageWorkBytes = 32u * 1024u * 1024u;
constexpr std::size_t kGuidLength = 36;

// Narrower than IsValidStageId: a valid id of another length is refused, so the recovery scans
// below pick up GUID ids only.
bool IsGuidStageId(std::string_view text) {
    return text.size() == kGuidLength && GridSaveLoadHandler::IsValidStageId(text);
}

/// The records whose JSON text is still whole in the bytes of an unreadable
/// slot file: each string value (after ':', ',' or '[', white space between)
/// that decodes to a record with a stage id, in the order they stand.
std::vector<StageData> StageDataSalvageRecords(std::string_view text) {
    std::vector<StageData> records;
    std::size_t work = 0;
    for (std::size_t at = text.find('"'); at != std::string_view::npos && work < kSalvageWorkBytes;
         at = text.find('"', at + 1)) {
        // Steps back over white space to the byte that introduces the string. A quote after '{' or
        // at the very start of the text is passed over; a key after ',' gets through here and is
        // dropped later, as its text does not start with '{'.
        std::size_t previous = at;
        while (previous > 0 && std::isspace(static_cast<unsigned char>(text[previous - 1]))) --previous;
        const char before = previous > 0 ? text[previous - 1] : '\0';
        if (before != ':' && before != ',' && before != '[') continue;
        std::size_t end = at + 1;
        // A backslash skips the byte after it, so the escaped quotes of the nested record text do
        // not end the value. The skip can carry end one past the text, which is why the size is
        // tested again before text[end] is read.
        while (end < text.size() && end - at < kSalvagedRecordMaxBytes && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        // Counts the bytes scanned for failed candidates too. With 16 KiB at most for each, about
        // 2048 full-length scans use up the 32 MiB budget and end the search.
        work += end - at;
        if (end >= text.size() || text[end] != '"') continue;
        // Decoding happens twice: here the quoted literal becomes the record's own text with its
        // escapes undone, then FromJson parses that text.
        const Json::JsonValue literal = Json::TamselJson::JSONDecode(text.substr(at, end - at + 1));
        const std::string* recordText = Json::TamselJson::LastDecodeSuccessful() ? literal.TryString() : nullptr;
        if (recordText == nullptr || recordText->empty() || recordText->front() != '{') continue;
        std::optional<StageData> record = StageData::FromJson(*recordText);
        if (!record || !GridSaveLoadHandler::IsValidStageId(record->StageId)) continue;
        records.push_back(std::move(*record));
        // Jumps to the closing quote, so the search resumes behind the record. After a failed
        // candidate the position stays at its opening quote and the next quote is tried, so one
        // damaged value does not hide the whole ones after it.
        at = end;
    }
    return records;
}

/// The GUID stage ids the bytes still name, in the order they stand, once each.
std::vector<std::string> StageDataNamedStageIds(std::string_view text) {
    std::vector<std::string> ids;
    std::set<std::string, std::less<>> seen;
    // The bound is written as a sum because text.size() - kGuidLength would wrap around for a text
    // shorter than 36 bytes; such a text gives no ids.
    for (std::size_t at = 0; at + kGuidLength <= text.size(); ++at) {
        const std::string_view candidate = text.substr(at, kGuidLength);
        if (!IsGuidStageId(candidate)) continue;
        // The set only filters out repeats; the vector keeps the order in which the ids first
        // appear.
        if (seen.emplace(candidate).second) ids.emplace_back(candidate);
        // Adds 35 and the loop adds 1 more, so the next window starts right behind the id just
        // found.
        at += kGuidLength - 1;
    }
    return ids;
}

/// The GUID-named track files of the save folder, newest first.
std::vector<std::string> StageDataTrackFilesOnDisk() {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the files found so far are returned.
    for (fs::directory_iterator it(FileSaveLoadHandler::DefaultDeviceSaveFilesPath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != FileSaveLoadHandler::FILE_EXTENSION || !IsGuidStageId(path.stem().string())) continue;
        std::error_code timeError;
        const fs::file_time_type time = fs::last_write_time(path, timeError);
        // A file whose time cannot be read is left out, since it has no place in the order by age.
        if (!timeError) found.emplace_back(time, path.stem().string());
    }
    // The order matters to RecoverSlots, which stops adding tracks once the user slots are full:
    // the oldest files are the ones that go without.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (auto& [time, id] : found) ids.push_back(std::move(id));
    return ids;
}

// Turns a file's last write time into a local DateTime, or gives the present time when it cannot
// be read.
Platform::DateTime StageDataFileDate(const fs::path& path) {
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) return Platform::DateTime::Now();
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    // Ticks are ten-millionths of a second: a file written one second after the Unix epoch gives
    // 10,000,000, added to the tick count of the epoch itself.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return Platform::DateTime(Platform::DateTime::UNIX_EPOCH_TICKS + ticks.count(), Platform::eDateTimeKind::Utc)
        .ToLocalTime();
}

}  // namespace

// The padding is pushed directly rather than through AddStageData, so it neither raises the track
// count nor enters the saved records. A list already at 20 or more is left as loaded.
StageDataManager::StageDataManager(bool /*manualActivate*/) {
    Load();
    while (static_cast<int>(m_UserCreatedStages.size()) < MAX_USER_STAGES)
        m_UserCreatedStages.push_back(std::make_shared<StageData>());
}

void StageDataManager::Load() {
    m_AllStages.clear();
    m_UserCreatedStages.clear();
    m_SharedUserCreatedStages.clear();
    m_KeepSlotFileUntouched = false;
    const FileSaveLoadHandler::ObjectFile file =
        FileSaveLoadHandler::ReadObjectFile(SAVE_FILE_NAME, MAX_SLOT_FILE_BYTES);
    // No slot file is the normal first start: nothing is logged or recovered, and the constructor
    // supplies the empty slots.
    if (file.Missing) return;
    if (!file.Content) {
        RecoverSlots(file.Unreadable, file.Text, true);
        return;
    }
    int unreadable = 0;
    // Collects the text of each record that failed, so that RecoverSlots can still find stage ids
    // in it.
    std::string unreadableTexts;
    for (const auto& [position, value] : *file.Content) {
        std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
        if (!record) {
            Detamsel::LogWarningFormat(LOG_TAG, "The saved track record {0} cannot be read; it is skipped.", position);
            ++unreadable;
            unreadableTexts += value.IsString() ? value.AsString() : Json::TamselJson::JSONEncode(value).value_or("");
            unreadableTexts += '\n';
            continue;
        }
        // Passes false because no padding exists yet, so there is no empty slot to give up.
        AddStageData(std::make_shared<StageData>(std::move(*record)), false);
    }
    // Runs after the loop, when the readable records are already in the lists, so recovery does
    // not add their ids a second time. The collected texts have already failed as records, hence
    // false: only their ids are looked for.
    if (unreadable > 0)
        RecoverSlots(std::to_string(unreadable) + " of its records cannot be read", unreadableTexts, false);
}

void StageDataManager::RecoverSlots(std::string_view reason, std::string_view text, bool wholeRecords) {
    // Must come before anything is saved: SaveDatasToFile writes under the same name and would
    // replace the unreadable bytes.
    const std::optional<fs::path> aside = FileSaveLoadHandler::SetAsideUnreadableFile(SAVE_FILE_NAME, reason);
    m_KeepSlotFileUntouched = !aside && !FileSaveLoadHandler::IsPreSavedMapsEnabled();
    int recovered = 0;
    if (wholeRecords) {
        for (StageData& record : StageDataSalvageRecords(text)) {
            // When the same id was salvaged twice, the first record is kept. Salvaged records come
            // before track files because they still hold the name, laps and dates that a track
            // file alone does not restore.
            if (GetDataById(record.StageId) != nullptr) continue;
            AddStageData(std::make_shared<StageData>(std::move(record)), false);
            ++recovered;
        }
    }
    // Ids named by the slot file go first, so they take the free slots ahead of track files it
    // does not mention.
    for (const std::string& stageId : StageDataNamedStageIds(text))
        if (RecoverSlotFromTrackFile(stageId)) ++recovered;
    for (const std::string& stageId : StageDataTrackFilesOnDisk())
        if (RecoverSlotFromTrackFile(stageId)) ++recovered;
    Detamsel::LogErrorFormat(LOG_TAG,
                             "The track slots were rebuilt from the unreadable slot file and the track files: {0} "
                             "recovered, {1} tracks in all.",
                             recovered, m_UserCreatedStageCount);
    if (aside) SaveDatasToFile();
}

bool StageDataManager::RecoverSlotFromTrackFile(const std::string& stageId) {
    // Turning down an id that already has a record lets the two passes in RecoverSlots overlap
    // without making duplicates.
    if (!IsGuidStageId(stageId) || GetDataById(stageId) != nullptr) return false;
    if (m_UserCreatedStageCount >= MAX_USER_STAGES) return false;
    const std::optional<fs::path> path = FileSaveLoadHandler::GetDeviceFilePath(stageId);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return false;
    const std::uintmax_t size = fs::file_size(*path, ec);
    // The size is checked before the file is loaded, so an oversized one is never read into memory
    // here.
    if (ec || size > GridSaveLoadHandler::MaxTrackFileBytes()) return false;
    // Only a track file of this stage makes a slot: one whose grid id is the stage id.
    const Json::JsonObjectPtr table =
        GridSaveLoadHandler::DecodeTrackText(FileSaveLoadHandler::LoadDataToText(stageId), path->string());
    // A failure at any step leaves a null pointer that falls through to the single test below: no
    // table, no grid id, or an id that is not text.
    const Json::JsonValue* gridId = table ? table->Find(GridSaveLoadHandler::GRID_ID_KEY) : nullptr;
    const std::string* gridIdText = gridId != nullptr ? gridId->TryString() : nullptr;
    if (gridIdText == nullptr || *gridIdText != stageId) return false;
    auto record = std::make_shared<StageData>();
    record->StageId = stageId;
    record->IsEmpty = false;
    // Uses the file's own date so that SortStageDatas places the track by when it was last
    // written, not by when it was recovered.
    record->StageCreatedDate = StageDataFileDate(*path);
    record->LastTimeLikeCountUpdated = Platform::DateTime::Now();
    AddStageData(std::move(record), false);
    return true;
}

void StageDataManager::AddStageData(std::shared_ptr<StageData> record, bool replaceEmptyStage) {
    if (!record) {
        Detamsel::LogError(LOG_TAG, "Attempting to add null StageData, aborting.");
        return;
    }
    // Comes before the puzzle test, so a puzzle record is saved and found by id but takes no user
    // slot and is not counted.
    m_AllStages.push_back(record);
    if (record->IsPuzzleChallenge) return;
    if (replaceEmptyStage) {
        // The empty slot is removed before the new record is pushed. The other way round, a new
        // record that is itself marked empty could be the one erased.
        auto empty = std::find_if(m_UserCreatedStages.begin(), m_UserCreatedStages.end(),
                                  [](const auto& slot) { return slot->IsEmpty; });
        if (empty != m_UserCreatedStages.end()) m_UserCreatedStages.erase(empty);
    }
    m_UserCreatedStages.push_back(std::move(record));
    SetUserCreatedStageCount(m_UserCreatedStageCount + 1);
    // With 20 slots and one of them empty, one goes out and one comes in, so the size stays 20.
    // With no empty slot left it becomes 21 and is logged, but the record is kept.
    if (replaceEmptyStage && static_cast<int>(m_UserCreatedStages.size()) != MAX_USER_STAGES) {
        Detamsel::LogWarning(
            LOG_TAG, std::string("The number of user generated stages ") +
                         (static_cast<int>(m_UserCreatedStages.size()) > MAX_USER_STAGES ? "exceeds" : "is less than") +
                         " the expected count.");
    }
}

void StageDataManager::SetUserCreatedStageCount(int count) {
    m_UserCreatedStageCount = count;
    Analytics::TelemetryServiceManager::SetUserProperty(NB_TRACK_AVAILABLE, std::to_string(count));
}

// Searches the saved records only, so the id of a padding slot is not found. The pointer does not
// own the record; do not hold it across a call that can replace or drop that record.
StageData* StageDataManager::GetDataById(std::string_view stageId) const {
    for (const auto& record : m_AllStages)
        if (record->StageId == stageId) return record.get();
    return nullptr;
}

// Rebuilds the member list at each call, so a reference kept from an earlier call shows the new
// contents. More than five shared tracks are all listed; five is only the minimum length.
const StageDataManager::Records& StageDataManager::SharedUserCreatedStages() {
    m_SharedUserCreatedStages.clear();
    for (const auto& record : m_UserCreatedStages)
        if (record->IsWorldwideMap) m_SharedUserCreatedStages.push_back(record);
    while (static_cast<int>(m_SharedUserCreatedStages.size()) < MAX_SHARED_STAGES)
        m_SharedUserCreatedStages.push_back(std::make_shared<StageData>());
    return m_SharedUserCreatedStages;
}

bool StageDataManager::HasSharedTrack() const {
    return std::any_of(m_UserCreatedStages.begin(), m_UserCreatedStages.end(),
                       [](const auto& record) { return record->IsWorldwideMap; });
}

eFileSaveResult StageDataManager::TrySaveCurrentStage(std::string_view stageId, std::string_view mapName,
                                                      bool hasDisconnectedStartTrack, bool isPuzzleChallenge,
                                                      bool isRaceValid, int lapsCount) {
    std::shared_ptr<StageData> record;
    // Repeats the search of GetDataById because the owning pointer is needed here, not the raw
    // one.
    for (const auto& existing : m_AllStages)
        if (existing->StageId == stageId) {
            record = existing;
            break;
        }
    // An unknown puzzle stage without a valid race gets no record, yet the slot file is still
    // written and its result returned.
    if (!record && isPuzzleChallenge && !isRaceValid) return SaveDatasToFile();
    const bool isNew = !record;
    if (isNew) record = std::make_shared<StageData>();
    record->StageId = std::string(stageId);
    record->IsPuzzleChallenge = isPuzzleChallenge;
    // Either a valid race or a disconnected start track makes the slot count as used; only when
    // both are false is it empty.
    record->IsEmpty = !isRaceValid && !hasDisconnectedStartTrack;
    record->StageCreatedDate = Platform::DateTime::Now();
    record->HasDisconnectedStartTrack = hasDisconnectedStartTrack;
    record->LapsCount = lapsCount;
    // The first save gives 0, the next 1, and so on; the count stops at INT_MAX because going past
    // it would be signed overflow.
    record->TimesEdited = isNew ? 0 : (record->TimesEdited < INT_MAX ? record->TimesEdited + 1 : INT_MAX);
    // An empty name leaves the record's present name alone. Otherwise "My Track" is stored as
    // "My_Track".
    if (!mapName.empty()) record->StageName = MapNameReplaceWhiteSpaces(mapName);
    if (isNew) {
        record->LastTimeLikeCountUpdated = Platform::DateTime::Now();
        // Called once the fields are set, because AddStageData reads IsPuzzleChallenge to choose
        // the lists.
        AddStageData(record, true);
    }
    return SaveDatasToFile();
}

StageData* StageDataManager::ResetData(std::string_view stageId, bool resetStageId) {
    auto found = std::find_if(m_AllStages.begin(), m_AllStages.end(),
                              [stageId](const auto& record) { return record->StageId == stageId; });
    std::shared_ptr<StageData> record;
    if (found != m_AllStages.end()) {
        // Holds its own share of the record, since erasing it from m_AllStages drops that list's
        // share while the record is still needed below.
        record = *found;
        m_AllStages.erase(found);
        // Copied before ResetValues, which may change the id: the thumbnails, track file and race
        // record are all stored under the old one.
        const std::string oldId = record->StageId;
        record->ResetValues(resetStageId);
        StageScreenshotHandler::DeleteScreenshot(oldId, {});
        GridSaveLoadHandler::DeleteGridData(oldId);
        if (GridSaveLoadHandler::IsValidStageId(oldId)) {
            if (auto* saveManager = Saving::SaveManager::Instance())
                saveManager->Remove(oldId + std::string(kStageDataRaceRecordSuffix));
        }
        SetUserCreatedStageCount(m_UserCreatedStageCount - 1);
    }
    SaveDatasToFile();
    return record.get();
}

eFileSaveResult StageDataManager::SaveDatasToFile() {
    if (m_KeepSlotFileUntouched) {
        Detamsel::LogError(LOG_TAG, "The unreadable slot file is kept as it is; the track slots are not saved.");
        return eFileSaveResult::READ_ONLY;
    }
    Json::JsonObject table;
    // Keys are renumbered from 0 at each save, so a position in the file is no lasting name for a
    // record.
    for (std::size_t i = 0; i < m_AllStages.size(); ++i) table.Set(std::to_string(i), m_AllStages[i]->ToJson());
    const eFileSaveResult result = FileSaveLoadHandler::SaveFile(SAVE_FILE_NAME, table);
    if (result != eFileSaveResult::OK)
        Detamsel::LogErrorFormat(LOG_TAG, "The track slots could not be saved ({0}).", Engine::EnumToString(result));
    return result;
}

void StageDataManager::SortStageDatas() {
    std::stable_sort(m_UserCreatedStages.begin(), m_UserCreatedStages.end(), [](const auto& a, const auto& b) {
        // Used slots sort before empty ones. Two empty slots compare equal whatever their dates,
        // which keeps the order strict and lets the stable sort leave them as they stood.
        if (a->IsEmpty != b->IsEmpty) return !a->IsEmpty;
        if (a->IsEmpty) return false;
        return a->StageCreatedDate > b->StageCreatedDate;
    });
    // Moves the last slot, an empty one, to the front: three tracks A, B, C and 17 empties become
    // one empty, A, B, C, then 16 empties. With 20 tracks the last slot is the oldest track, so
    // nothing is moved.
    if (m_UserCreatedStageCount != 0 && m_UserCreatedStageCount != MAX_USER_STAGES && !m_UserCreatedStages.empty())
        std::rotate(m_UserCreatedStages.begin(), m_UserCreatedStages.end() - 1, m_UserCreatedStages.end());
}

void StageDataManager::IncreaseLapsCount(std::string_view stageId) {
    StageData* record = GetDataById(stageId);
    if (record == nullptr) {
        Detamsel::LogWarningFormat(LOG_TAG, "No saved track {0} to change the laps of; ignored.", stageId);
        return;
    }
    // 8 becomes 9 and 9 becomes 1; a stored count above 9 also returns to 1.
    record->LapsCount = record->LapsCount < MAX_LAPS - 1 ? record->LapsCount + 1 : 1;
    SaveDatasToFile();
}

StageData* StageDataManager::CreateTempStageData(std::string_view newStageName, int lapsCount) {
    // An existing temporary record only takes the new name: lapsCount is not applied and the slot
    // file is not written.
    if (StageData* existing = GetDataById(TEMP_STAGE_ID)) {
        existing->StageName = std::string(newStageName);
        return existing;
    }
    auto record = std::make_shared<StageData>();
    record->IsEmpty = false;
    record->IsPuzzleChallenge = true;
    // The name tells which stage's layout is raced, as a renamed record does.
    record->StageName = std::string(newStageName.empty() ? TEMP_STAGE_ID : newStageName);
    record->StageId = std::string(TEMP_STAGE_ID);
    record->StageCreatedDate = Platform::DateTime::Now();
    record->HasDisconnectedStartTrack = false;
    record->LapsCount = lapsCount;
    AddStageData(record, true);
    SaveDatasToFile();
    return record.get();
}

std::string StageDataManager::TempStageSourceId() const {
    const StageData* record = GetDataById(TEMP_STAGE_ID);
    // CreateTempStageData stores the temporary id itself as the name when it is given none, so
    // that name means no source stage.
    if (record == nullptr || record->StageName == TEMP_STAGE_ID) return {};
    return record->StageName;
}

void StageDataManager::OnNextHourButtonTrigger() {
    const Platform::TimeSpan hour(0, 1, 0, 0);
    // Skips a time of less than one hour in ticks, which the subtraction would take below zero.
    for (const auto& record : m_UserCreatedStages)
        if (record->IsWorldwideMap && record->LastTimeLikeCountUpdated.Ticks() >= hour.Ticks())
            record->LastTimeLikeCountUpdated = record->LastTimeLikeCountUpdated - hour;
    SaveDatasToFile();
}

void StageDataManager::AddOrReplaceData(std::shared_ptr<StageData> record) {
    if (!record) return;
    for (auto& existing : m_AllStages) {
        if (existing->StageId != record->StageId) continue;
        // Must run before the next line: the user list is searched for the old pointer, which
        // existing no longer holds afterwards. The new record takes over the old one's place in
        // both lists, and the track count stays the same.
        std::replace(m_UserCreatedStages.begin(), m_UserCreatedStages.end(), existing, record);
        existing = std::move(record);
        return;
    }
    AddStageData(std::move(record), true);
}

std::string StageDataManager::MapNameReplaceWhiteSpaces(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// Not an exact inverse of MapNameReplaceWhiteSpaces: an underscore the user typed also becomes a
// space, so "A_B 1" comes back as "A B 1".
std::string StageDataManager::MapNameInsertWhiteSpaces(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

}  // namespace Tamsel::Racing::Grids
