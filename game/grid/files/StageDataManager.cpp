#include "game/grid/files/StageDataManager.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/Detamsel.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/TelemetryServiceManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageScreenshotHandler.h"

namespace Tamsel::Racing::Grids {

using Debugging::Detamsel;
using Utilities::eFileSaveResult;
using Utilities::FileSaveLoadHandler;

namespace {

constexpr std::string_view kStageDataRaceRecordSuffix = ".Results";

}  // namespace

StageDataManager::StageDataManager(bool /*manualActivate*/) {
    Load();
    while (static_cast<int>(m_UserCreatedStages.size()) < MAX_USER_STAGES)
        m_UserCreatedStages.push_back(std::make_shared<StageData>());
}

void StageDataManager::Load() {
    m_AllStages.clear();
    m_UserCreatedStages.clear();
    m_SharedUserCreatedStages.clear();
    Json::JsonObjectPtr slots = FileSaveLoadHandler::LoadDataToHashtable(SAVE_FILE_NAME);
    if (!slots) return;
    for (const auto& [position, value] : *slots) {
        std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
        if (!record) {
            Detamsel::LogWarningFormat(LOG_TAG, "The saved track record {0} cannot be read; it is skipped.", position);
            continue;
        }
        AddStageData(std::make_shared<StageData>(std::move(*record)), false);
    }
}

void StageDataManager::AddStageData(std::shared_ptr<StageData> record, bool replaceEmptyStage) {
    if (!record) {
        Detamsel::LogError(LOG_TAG, "Attempting to add null StageData, aborting.");
        return;
    }
    m_AllStages.push_back(record);
    if (record->IsPuzzleChallenge) return;
    if (replaceEmptyStage) {
        auto empty = std::find_if(m_UserCreatedStages.begin(), m_UserCreatedStages.end(),
                                  [](const auto& slot) { return slot->IsEmpty; });
        if (empty != m_UserCreatedStages.end()) m_UserCreatedStages.erase(empty);
    }
    m_UserCreatedStages.push_back(std::move(record));
    SetUserCreatedStageCount(m_UserCreatedStageCount + 1);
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

StageData* StageDataManager::GetDataById(std::string_view stageId) const {
    for (const auto& record : m_AllStages)
        if (record->StageId == stageId) return record.get();
    return nullptr;
}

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
    for (const auto& existing : m_AllStages)
        if (existing->StageId == stageId) {
            record = existing;
            break;
        }
    if (!record && isPuzzleChallenge && !isRaceValid) return SaveDatasToFile();
    const bool isNew = !record;
    if (isNew) record = std::make_shared<StageData>();
    record->StageId = std::string(stageId);
    record->IsPuzzleChallenge = isPuzzleChallenge;
    record->IsEmpty = !isRaceValid && !hasDisconnectedStartTrack;
    record->StageCreatedDate = Platform::DateTime::Now();
    record->HasDisconnectedStartTrack = hasDisconnectedStartTrack;
    record->LapsCount = lapsCount;
    record->TimesEdited = isNew ? 0 : record->TimesEdited + 1;
    if (!mapName.empty()) record->StageName = MapNameReplaceWhiteSpaces(mapName);
    if (isNew) {
        record->LastTimeLikeCountUpdated = Platform::DateTime::Now();
        AddStageData(record, true);
    }
    return SaveDatasToFile();
}

StageData* StageDataManager::ResetData(std::string_view stageId, bool resetStageId) {
    auto found = std::find_if(m_AllStages.begin(), m_AllStages.end(),
                              [stageId](const auto& record) { return record->StageId == stageId; });
    std::shared_ptr<StageData> record;
    if (found != m_AllStages.end()) {
        record = *found;
        m_AllStages.erase(found);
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
    Json::JsonObject table;
    for (std::size_t i = 0; i < m_AllStages.size(); ++i) table.Set(std::to_string(i), m_AllStages[i]->ToJson());
    const eFileSaveResult result = FileSaveLoadHandler::SaveFile(SAVE_FILE_NAME, table);
    if (result != eFileSaveResult::OK)
        Detamsel::LogErrorFormat(LOG_TAG, "The track slots could not be saved ({0}).", Engine::EnumToString(result));
    return result;
}

void StageDataManager::SortStageDatas() {
    std::stable_sort(m_UserCreatedStages.begin(), m_UserCreatedStages.end(), [](const auto& a, const auto& b) {
        if (a->IsEmpty != b->IsEmpty) return !a->IsEmpty;
        if (a->IsEmpty) return false;
        return a->StageCreatedDate > b->StageCreatedDate;
    });
    if (m_UserCreatedStageCount != 0 && m_UserCreatedStageCount != MAX_USER_STAGES && !m_UserCreatedStages.empty())
        std::rotate(m_UserCreatedStages.begin(), m_UserCreatedStages.end() - 1, m_UserCreatedStages.end());
}

void StageDataManager::IncreaseLapsCount(std::string_view stageId) {
    StageData* record = GetDataById(stageId);
    if (record == nullptr) {
        Detamsel::LogWarningFormat(LOG_TAG, "No saved track {0} to change the laps of; ignored.", stageId);
        return;
    }
    record->LapsCount = record->LapsCount + 1 < MAX_LAPS ? record->LapsCount + 1 : 1;
    SaveDatasToFile();
}

StageData* StageDataManager::CreateTempStageData(std::string_view newStageName, int lapsCount) {
    if (StageData* existing = GetDataById(TEMP_STAGE_ID)) {
        existing->StageName = std::string(newStageName);
        return existing;
    }
    auto record = std::make_shared<StageData>();
    record->IsEmpty = false;
    record->IsPuzzleChallenge = true;
    record->StageName = std::string(TEMP_STAGE_ID);
    record->StageId = std::string(TEMP_STAGE_ID);
    record->StageCreatedDate = Platform::DateTime::Now();
    record->HasDisconnectedStartTrack = false;
    record->LapsCount = lapsCount;
    AddStageData(record, true);
    SaveDatasToFile();
    return record.get();
}

void StageDataManager::OnNextHourButtonTrigger() {
    const Platform::TimeSpan hour(0, 1, 0, 0);
    for (const auto& record : m_UserCreatedStages)
        if (record->IsWorldwideMap && record->LastTimeLikeCountUpdated.Ticks() >= hour.Ticks())
            record->LastTimeLikeCountUpdated = record->LastTimeLikeCountUpdated - hour;
    SaveDatasToFile();
}

void StageDataManager::AddOrReplaceData(std::shared_ptr<StageData> record) {
    if (!record) return;
    for (auto& existing : m_AllStages) {
        if (existing->StageId != record->StageId) continue;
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

std::string StageDataManager::MapNameInsertWhiteSpaces(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

}  // namespace Tamsel::Racing::Grids
