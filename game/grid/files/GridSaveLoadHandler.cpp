/*
 * Saves the track on the grid to a file, and finds, checks and decodes a saved one. Saving first
 * streams JSON text straight from the grid services with GenerateSaveText; when that gives
 * nothing, SaveGridData builds the same content as a table with GenerateSaveData, so the two must
 * agree in member order, keys and filters. LoadGridData tries the built-in folders, then the
 * stage's map list, then the device folder, and the text it finds goes through DecodeTrackText.
 * The save folder and the size limit are shared static state that a reset hook puts back to its
 * defaults.
 */
#include "game/grid/files/GridSaveLoadHandler.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "framework/core/json/JsonTextWriter.h"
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
    // Empty until Initialize has run, and again after a reset.
    fs::path folder;
    // Applied to built-in and device tracks alike.
    std::size_t maxTrackFileBytes = GridSaveLoadHandler::DEFAULT_MAX_TRACK_FILE_BYTES;
};

// Builds the state on first use and registers the reset hook in the same initializer, so it is
// registered once. The hook calls this function again and must therefore not run during
// registration: entering it while s_Statics is still being built is undefined behaviour.
GridSaveLoadStatics& GridSaveLoadHandlerStatics() {
    static GridSaveLoadStatics s_Statics = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.Grids.GridSaveLoadHandler",
                                          [] { GridSaveLoadHandlerStatics() = GridSaveLoadStatics(); });
        return GridSaveLoadStatics();
    }();
    return s_Statics;
}

// Accepts the 8-4-4-4-12 form without braces, with hex digits in upper or lower case.
bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // isxdigit is undefined for a negative char, hence the cast to unsigned char.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

/// The text of a built-in map resource, or nothing when there is none.
std::optional<std::string> BuiltInTrackText(std::string_view folder, std::string_view name) {
    // The name becomes part of a path, so one that is no valid file name counts as no resource,
    // without a log.
    if (!FileSaveLoadHandler::IsValidFileName(name)) return std::nullopt;
    const std::string path = std::string(folder) + "/" + std::string(name);
    // Looked up once: the folder is searched for the resource's file.
    const std::optional<fs::path> file = Engine::Resources::Resolve(path);
    if (!file) return std::nullopt;
    // A file that exists but cannot be read gives empty text instead of nothing. The caller then
    // ends with the empty track error and does not go on to the next folder.
    return Engine::FileUtil::ReadAll(*file).value_or(std::string());
}

// Gives null silently when there is no such file, and with a log when the id is invalid, the file
// is too large or its text is no track.
Json::JsonObjectPtr ReadDeviceTrack(std::string_view stageId) {
    // Tested before the id is turned into a file path; the log shows at most 64 characters of it.
    if (!GridSaveLoadHandler::IsValidStageId(stageId)) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "\"{0}\" is no stage id; no track file is read.",
                                 stageId.substr(0, 64));
        return nullptr;
    }
    const std::optional<fs::path> path = FileSaveLoadHandler::GetDeviceFilePath(stageId);
    if (!path) return nullptr;
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) return nullptr;
    // The size is taken before reading, so an oversized file is not pulled into memory. A size
    // that cannot be determined takes the same refusing branch.
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error || size > GridSaveLoadHandler::MaxTrackFileBytes()) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG,
                                 "The track file {0} is larger than {1} bytes; it is not read.", path->string(),
                                 GridSaveLoadHandler::MaxTrackFileBytes());
        return nullptr;
    }
    // DecodeTrackText measures the text again, which also covers a file that has grown in the
    // meantime or came back empty.
    return GridSaveLoadHandler::DecodeTrackText(FileSaveLoadHandler::LoadDeviceFileToText(*path), path->string());
}

}  // namespace

