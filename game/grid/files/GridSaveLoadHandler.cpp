#include "game/grid/files/GridSaveLoadHandler.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/IGridStage.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing::Grids {

namespace fs = std::filesystem;
using Debugging::Detamsel;
using Utilities::eFileSaveResult;
using Utilities::FileSaveLoadHandler;

namespace {

struct GridSaveLoadStatics {
    fs::path folder;
    std::size_t maxTrackFileBytes = GridSaveLoadHandler::DEFAULT_MAX_TRACK_FILE_BYTES;
};

GridSaveLoadStatics& GridSaveLoadHandlerStatics() {
    static GridSaveLoadStatics s_Statics = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.Grids.GridSaveLoadHandler",
                                          [] { GridSaveLoadHandlerStatics() = GridSaveLoadStatics(); });
        return GridSaveLoadStatics();
    }();
    return s_Statics;
}

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

/// The text of a built-in map resource, or nothing when there is none.
std::optional<std::string> BuiltInTrackText(std::string_view folder, std::string_view name) {
    if (!FileSaveLoadHandler::IsValidFileName(name)) return std::nullopt;
    const std::string path = std::string(folder) + "/" + std::string(name);
    if (!Engine::Resources::Exists(path)) return std::nullopt;
    return Engine::Resources::LoadText(path).value_or(std::string());
}

Json::JsonObjectPtr ReadDeviceTrack(std::string_view stageId) {
    if (!GridSaveLoadHandler::IsValidStageId(stageId)) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "\"{0}\" is no stage id; no track file is read.",
                                 stageId.substr(0, 64));
        return nullptr;
    }
    const std::optional<fs::path> path = FileSaveLoadHandler::GetDeviceFilePath(stageId);
    if (!path) return nullptr;
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) return nullptr;
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error || size > GridSaveLoadHandler::MaxTrackFileBytes()) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG,
                                 "The track file {0} is larger than {1} bytes; it is not read.", path->string(),
                                 GridSaveLoadHandler::MaxTrackFileBytes());
        return nullptr;
    }
    return GridSaveLoadHandler::DecodeTrackText(FileSaveLoadHandler::LoadDataToText(stageId), path->string());
}

}  // namespace

void GridSaveLoadHandler::Initialize() {
    auto& folder = GridSaveLoadHandlerStatics().folder;
    folder = Engine::Application::persistentDataPath() / std::string(FileSaveLoadHandler::SAVE_FILES_FOLDER);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Detamsel::LogErrorFormat(LOG_TAG, "The save folder {0} cannot be created: {1}", folder.string(),
                                 error.message());
}

const fs::path& GridSaveLoadHandler::DeviceSaveFolder() { return GridSaveLoadHandlerStatics().folder; }

std::size_t GridSaveLoadHandler::MaxTrackFileBytes() { return GridSaveLoadHandlerStatics().maxTrackFileBytes; }

void GridSaveLoadHandler::SetMaxTrackFileBytes(std::size_t bytes) {
    GridSaveLoadHandlerStatics().maxTrackFileBytes = bytes;
}

bool GridSaveLoadHandler::IsValidStageId(std::string_view stageId) {
    return IsGuidText(stageId) || stageId == TEMP_STAGE_ID || stageId == CUSTOM_MAP_STAGE_ID ||
           stageId == EMPTY_STAGE_ID;
}

eFileSaveResult GridSaveLoadHandler::SaveGridData(const fs::path& customFilePath, std::string_view customFileName) {
    const Json::JsonObjectPtr table = GenerateSaveData();
    return SaveGridData(*table, customFilePath, customFileName);
}

