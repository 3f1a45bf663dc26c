#include "game/menus/TrackSharingManager.h"

#include <algorithm>

#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/files/StageDataManager.h"

namespace Tamsel::Racing {

using Utilities::FileSaveLoadHandler;

namespace {

constexpr std::string_view kLogTag = "TrackSharingManager";

/// A list file: an object whose values are the records' JSON texts. A file
/// that cannot be read whole is kept aside (see SetAsideUnreadableFile);
/// `keepUntouched` is set when it could not be moved and must not be written.
std::vector<std::shared_ptr<StageData>> LoadList(std::string_view fileName, bool& keepUntouched) {
    std::vector<std::shared_ptr<StageData>> records;
    keepUntouched = false;
    const FileSaveLoadHandler::ObjectFile file =
        FileSaveLoadHandler::ReadObjectFile(fileName, Grids::StageDataManager::MAX_SLOT_FILE_BYTES);
    if (file.Missing) return records;
    int unreadable = 0;
    if (file.Content) {
        for (const auto& [key, value] : *file.Content) {
            std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
            if (!record) {
                Debugging::Detamsel::LogWarningFormat(
                    kLogTag, "The shared track {0} of {1} cannot be read; it is skipped.", key, fileName);
                ++unreadable;
                continue;
            }
            records.push_back(std::make_shared<StageData>(std::move(*record)));
        }
        if (unreadable == 0) return records;
    }
    const std::string reason =
        file.Content ? std::to_string(unreadable) + " of its records cannot be read" : file.Unreadable;
    keepUntouched =
        !FileSaveLoadHandler::SetAsideUnreadableFile(fileName, reason) && !FileSaveLoadHandler::IsPreSavedMapsEnabled();
    return records;
}

}  // namespace

void TrackSharingManager::Initialize() {
    bool rosterUntouched = false;
    m_WorldwideMapRoster = LoadList(WORLDWIDE_MAP_ROSTER_SAVE_FILE, rosterUntouched);
    m_PreviouslyPlayedMaps = LoadList(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE, m_KeepPreviouslyPlayedMapsUntouched);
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
    if (m_KeepPreviouslyPlayedMapsUntouched) return;  // an unreadable file that could not be moved aside
    Json::JsonObject file;
    for (std::size_t i = 0; i < m_PreviouslyPlayedMaps.size(); ++i)
        file.Set(std::to_string(i), Json::JsonValue(m_PreviouslyPlayedMaps[i]->ToJson()));
    const Utilities::eFileSaveResult result = FileSaveLoadHandler::SaveFile(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE, file);
    if (result != Utilities::eFileSaveResult::OK)
        Debugging::Detamsel::LogWarningFormat(kLogTag, "The previously played tracks were not saved ({0}).",
                                              static_cast<int>(result));
}

}  // namespace Tamsel::Racing