void GridSaveLoadHandler::Initialize() {
    // This is a reference into the shared state, so the assignment below sets what
    // DeviceSaveFolder returns.
    auto& folder = GridSaveLoadHandlerStatics().folder;
    folder = Engine::Application::persistentDataPath() / std::string(FileSaveLoadHandler::SAVE_FILES_FOLDER);
    std::error_code error;
    // A folder that already exists is no error. On a failure the path stays set and the error is
    // only logged.
    fs::create_directories(folder, error);
    if (error)
        Detamsel::LogErrorFormat(LOG_TAG, "The save folder {0} cannot be created: {1}", folder.string(),
                                 error.message());
}

// A reset assigns to the same object, so a reference held by a caller stays valid but then reads
// an empty path.
const fs::path& GridSaveLoadHandler::DeviceSaveFolder() { return GridSaveLoadHandlerStatics().folder; }

std::size_t GridSaveLoadHandler::MaxTrackFileBytes() { return GridSaveLoadHandlerStatics().maxTrackFileBytes; }

// Takes effect from the next read on. A limit of 0 refuses any track, since empty text is refused
// as well.
void GridSaveLoadHandler::SetMaxTrackFileBytes(std::size_t bytes) {
    GridSaveLoadHandlerStatics().maxTrackFileBytes = bytes;
}

// The gate for ids that become file names when a track is saved, read or deleted: a GUID, or one
// of three fixed ids that must match exactly, case included.
bool GridSaveLoadHandler::IsValidStageId(std::string_view stageId) {
    return IsGuidText(stageId) || stageId == TEMP_STAGE_ID || stageId == CUSTOM_MAP_STAGE_ID ||
           stageId == EMPTY_STAGE_ID;
}

namespace {

/// The name a track is saved under: `customFileName`, else the grid's id,
/// which must be a stage id (nothing, logged, when it is not).
std::optional<std::string> TrackFileName(std::string_view customFileName) {
    if (!customFileName.empty()) return std::string(customFileName);
    const Grid* grid = RacingServices::Get<Grid>();
    std::string name = grid != nullptr ? grid->Attributes().ID() : std::string();
    if (!GridSaveLoadHandler::IsValidStageId(name)) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "\"{0}\" is no stage id; the track is not saved.",
                                 name.substr(0, 64));
        return std::nullopt;
    }
    return name;
}

// Passes the result through unchanged, so a caller can log and return in one expression.
eFileSaveResult LoggedTrackSaveResult(eFileSaveResult result, std::string_view name) {
    if (result != eFileSaveResult::OK)
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "The track {0} could not be saved ({1}).", name,
                                 Engine::EnumToString(result));
    return result;
}

/// True when no two of the keys are equal.
bool AreKeysDistinct(const std::vector<std::string>& keys) {
    // Sorting by hash brings equal keys together without moving the strings. The position is kept
    // because it leads back to the key.
    std::vector<std::pair<std::size_t, std::size_t>> hashes;  // hash, key position
    hashes.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) hashes.emplace_back(std::hash<std::string>{}(keys[i]), i);
    std::sort(hashes.begin(), hashes.end());
    // Keys with equal hashes form a run, and an entry is compared with the earlier ones of its
    // run. Different strings may share a hash, so the strings themselves decide. With the sorted
    // hashes 5, 7, 7 only the last two keys are compared.
    for (std::size_t i = 1; i < hashes.size(); ++i)
        for (std::size_t j = i; j-- > 0 && hashes[j].first == hashes[i].first;)
            if (keys[hashes[j].second] == keys[hashes[i].second]) return false;
    return true;
}

/// The recorded objects of a list and their keys (item id and list position).
struct GridObjectRecordKeys {
    // objects[i] belongs to keys[i]; RecordKeysOf adds to both together.
    std::vector<GridObject*> objects;
    std::vector<std::string> keys;
};

