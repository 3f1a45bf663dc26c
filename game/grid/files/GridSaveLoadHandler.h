// The track file: one JSON object (the track table) that describes the
// stage's grid. Eight members are written on every save: "GridID",
// "SnappingGridObjects" and "FreeformGridObjects" (item id + list position ->
// object record), "GridIsValid", "Vehicles" (car index -> {"VehicleItemId"}),
// "Tiles" (tile index -> {"TileIndex", "TileIsLocked", "TileTerrain"}),
// "TrayItemsLimitsData" (item id -> limit) and "GridBoundsData" (the
// cropping of a puzzle map); built-in maps may add "RaceChallengeData" and
// "SOLVED_PUZZLE". The save-file layer writes it compact (strings kept as
// they are) and whole; readers treat every member as optional.
//
// Where a stage's track comes from: a built-in puzzle, then a built-in race
// challenge, then the device file <stageId>.json unless the shared-world
// roster holds the id, whose track is a built-in roster map. Track files may
// come from outside, so a file above the size limit is refused unread, and
// only a GUID or one of the fixed ids names a device file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/json/JsonValue.h"
#include "game/framework/saving/FileSaveResult.h"

namespace Tamsel::Racing {
class Grid;
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridSaveLoadHandler {
public:
    static constexpr std::string_view GRID_ID_KEY = "GridID";
    static constexpr std::string_view SNAPPING_GRID_OBJECTS_KEY = "SnappingGridObjects";
    static constexpr std::string_view FREEFORM_GRID_OBJECTS_KEY = "FreeformGridObjects";
    static constexpr std::string_view GRID_IS_VALID_KEY = "GridIsValid";
    static constexpr std::string_view VEHICLES_KEY = "Vehicles";
    static constexpr std::string_view VEHICLE_ITEM_ID_KEY = "VehicleItemId";
    static constexpr std::string_view TILES_KEY = "Tiles";
    static constexpr std::string_view TILE_INDEX_KEY = "TileIndex";
    static constexpr std::string_view TILE_IS_LOCKED_KEY = "TileIsLocked";
    static constexpr std::string_view TILE_TERRAIN_KEY = "TileTerrain";
    static constexpr std::string_view TRAY_ITEMS_LIMITS_KEY = "TrayItemsLimitsData";
    static constexpr std::string_view GRID_BOUNDS_KEY = "GridBoundsData";
    static constexpr std::string_view GRID_SIZE_WIDTH_KEY = "GridSizeDataWidth";
    static constexpr std::string_view GRID_SIZE_LEFT_BOUNDS_KEY = "GridSizeDataLeftBounds";
    static constexpr std::string_view GRID_SIZE_RIGHT_BOUNDS_KEY = "GridSizeDataRightBounds";
    static constexpr std::string_view RACE_CHALLENGE_DATA_KEY = "RaceChallengeData";
    static constexpr std::string_view SOLVED_PUZZLE_KEY = "SOLVED_PUZZLE";

    /// The fixed stage ids that name files besides GUIDs.
    static constexpr std::string_view TEMP_STAGE_ID = "TamselQEV_TempStageId";
    static constexpr std::string_view CUSTOM_MAP_STAGE_ID = "CustomMapStage";
    static constexpr std::string_view EMPTY_STAGE_ID = "TamselQEV_EmptyStageId";
    /// The largest track file read unless a setting says otherwise: a full
    /// 20 x 15 grid of pieces and decorations is about 100 KB.
    static constexpr std::size_t DEFAULT_MAX_TRACK_FILE_BYTES = 4u * 1024u * 1024u;
    static constexpr std::string_view LOG_TAG = "GridSaveLoadHandler";

    GridSaveLoadHandler() = delete;

    /// Sets the device save folder to <persistent data>/"SaveFiles" and
    /// creates it; a folder that cannot be created is logged.
    static void Initialize();
    /// The device save folder (empty before Initialize).
    static const std::filesystem::path& DeviceSaveFolder();

    /// Builds the track table of the current scene and writes it.
    static Utilities::eFileSaveResult SaveGridData(const std::filesystem::path& customFilePath = {},
                                                   std::string_view customFileName = {});
    /// Writes a track table: named `customFileName`, else the grid's id (which
    /// must be a stage id); in `customFilePath`, else the device folder.
    static Utilities::eFileSaveResult SaveGridData(const Json::JsonObject& table,
                                                   const std::filesystem::path& customFilePath = {},
                                                   std::string_view customFileName = {});
    /// The track table of the scene's services.
    static Json::JsonObjectPtr GenerateSaveData();
    /// The text of that table as it is saved (without white space), written
    /// straight from the scene's services. None when it cannot be written so:
    /// two records whose keys meet (the table keeps the later record in the
    /// earlier one's place) or a value that cannot be written.
    static std::optional<std::string> GenerateSaveText();

    /// The stage's track table, or null (missing, refused, unreadable, or
    /// not an object).
    static Json::JsonObjectPtr LoadGridData(std::string_view stageId);
    /// Decodes a track text: null (logged) when it is empty, above the size
    /// limit, not JSON, or not an object. Text after the top-level object is
    /// ignored. A stage whose track file is refused opens as a new track; the
    /// file stays as it is until the player saves the track.
    static Json::JsonObjectPtr DecodeTrackText(std::string_view text, std::string_view source);
    /// The same, the text handed to the codec rather than copied.
    static Json::JsonObjectPtr DecodeTrackText(std::string&& text, std::string_view source);
    static Json::JsonObjectPtr DecodeTrackText(const char* text, std::string_view source) {
        return DecodeTrackText(std::string_view(text), source);
    }
    /// Deletes the device file of the stage; true when one was deleted.
    static bool DeleteGridData(std::string_view stageId);

    // The members of a track table.
    static Json::JsonObjectPtr GenerateGridObjectDataList(const std::vector<Engine::Ref<GridObject>>& list,
                                                          const Grid* grid);
    static Json::JsonObjectPtr GenerateVehicleIdList();
    static Json::JsonObjectPtr GenerateTileDataList();
    static Json::JsonObjectPtr GenerateTrayItemLimitsData();
    static Json::JsonObjectPtr GenerateGridBoundsData();

    /// A GUID in its 36-character text form, or one of the fixed ids.
    static bool IsValidStageId(std::string_view stageId);
    /// The largest track file read (a setting of the loader's settings).
    static std::size_t MaxTrackFileBytes();
    static void SetMaxTrackFileBytes(std::size_t bytes);
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::GridSaveLoadHandler;
}  // namespace Tamsel::Racing