eFileSaveResult GridSaveLoadHandler::SaveGridData(const Json::JsonObject& table, const fs::path& customFilePath,
                                                  std::string_view customFileName) {
    std::string name(customFileName);
    if (name.empty()) {
        const Grid* grid = RacingServices::Get<Grid>();
        name = grid != nullptr ? grid->Attributes().ID() : std::string();
        if (!IsValidStageId(name)) {
            Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no stage id; the track is not saved.", name.substr(0, 64));
            return eFileSaveResult::INVALID_NAME;
        }
    }
    const eFileSaveResult result = FileSaveLoadHandler::SaveFile(name, table, customFilePath, true, false);
    if (result != eFileSaveResult::OK)
        Detamsel::LogErrorFormat(LOG_TAG, "The track {0} could not be saved ({1}).", name,
                                 Engine::EnumToString(result));
    return result;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateSaveData() {
    const Grid* grid = RacingServices::Get<Grid>();
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    const IGridStage* stage = RacingServices::Get<IGridStage>();
    static const std::vector<Engine::Ref<GridObject>> kNoGridObjects;
    auto table = Json::MakeObject();
    table->Set(GRID_ID_KEY, grid != nullptr ? grid->Attributes().ID() : std::string());
    table->Set(SNAPPING_GRID_OBJECTS_KEY,
               GenerateGridObjectDataList(manager != nullptr ? manager->SnappingGridObjects() : kNoGridObjects, grid));
    table->Set(FREEFORM_GRID_OBJECTS_KEY,
               GenerateGridObjectDataList(manager != nullptr ? manager->FreeformGridObjects() : kNoGridObjects, grid));
    table->Set(GRID_IS_VALID_KEY, stage != nullptr && stage->IsGridRaceValid());
    table->Set(VEHICLES_KEY, GenerateVehicleIdList());
    table->Set(TILES_KEY, GenerateTileDataList());
    table->Set(TRAY_ITEMS_LIMITS_KEY, GenerateTrayItemLimitsData());
    table->Set(GRID_BOUNDS_KEY, GenerateGridBoundsData());
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateGridObjectDataList(const std::vector<Engine::Ref<GridObject>>& list,
                                                                    const Grid* grid) {
    auto table = Json::MakeObject();
    for (std::size_t i = 0; i < list.size(); ++i) {
        GridObject* gridObject = list[i].get();
        if (gridObject == nullptr) continue;
        if (Json::JsonObjectPtr record = GridObjectSaveLoadHandler::GenerateGridObjectSaveData(gridObject, grid))
            table->Set(gridObject->ItemID() + std::to_string(i), record);
    }
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateVehicleIdList() {
    // The cars left on the track are the registered objects that carry a car's hub.
    auto table = Json::MakeObject();
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return table;
    int index = 0;
    for (const auto* list : {&manager->SnappingGridObjects(), &manager->FreeformGridObjects()}) {
        for (const auto& ref : *list) {
            GridObject* gridObject = ref.get();
            if (gridObject == nullptr || !gridObject->IsVehicle()) continue;
            auto record = Json::MakeObject();
            record->Set(VEHICLE_ITEM_ID_KEY, gridObject->ItemID());
            table->Set(std::to_string(index++), record);
        }
    }
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateTileDataList() {
    auto table = Json::MakeObject();
    const Grid* grid = RacingServices::Get<Grid>();
    if (grid == nullptr) return table;
    for (const auto& ref : grid->Tiles()) {
        const Tile* tile = ref.get();
        if (tile == nullptr) continue;
        auto record = Json::MakeObject();
        record->Set(TILE_INDEX_KEY, tile->TileIndex());
        record->Set(TILE_IS_LOCKED_KEY, tile->IsLocked());
        record->Set(TILE_TERRAIN_KEY, Engine::EnumToString(tile->TerrainType()));
        table->Set(std::to_string(tile->TileIndex()), record);
    }
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateTrayItemLimitsData() {
    auto table = Json::MakeObject();
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return table;
    std::vector<std::pair<std::string, int>> limits(manager->TrayItemLimitsOverride().begin(),
                                                    manager->TrayItemLimitsOverride().end());
    std::sort(limits.begin(), limits.end());
    for (const auto& [itemId, limit] : limits) table->Set(itemId, limit);
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateGridBoundsData() {
    const GridDataManager* data = RacingServices::Get<GridDataManager>();
    auto bounds = Json::MakeObject();
    bounds->Set(GRID_SIZE_WIDTH_KEY, data != nullptr ? data->OverrideWidth : -1);
    bounds->Set(GRID_SIZE_LEFT_BOUNDS_KEY, data != nullptr ? data->LeftOverrideBoundsColumn : -1);
    bounds->Set(GRID_SIZE_RIGHT_BOUNDS_KEY, data != nullptr ? data->RightOverrideBoundsColumn : -1);
    return bounds;
}

Json::JsonObjectPtr GridSaveLoadHandler::DecodeTrackText(std::string_view text, std::string_view source) {
    if (text.empty()) {
        Detamsel::LogErrorFormat(LOG_TAG, "The track {0} is empty; it is not read.", source);
        return nullptr;
    }
    if (text.size() > MaxTrackFileBytes()) {
        Detamsel::LogErrorFormat(LOG_TAG, "The track {0} is larger than {1} bytes; it is not read.", source,
                                 MaxTrackFileBytes());
        return nullptr;
    }
    const Json::JsonValue value = Json::TamselJson::JSONDecode(text);
    if (!Json::TamselJson::LastDecodeSuccessful()) {
        Detamsel::LogErrorFormat(LOG_TAG, "The track {0} is not readable JSON (position {1}).", source,
                                 Json::TamselJson::GetLastErrorIndex());
        return nullptr;
    }
    if (!value.IsObject()) {
        Detamsel::LogErrorFormat(LOG_TAG, "The track {0} is not a JSON object.", source);
        return nullptr;
    }
    return value.AsObject();
}

Json::JsonObjectPtr GridSaveLoadHandler::LoadGridData(std::string_view stageId) {
    if (auto text = BuiltInTrackText(FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading, stageId))
        return DecodeTrackText(*text, stageId);
    if (auto text = BuiltInTrackText(FileSaveLoadHandler::InternalRaceChallengeSaveFilePathForLoading, stageId))
        return DecodeTrackText(*text, stageId);
    const IGridStage* stage = RacingServices::Get<IGridStage>();
    const StageData* roster = stage != nullptr ? stage->FindWorldwideMap(stageId) : nullptr;
    if (roster == nullptr) return ReadDeviceTrack(stageId);
    const std::string name = Engine::EnumToString(roster->MapQuality) + "_" + roster->StageName + "_" + roster->StageId;
    const auto text = BuiltInTrackText(FileSaveLoadHandler::InternalWorldwideMapSaveFilePathForLoading, name);
    return text ? DecodeTrackText(*text, name) : nullptr;
}

bool GridSaveLoadHandler::DeleteGridData(std::string_view stageId) {
    if (!IsValidStageId(stageId)) {
        Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no stage id; no track file is deleted.", stageId.substr(0, 64));
        return false;
    }
    return FileSaveLoadHandler::DeleteFile(stageId);
}

}  // namespace Tamsel::Racing::Grids