/// The recorded objects of a list and their keys; the cars of the list (no
/// records, listed under "Vehicles") are added to `vehicles` on the same walk.
GridObjectRecordKeys RecordKeysOf(const std::vector<Engine::Ref<GridObject>>& list,
                                  std::vector<const GridObject*>& vehicles) {
    GridObjectRecordKeys records;
    records.objects.reserve(list.size());
    records.keys.reserve(list.size());
    // i also counts nulls, cars and unrecorded objects, so the numbers can have gaps: in a list of
    // null, a car and Rock the key is Rock2. GenerateGridObjectDataList numbers the same way, and
    // the two have to agree.
    for (std::size_t i = 0; i < list.size(); ++i) {
        GridObject* gridObject = list[i].get();
        if (gridObject == nullptr) continue;
        // As IsGridObjectRecorded has it: savable, no tray stand-in and no car.
        if (gridObject->IsVehicle()) {
            // Taken before the savable test, so a car that is not savable is still listed, as in
            // GenerateVehicleIdList.
            vehicles.push_back(gridObject);
            continue;
        }
        if (!GridObjectSaveLoadHandler::IsGridObjectSavable(gridObject) || gridObject->IsProxy()) continue;
        records.objects.push_back(gridObject);
        // No separator stands between the id and the position, so keys can collide: Rock1 at
        // position 2 and Rock at position 12 both give Rock12. AreKeysDistinct looks for this
        // case.
        records.keys.push_back(gridObject->ItemID() + std::to_string(i));
    }
    return records;
}

/// The "Vehicles" member: each car's item id, numbered in the order given.
Json::JsonObjectPtr VehicleIdTable(const std::vector<const GridObject*>& vehicles) {
    auto table = Json::MakeObject();
    // The pointers must not be null. The numbers run without gaps across both object lists, so two
    // cars get the keys 0 and 1.
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        auto record = Json::MakeObject();
        record->Set(GridSaveLoadHandler::VEHICLE_ITEM_ID_KEY, vehicles[i]->ItemID());
        table->Set(std::to_string(i), record);
    }
    return table;
}

// Stops at the first record that fails, as the caller then throws the text away; the object is
// closed either way.
bool WriteGridObjectRecords(Json::JsonTextWriter& writer, const GridObjectRecordKeys& records, const Grid* grid) {
    bool written = true;
    writer.BeginObject();
    for (std::size_t i = 0; i < records.objects.size() && written; ++i) {
        writer.WriteKey(records.keys[i]);
        written = GridObjectSaveLoadHandler::WriteGridObjectSaveData(writer, records.objects[i], grid);
    }
    writer.EndObject();
    return written;
}

}  // namespace

eFileSaveResult GridSaveLoadHandler::SaveGridData(const fs::path& customFilePath, std::string_view customFileName) {
    // The name is settled first, so an unusable one ends the save before the track is serialized.
    const std::optional<std::string> name = TrackFileName(customFileName);
    if (!name) return eFileSaveResult::INVALID_NAME;
    // No text means duplicate keys or a value the writer could not write. The table below then
    // takes over, where a key set twice keeps the later record.
    if (const std::optional<std::string> text = GenerateSaveText())
        return LoggedTrackSaveResult(FileSaveLoadHandler::SaveText(*name, *text, customFilePath), *name);
    const Json::JsonObjectPtr table = GenerateSaveData();
    return LoggedTrackSaveResult(FileSaveLoadHandler::SaveFile(*name, *table, customFilePath, true, false), *name);
}

// Saves a table the caller already has. Without a custom name the file is named after the current
// grid's id, not after the id inside the table.
eFileSaveResult GridSaveLoadHandler::SaveGridData(const Json::JsonObject& table, const fs::path& customFilePath,
                                                  std::string_view customFileName) {
    const std::optional<std::string> name = TrackFileName(customFileName);
    if (!name) return eFileSaveResult::INVALID_NAME;
    return LoggedTrackSaveResult(FileSaveLoadHandler::SaveFile(*name, table, customFilePath, true, false), *name);
}

