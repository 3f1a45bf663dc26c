#include "game/grid/StageDataManager.h"

#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

using Utilities::FileSaveLoadHandler;

namespace {

constexpr std::string_view kStageDataManagerLogTag = "StageDataManager";

}  // namespace

StageDataManager::StageDataManager(bool /*manualActivate*/) {
    Load();
    FillUserStages();
}

void StageDataManager::Load() {
    Json::JsonObjectPtr slots = FileSaveLoadHandler::LoadDataToHashtable(SAVE_FILE_NAME);
    if (!slots) return;
    for (const auto& [position, value] : *slots) {
        std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
        if (!record) {
            Debugging::Detamsel::LogWarningFormat(
                kStageDataManagerLogTag, "The saved track record {0} cannot be read; it is skipped.", position);
            continue;
        }
        m_AllStages.push_back(std::make_shared<StageData>(std::move(*record)));
    }
}

void StageDataManager::FillUserStages() {
    m_UserCreatedStages.clear();
    for (const auto& record : m_AllStages) {
        if (record->IsPuzzleChallenge || record->IsEmpty) continue;
        if (static_cast<int>(m_UserCreatedStages.size()) >= MAX_USER_STAGES) break;
        m_UserCreatedStages.push_back(record);
    }
    while (static_cast<int>(m_UserCreatedStages.size()) < MAX_USER_STAGES)
        m_UserCreatedStages.push_back(std::make_shared<StageData>());
}

StageData* StageDataManager::GetDataById(std::string_view stageId) const {
    for (const auto& record : m_AllStages)
        if (record->StageId == stageId) return record.get();
    return nullptr;
}

void StageDataManager::AddOrReplaceData(std::shared_ptr<StageData> record) {
    if (!record) return;
    for (auto& existing : m_AllStages) {
        if (existing->StageId == record->StageId) {
            existing = std::move(record);
            FillUserStages();
            return;
        }
    }
    m_AllStages.push_back(std::move(record));
    FillUserStages();
}

}  // namespace Tamsel::Racing
