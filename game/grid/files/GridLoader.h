// The scene service that brings the stage's track onto the grid
// (initialization priority 9). It files the records of the track table, the
// object records by item id and the tile records by tile index (two tables),
// loads every item's asset once from the asset catalog (the racing variant,
// item id + "_RM", in racing scenes when the catalog has one) and the cars'
// assets, and reports the grid ready once nothing is pending. When the stage
// starts the game, it creates the objects grouped by item, then gives the
// tiles their saved terrain and locks. A stage without a track gets a new
// one: the start piece "RaceStartX1_5", placed by a random new-grid setup.
//
// An item whose asset is missing, or that loads with no records waiting,
// is logged and skipped; the rest of the track still loads. A track file
// places no more objects than its grid holds: per tile, two snapping objects
// (one on the tile and one over an overpass) and four free-form ones (the
// smallest decoration takes a quarter of a tile), and a car per tile; the
// records after those are refused with one logged error, so that the track
// itself (written first) still loads. The file is not changed until the
// player saves the track.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/core/json/JsonValue.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Assets::Catalog {
class CatalogResources;
}

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {
class Grid;
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridLoaderSettings;

class GridLoader : public IRacingService {
public:
    static constexpr std::string_view RACE_START_ITEM_ID = "RaceStartX1_5";
    static constexpr std::string_view RACING_MODE_SUFFIX = "_RM";
    static constexpr std::string_view LOG_TAG = "Grid";
    static constexpr std::string_view NO_SAVED_DATA_ERROR =
        "Grid Object '{0}' is loaded with NO saved grid data! Impossible!";
    static constexpr int MAX_SNAPPING_OBJECTS_PER_TILE = 2;
    static constexpr int MAX_FREEFORM_OBJECTS_PER_TILE = 4;
    static constexpr int MAX_VEHICLES_PER_TILE = 1;

    using HandleCallback = std::function<void(const Tamsel::Assets::AssetHandlePtr& handle)>;

    GridLoader();
    ~GridLoader() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridLoader;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridLoader; }
    /// Files the track's records and starts loading its assets.
    void Initialize() override;
    /// Disposes the handles, forgets the records and the mechanics listeners.
    void CleanUp() override;

    /// Once, when every item and car asset has finished loading. Adding a
    /// handler removes the same handler first.
    Tamsel::Event<>& OnGridReady() { return m_OnGridReady; }
    Tamsel::Event<>& OnMechanicsInitialized() { return m_OnMechanicsInitialized; }
    bool AllMechanicsInitialized() const { return m_AllMechanicsInitialized; }
    bool AreMechanicsInitialized() const { return m_AllMechanicsInitialized; }
    bool IsGridReady() const { return m_GridReadyFired; }

    /// Places the track (called by the stage when the game starts).
    void InitializeMechanics();
    /// Fires OnGridReady when nothing is pending any more.
    void TryTriggerGridReady();
    /// Marks the grid ready now, whatever is pending (a scene without a grid).
    void ReportGridReady();

    void LoadSavedGrid(const Json::JsonObject& table);
    void LoadDefaultGrid();

    /// Loads one item asset (the tray placeholder, the endless runner) and
    /// calls back with its handle when loaded, or with null when the asset
    /// cannot load. Nothing before the track's loads have started.
    void LoadGridObject(std::string_view id, HandleCallback onLoaded);
    /// Loads a car's asset; the callback gets its handle (null on failure).
    void LoadVehicle(std::string_view id, HandleCallback onLoaded, bool useLowPoly = false);
    /// Loads a car's asset and spawns the car at the start piece when loaded.
    void LoadVehicle(std::string_view id, bool useLowPoly = false);
    /// Spawns every loaded car where the start piece stands, then on its start
    /// line when the piece has one (its IVehicleStartLine), which launches a
    /// car it took at once.
    void LoadSavedVehicleVisuals();
    /// Makes the loaded car and puts it on the start piece; `initialize`
    /// (when given) initialises it in place of the stage, as the car registry
    /// does. Null without a start piece or a car in the asset.
    GridObject* SpawnVehicleAtStart(const Tamsel::Assets::AssetHandlePtr& handle,
                                    const std::function<void(GridObject*)>& initialize = {});
    /// Hands the car's asset handle to the car, so it outlives the loader.
    void PrepVehicleForSceneTransfer(GridObject* gridObject);

    /// World position at fractions of the grid (absolute values).
    static Engine::Vector3 GetPositionOnGrid(const Grid* grid, float widthRatio, float depthRatio);
    /// The racing variant of an item id when the catalog holds one.
    static std::string TryGetGridObjectRacingModeID(std::string_view id);

    // Inspection (tests, tools).
    /// The item asset keys loading or loaded, in order of first appearance.
    std::vector<std::string> ObjectAssetKeys() const;
    std::size_t PendingObjectRecordCount() const;
    std::size_t PendingTileRecordCount() const;
    bool IsRacingMode() const { return m_IsRacingMode; }

private:
    struct AssetLoad {
        std::string key;
        Tamsel::Assets::AssetHandlePtr handle;
        bool finished = false;
        bool failed = false;
        std::vector<HandleCallback> callbacks;
    };

    void FileObjectRecords(const Json::JsonObject& table, std::string_view member, std::size_t cap);
    void LoadTileData(const Json::JsonObject& table);
    void LoadTrayItemLimits(const Json::JsonObject& table);
    void LoadVehicleGridObjects(const Json::JsonObject& table, std::size_t cap);
    AssetLoad& StartLoad(std::vector<std::unique_ptr<AssetLoad>>& loads, std::string_view key);
    void OnLoadFinished(AssetLoad& load, bool failed);
    void PlaceSavedVisuals();
    void PlaceDefaultVisuals();
    void PlaceRaceStart(const Engine::GameObject* asset);
    void DisposeLoads(std::vector<std::unique_ptr<AssetLoad>>& loads);

    std::shared_ptr<Tamsel::Assets::Catalog::CatalogResources> m_Resources;
    std::shared_ptr<GridLoaderSettings> m_Settings;
    std::vector<std::unique_ptr<AssetLoad>> m_ObjectLoads;
    std::vector<std::unique_ptr<AssetLoad>> m_VehicleLoads;
    bool m_ObjectLoadsStarted = false;
    std::vector<std::string> m_ItemsToLoad;  // distinct ids in order of first appearance
    std::unordered_map<std::string, std::vector<Json::JsonObjectPtr>> m_PendingObjectRecords;
    std::map<int, std::vector<Json::JsonObjectPtr>> m_PendingTileRecords;
    Tamsel::Event<> m_OnGridReady;
    Tamsel::Event<> m_OnMechanicsInitialized;
    bool m_GridReadyFired = false;
    bool m_Initializing = false;
    bool m_IsRacingMode = false;
    bool m_AllMechanicsInitialized = false;
    bool m_HasSavedObjects = false;  // the saved track filed object records, so losing them all leaves no track
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);  // watched by the handles' callbacks
};

}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {
using Grids::GridLoader;
}  // namespace Tamsel::Racing