// Collects the lists and keys first and writes afterwards, so a key collision is found before any
// text is built. A missing grid, manager or stage is no failure: it gives an empty id, empty lists
// or false.
std::optional<std::string> GridSaveLoadHandler::GenerateSaveText() {
    const Grid* grid = RacingServices::Get<Grid>();
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    const IGridStage* stage = RacingServices::Get<IGridStage>();
    // A named empty list lets the conditionals below yield a reference; a temporary in its place
    // would force a copy of the manager's list.
    static const std::vector<Engine::Ref<GridObject>> kNoGridObjects;
    std::vector<const GridObject*> vehicles;
    // Snapping objects are walked before freeform ones, which fixes the order in which the cars
    // are numbered.
    const GridObjectRecordKeys snapping =
        RecordKeysOf(manager != nullptr ? manager->SnappingGridObjects() : kNoGridObjects, vehicles);
    const GridObjectRecordKeys freeform =
        RecordKeysOf(manager != nullptr ? manager->FreeformGridObjects() : kNoGridObjects, vehicles);
    std::vector<const Tile*> tiles;
    std::vector<std::string> tileKeys;
    if (grid != nullptr) {
        tiles.reserve(grid->Tiles().size());
        tileKeys.reserve(grid->Tiles().size());
        for (const auto& ref : grid->Tiles()) {
            if (const Tile* tile = ref.get()) {
                // tiles and tileKeys run in parallel; a null reference is skipped in both.
                tiles.push_back(tile);
                tileKeys.push_back(std::to_string(tile->TileIndex()));
            }
        }
    }
    // The writer puts members out as they come, so a repeated key would stand twice in the text.
    // Keys are compared within one list, since each list becomes a JSON object of its own and may
    // share keys with another.
    if (!AreKeysDistinct(snapping.keys) || !AreKeysDistinct(freeform.keys) || !AreKeysDistinct(tileKeys))
        return std::nullopt;

    // The size reserved is an estimate that saves reallocations: 10 objects and 100 tiles give
    // 1024 + 2000 + 7000 = 10024 bytes. Longer text still fits, as the string grows.
    std::string text;
    // About 200 bytes an object and 70 a tile.
    text.reserve(1024 + 200 * (snapping.objects.size() + freeform.objects.size()) + 70 * tiles.size());
    bool written = true;
    {
        // The writer works on text directly, and the block ends its life before text is returned.
        Json::JsonTextWriter writer(text, false, Json::JsonTextWriter::TIGHT_SEPARATOR);
        writer.BeginObject();
        writer.WriteKey(GRID_ID_KEY);
        writer.WriteText(grid != nullptr ? std::string_view(grid->Attributes().ID()) : std::string_view());
        writer.WriteKey(SNAPPING_GRID_OBJECTS_KEY);
        written = WriteGridObjectRecords(writer, snapping, grid);
        writer.WriteKey(FREEFORM_GRID_OBJECTS_KEY);
        // After a failure the checked values that follow are skipped, which can leave a key
        // without a value. Such text does not leave the function, because written is tested at the
        // end.
        written = written && WriteGridObjectRecords(writer, freeform, grid);
        writer.WriteKey(GRID_IS_VALID_KEY);
        // No stage counts as not valid.
        writer.WriteBool(stage != nullptr && stage->IsGridRaceValid());
        writer.WriteKey(VEHICLES_KEY);
        written = written && writer.WriteObject(*VehicleIdTable(vehicles));
        writer.WriteKey(TILES_KEY);
        writer.BeginObject();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            writer.WriteKey(tileKeys[i]);
            writer.BeginObject();
            writer.WriteKey(TILE_INDEX_KEY);
            writer.WriteNumber(tiles[i]->TileIndex());
            writer.WriteKey(TILE_IS_LOCKED_KEY);
            writer.WriteBool(tiles[i]->IsLocked());
            writer.WriteKey(TILE_TERRAIN_KEY);
            // The member's name (as EnumToString gives it) without a copy; a number when it has none.
            const std::string_view terrain = Engine::EnumName(tiles[i]->TerrainType());
            if (!terrain.empty())
                writer.WriteText(terrain);
            else
                writer.WriteText(Engine::EnumToString(tiles[i]->TerrainType()));
            writer.EndObject();
        }
        writer.EndObject();
        writer.WriteKey(TRAY_ITEMS_LIMITS_KEY);
        // The limits and the bounds come from the functions the table form uses too, so these
        // parts cannot drift apart.
        written = written && writer.WriteObject(*GenerateTrayItemLimitsData());
        writer.WriteKey(GRID_BOUNDS_KEY);
        written = written && writer.WriteObject(*GenerateGridBoundsData());
        writer.EndObject();
    }
    if (!written) return std::nullopt;
    return text;
}

