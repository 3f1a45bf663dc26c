#include "game/menus/TrackSharingManager.h"

#include <algorithm>

#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

using Utilities::FileSaveLoadHandler;

namespace {

constexpr std::string_view kLogTag = "TrackSharingManager";

/// A list file: an object whose values are the records' JSON texts.
std::vector<std::shared_ptr<StageData>> LoadList(std::string_view fileName) {
    std::vector<std::shared_ptr<StageData>> records;
    Json::JsonObjectPtr file = FileSaveLoadHandler::LoadDataToHashtable(fileName);
    if (!file) return records;
    for (const auto& [key, value] : *file) {
        std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
        if (!record) {
            Debugging::Detamsel::LogWarningFormat(kLogTag, "The shared track {0} of {1} cannot be read; it is skipped.",
                                                  key, fileName);
            continue;
        }
        records.push_back(std::make_shared<StageData>(std::move(*record)));
    }
    return records;
}

}  // namespace

void TrackSharingManager::Initialize() {
    m_WorldwideMapRoster = LoadList(WORLDWIDE_MAP_ROSTER_SAVE_FILE);
    m_PreviouslyPlayedMaps = LoadList(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE);
}

StageData* TrackSharingManager::GetDataById(std::string_view stageId) const {
    for (const auto& record : m_WorldwideMapRoster)
        if (record->StageId == stageId) return record.get();
    return nullptr;
}

void TrackSharingManager::AddToRoster(std::shared_ptr<StageData> record) {
    if (record) m_WorldwideMapRoster.push_back(std::move(record));
}

void TrackSharingManager::TryAddToPreviouslyPlayedMaps(StageData* record) {
    if (record == nullptr) return;
    TryAddToPreviouslyPlayedMaps(std::make_shared<StageData>(*record));
}

void TrackSharingManager::TryAddToPreviouslyPlayedMaps(const std::shared_ptr<StageData>& record) {
    if (!record) return;
    const bool known = std::any_of(m_PreviouslyPlayedMaps.begin(), m_PreviouslyPlayedMaps.end(),
                                   [&record](const auto& played) { return played->StageId == record->StageId; });
    if (known) return;
    m_PreviouslyPlayedMaps.push_back(record);
    SavePreviouslyPlayedMaps();
}

void TrackSharingManager::SavePreviouslyPlayedMaps() const {
    Json::JsonObject file;
    for (std::size_t i = 0; i < m_PreviouslyPlayedMaps.size(); ++i)
        file.Set(std::to_string(i), Json::JsonValue(m_PreviouslyPlayedMaps[i]->ToJson()));
    const Utilities::eFileSaveResult result = FileSaveLoadHandler::SaveFile(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE, file);
    if (result != Utilities::eFileSaveResult::OK)
        Debugging::Detamsel::LogWarningFormat(kLogTag, "The previously played tracks were not saved ({0}).",
                                              static_cast<int>(result));
}

}  // namespace Tamsel::Racing