// Mirrors GenerateSaveText member by member, so a member added to one needs the same place in the
// other. It has no failing path of its own, and SaveGridData dereferences the result unchecked.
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
    table->Reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        GridObject* gridObject = list[i].get();
        if (gridObject == nullptr) continue;
        // Null marks an object that is not recorded; its position number then stays unused.
        if (Json::JsonObjectPtr record = GridObjectSaveLoadHandler::GenerateGridObjectSaveData(gridObject, grid))
            table->Set(gridObject->ItemID() + std::to_string(i), record);
    }
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateVehicleIdList() {
    // The cars left on the track are the registered objects that carry a car's hub.
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    // Savable or not, a car is listed. Snapping ones come first, in the order in which
    // RecordKeysOf gathers them for the text form.
    std::vector<const GridObject*> vehicles;
    if (manager != nullptr)
        for (const auto* list : {&manager->SnappingGridObjects(), &manager->FreeformGridObjects()})
            for (const auto& ref : *list)
                if (const GridObject* gridObject = ref.get(); gridObject != nullptr && gridObject->IsVehicle())
                    vehicles.push_back(gridObject);
    return VehicleIdTable(vehicles);
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateTileDataList() {
    auto table = Json::MakeObject();
    const Grid* grid = RacingServices::Get<Grid>();
    // The track still gets its tile member, as an empty table.
    if (grid == nullptr) return table;
    table->Reserve(grid->Tiles().size());
    for (const auto& ref : grid->Tiles()) {
        const Tile* tile = ref.get();
        if (tile == nullptr) continue;
        auto record = Json::MakeObject();
        record->Reserve(3);
        record->Set(TILE_INDEX_KEY, tile->TileIndex());
        record->Set(TILE_IS_LOCKED_KEY, tile->IsLocked());
        record->Set(TILE_TERRAIN_KEY, Engine::EnumToString(tile->TerrainType()));
        // Two tiles with the same index would share this key, and the later one would stay.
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
    // Sorted by item id, so the same limits give the same text whatever order the manager's
    // container has.
    std::sort(limits.begin(), limits.end());
    for (const auto& [itemId, limit] : limits) table->Set(itemId, limit);
    return table;
}

Json::JsonObjectPtr GridSaveLoadHandler::GenerateGridBoundsData() {
    const GridDataManager* data = RacingServices::Get<GridDataManager>();
    auto bounds = Json::MakeObject();
    // Without a data manager the bounds are -1, and LoadGridObject shifts objects only for a left
    // bound above 0.
    bounds->Set(GRID_SIZE_WIDTH_KEY, data != nullptr ? data->OverrideWidth : -1);
    bounds->Set(GRID_SIZE_LEFT_BOUNDS_KEY, data != nullptr ? data->LeftOverrideBoundsColumn : -1);
    bounds->Set(GRID_SIZE_RIGHT_BOUNDS_KEY, data != nullptr ? data->RightOverrideBoundsColumn : -1);
    return bounds;
}

namespace {

/// False (logged) when a track text of this size is not read.
bool IsTrackTextSizeReadable(std::size_t bytes, std::string_view source) {
    if (bytes == 0) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "The track {0} is empty; it is not read.", source);
        return false;
    }
    // The limit itself is still allowed: with 1000 bytes set, a text of 1000 is read and one of
    // 1001 is refused.
    if (bytes > GridSaveLoadHandler::MaxTrackFileBytes()) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG,
                                 "The track {0} is larger than {1} bytes; it is not read.", source,
                                 GridSaveLoadHandler::MaxTrackFileBytes());
        return false;
    }
    return true;
}

/// The track table of a decoded track text, or null (logged).
Json::JsonObjectPtr DecodedTrackTable(const Json::JsonValue& value, std::string_view source) {
    // The decoder remembers the outcome of its last run, so this has to be asked before anything
    // else is decoded. Both DecodeTrackText overloads decode right in the argument of this call.
    if (!Json::TamselJson::LastDecodeSuccessful()) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "The track {0} is not readable JSON (position {1}).",
                                 source, Json::TamselJson::GetLastErrorIndex());
        return nullptr;
    }
    // Text such as [1] or 5 is valid JSON and decodes without an error, but it holds no track
    // members.
    if (!value.IsObject()) {
        Detamsel::LogErrorFormat(GridSaveLoadHandler::LOG_TAG, "The track {0} is not a JSON object.", source);
        return nullptr;
    }
    return value.AsObject();
}

}  // namespace

// The size is checked before decoding, so oversized text is not parsed.
Json::JsonObjectPtr GridSaveLoadHandler::DecodeTrackText(std::string_view text, std::string_view source) {
    if (!IsTrackTextSizeReadable(text.size(), source)) return nullptr;
    return DecodedTrackTable(Json::TamselJson::JSONDecode(text), source);
}

// For text the caller gives up: it is handed on to the decoder, so the caller must not rely on its
// content afterwards. The size is taken before the move, and a refused text is left as it was.
Json::JsonObjectPtr GridSaveLoadHandler::DecodeTrackText(std::string&& text, std::string_view source) {
    if (!IsTrackTextSizeReadable(text.size(), source)) return nullptr;
    return DecodedTrackTable(Json::TamselJson::JSONDecode(std::move(text)), source);
}

// The first place that has the track decides: a damaged built-in file gives null, and the search
// does not go on. The built-in folders take any valid file name, while the device folder takes
// stage ids only.
Json::JsonObjectPtr GridSaveLoadHandler::LoadGridData(std::string_view stageId) {
    if (auto text = BuiltInTrackText(FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading, stageId))
        return DecodeTrackText(std::move(*text), stageId);
    if (auto text = BuiltInTrackText(FileSaveLoadHandler::InternalRaceChallengeSaveFilePathForLoading, stageId))
        return DecodeTrackText(std::move(*text), stageId);
    const IGridStage* stage = RacingServices::Get<IGridStage>();
    const StageData* roster = stage != nullptr ? stage->FindWorldwideMap(stageId) : nullptr;
    // A stage that is not in the map list, or no stage service at all, leads to the device folder.
    // One in the list is looked up among the built-in maps alone, under its shared file name, and
    // gives null when that file is missing.
    if (roster == nullptr) return ReadDeviceTrack(stageId);
    const std::string name = roster->SharedTrackFileName();
    auto text = BuiltInTrackText(FileSaveLoadHandler::InternalWorldwideMapSaveFilePathForLoading, name);
    return text ? DecodeTrackText(std::move(*text), name) : nullptr;
}

// The id is tested before it reaches the file system, so text that is no stage id deletes nothing;
// otherwise the result is that of DeleteFile.
bool GridSaveLoadHandler::DeleteGridData(std::string_view stageId) {
    if (!IsValidStageId(stageId)) {
        Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no stage id; no track file is deleted.", stageId.substr(0, 64));
        return false;
    }
    return FileSaveLoadHandler::DeleteFile(stageId);
}

}  // namespace Tamsel::Racing::Grids
