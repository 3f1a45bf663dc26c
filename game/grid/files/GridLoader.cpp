/*
 * Turns a stage's track table into placed pieces, tile settings and car loads, in two phases.
 * Initialize files the object records by item id and the tile records by tile index, then starts
 * one asset load per distinct id. Each load ends in OnLoadFinished, whose calls to
 * TryTriggerGridReady announce the grid once the item and car lists hold no unfinished load.
 * InitializeMechanics is the second phase: it takes the filed records, creates the pieces from the
 * loaded assets and empties the tables. Asset callbacks can arrive late or during a call, so they
 * check a shared alive flag and the load lists before touching the loader.
 */
#include "game/grid/files/GridLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/content/assets/AssetHandles.h"
#include "framework/content/assets/catalog/CatalogAssetHandle.h"
#include "framework/content/assets/catalog/CatalogResources.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/framework/definitions/NewGridSetupDataAsset.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/IVehicleStartLine.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoaderSettings.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/IGridStage.h"

namespace Tamsel::Racing::Grids {

RALLUX_CONTENT_NAMES(CatalogKey, GridLoader::RACE_START_ITEM_ID);

using Debugging::Detamsel;

namespace {

/// Keeps a car's asset handle alive with the car, and lets it go with it.
class GridLoaderTransferredHandle : public Engine::Behaviour {
public:
    // Filled by PrepVehicleForSceneTransfer with the handle taken from the car's load; from then
    // on this component disposes it.
    Assets::AssetHandlePtr handle;

protected:
    // The IsDisposed test keeps a handle that was already disposed elsewhere from being disposed a
    // second time.
    void OnDestroy() override {
        if (handle && !handle->IsDisposed()) handle->Dispose();
        handle.reset();
    }
};

/// A whole number of a track-file value (a number or the text of one);
/// nothing for a fraction, a value out of the int range or anything else.
std::optional<int> GridLoaderWholeNumber(const Json::JsonValue& value) {
    // Both JSON number forms go through a double so that one range check serves them. A 64-bit
    // integer too large to be exact as a double is far beyond the limit and is refused anyway.
    double number = 0.0;
    if (const double* d = value.TryNumber()) {
        number = *d;
    } else if (const std::int64_t* n = value.TryInteger()) {
        number = static_cast<double>(*n);
    } else if (const std::string* text = value.TryString()) {
        // The length limit turns away long text before it is parsed; an int with its sign needs at
        // most 11 characters.
        if (text->empty() || text->size() > 16) return std::nullopt;
        int parsed = 0;
        // The whole text must be consumed: "12" gives 12, while "12a", "1.0" and " 12" are
        // refused. A value beyond int, such as "2147483648", comes back as an error.
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
        return parsed;
    } else {
        return std::nullopt;
    }
    // The finite test and the bound make the cast below well defined, since 2.0e9 lies under the
    // int maximum of 2147483647. So 3.0 passes as 3, and 2.5 and 3.0e9 give nothing.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 2.0e9) return std::nullopt;
    return static_cast<int>(number);
}

/// Logs the records of a track member beyond what the grid holds.
void GridLoaderLogRefusedRecords(std::string_view member, std::size_t refused, std::size_t cap, std::size_t tiles) {
    if (refused == 0) return;
    Detamsel::LogErrorFormat(GridLoader::LOG_TAG,
                             "The track member {0} holds {1} records more than the {2} a grid of {3} tiles holds; "
                             "they are not placed.",
                             member, refused, cap, tiles);
}

std::string GridLoaderKeyOfPath(std::string_view key) {
    // The handle's key with any folder and extension removed.
    if (const auto slash = key.find_last_of('/'); slash != std::string_view::npos) key.remove_prefix(slash + 1);
    // The dot is looked for after the folder is gone, so a dot in a folder name does not count.
    // "Track/Ramp.v2.prefab" becomes "Ramp.v2", and a name that starts with its only dot is kept
    // whole.
    if (const auto dot = key.rfind('.'); dot != std::string_view::npos && dot > 0) key = key.substr(0, dot);
    return std::string(key);
}

}  // namespace

GridLoader::GridLoader() = default;

// The flag goes false before any handle is disposed, so a Disposed event raised by the lines below
// does not call back into a loader that is being destroyed.
GridLoader::~GridLoader() {
    *m_Alive = false;
    DisposeLoads(m_ObjectLoads);
    DisposeLoads(m_VehicleLoads);
}

// While m_Initializing is set, a load that finishes at once is only recorded; the ready check
// waits for the delayed call at the end. The racing mode must be known before the records are
// filed, because it decides the ids they are filed under.
void GridLoader::Initialize() {
    m_Initializing = true;
    m_GridReadyFired = false;
    m_AllMechanicsInitialized = false;
    m_Settings = Engine::Content::LoadAsset<GridLoaderSettings>(GridLoaderSettings::RESOURCE_PATH);
    // Without a settings asset, or with a limit of zero or less, the size limit already in force
    // for track files stays.
    if (m_Settings && m_Settings->m_MaxTrackFileBytes > 0)
        GridSaveLoadHandler::SetMaxTrackFileBytes(static_cast<std::size_t>(m_Settings->m_MaxTrackFileBytes));
    // CleanUp leaves m_Resources in place, so a second Initialize goes on using the same one.
    if (!m_Resources) m_Resources = std::make_shared<Assets::Catalog::CatalogResources>();
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    m_IsRacingMode = scene != nullptr && scene->IsRacingMode();
    // Every scene with a stage stands on a grid: a missing one is a fault of the scene's set-up.
    GridHandler* handler = RacingServices::Require<GridHandler>();
    Grid* grid = RacingServices::Require<Grid>();
    if (const IGridStage* stage = RacingServices::Get<IGridStage>(); stage != nullptr && grid != nullptr)
        grid->Attributes().SetID(stage->GridStageId());
    if (handler != nullptr && grid != nullptr) {
        // No data service and a null table are treated alike: both open a new track.
        const GridDataManager* data = RacingServices::Get<GridDataManager>();
        if (data != nullptr && data->GridSaveData)
            LoadSavedGrid(*data->GridSaveData);
        else
            LoadDefaultGrid();
    } else {
        // Without a grid there is nothing to load (logged above): the track is
        // ready as soon as the stage listens, so that the scene still starts.
        m_ObjectLoadsStarted = true;
    }
    // Cleared before the delayed call is queued; while it is set, TryTriggerGridReady returns
    // without doing anything.
    m_Initializing = false;
    if (m_ObjectLoadsStarted) {
        // Whatever finished during the initialization is reported on the next
        // frame, when the stage listens and has finished its own set-up.
        std::weak_ptr<bool> alive = m_Alive;
        // The call may run after the loader is gone, so it holds only a weak reference to the flag
        // and tests it before using this.
        Tamsel::Utilities::DelayCall::ByOneFrame([this, alive] {
            if (auto flag = alive.lock(); flag && *flag) TryTriggerGridReady();
        });
    }
}

void GridLoader::CleanUp() {
    DisposeLoads(m_ObjectLoads);
    DisposeLoads(m_VehicleLoads);
    // With this false, LoadGridObject ignores requests and TryTriggerGridReady returns at once
    // until a track is loaded again.
    m_ObjectLoadsStarted = false;
    m_PendingObjectRecords.clear();
    m_PendingTileRecords.clear();
    m_ItemsToLoad.clear();
    m_AllMechanicsInitialized = false;
    m_OnMechanicsInitialized.Clear();
    m_Settings.reset();
}

// Callbacks still waiting on an unfinished load are dropped with it and are not called, not even
// with null.
void GridLoader::DisposeLoads(std::vector<std::unique_ptr<AssetLoad>>& loads) {
    std::vector<std::unique_ptr<AssetLoad>> dropped;
    dropped.swap(loads);  // the handles' callbacks find no load any more
    for (auto& load : dropped)
        if (load->handle && !load->handle->IsDisposed()) load->handle->Dispose();
}

// --- Filing the records ----------------------------------------------------------

void GridLoader::LoadSavedGrid(const Json::JsonObject& table) {
    // The order below matters. The records are filed before any load starts, because a load can
    // fail inside StartLoad and OnLoadFinished then looks up the records of its key.
    m_PendingObjectRecords.clear();
    m_PendingTileRecords.clear();
    const Grid* grid = RacingServices::Get<Grid>();
    const std::size_t tiles = grid != nullptr ? grid->Tiles().size() : 0;
    // Snapping and free-form records are capped separately: a grid of 100 tiles takes 200 of the
    // first, 400 of the second and 100 car records. Without a grid the caps are zero and every
    // record is refused.
    FileObjectRecords(table, GridSaveLoadHandler::SNAPPING_GRID_OBJECTS_KEY, tiles * MAX_SNAPPING_OBJECTS_PER_TILE);
    FileObjectRecords(table, GridSaveLoadHandler::FREEFORM_GRID_OBJECTS_KEY, tiles * MAX_FREEFORM_OBJECTS_PER_TILE);
    LoadTileData(table);
    LoadTrayItemLimits(table);
    m_ObjectLoadsStarted = true;
    // Taken before the loads start, since each refused load erases its records and the table may
    // be empty by the time the last one finishes.
    m_HasSavedObjects = !m_PendingObjectRecords.empty();
    // The loads start in order of first appearance, snapping pieces before free-form ones, and
    // PlaceSavedVisuals later creates the pieces in that same order.
    for (const std::string& id : m_ItemsToLoad) StartLoad(m_ObjectLoads, id);
    m_ItemsToLoad.clear();
    LoadVehicleGridObjects(table, tiles * MAX_VEHICLES_PER_TILE);
    TryTriggerGridReady();
}

// Groups the records of one member under their item id, so that ten records of the same ramp need
// one load and wait together in one list. Both object members share the table, so an id found in
// both is still loaded once.
void GridLoader::FileObjectRecords(const Json::JsonObject& table, std::string_view member, std::size_t cap) {
    const Json::JsonValue* value = table.Find(member);
    if (value == nullptr || value->IsNull()) return;
    const Json::JsonObject* records = value->TryObject();
    if (records == nullptr) {
        Detamsel::LogErrorFormat(LOG_TAG, "The track member {0} is not an object; it is skipped.", member);
        return;
    }
    // Counts accepted records only; one without a usable id takes up none of the cap.
    std::size_t filed = 0;
    const Grid* grid = RacingServices::Get<Grid>();
    for (const auto& [key, recordValue] : *records) {
        if (filed == cap) {
            GridLoaderLogRefusedRecords(member, records->Count() - filed, cap,
                                        grid != nullptr ? grid->Tiles().size() : 0);
            break;
        }
        const Json::JsonObjectPtr record = recordValue.IsObject() ? recordValue.AsObject() : nullptr;
        std::optional<std::string> id = GridObjectSaveLoadHandler::GetGridObjectID(record.get());
        if (!id || id->empty() || id->size() > 256) {
            Detamsel::LogErrorFormat(LOG_TAG, "The grid object record {0} has no item id; it is skipped.",
                                     key.substr(0, 128));
            continue;
        }
        // The id is replaced before filing, so the records and the load share one key.
        // OnLoadFinished and PlaceSavedVisuals find the records by the load's key and would miss
        // them under the plain id.
        if (m_IsRacingMode) *id = TryGetGridObjectRacingModeID(*id);
        // Only the first record of an id adds it to m_ItemsToLoad, which keeps that list free of
        // duplicates.
        auto [pending, added] = m_PendingObjectRecords.try_emplace(*id);
        if (added) m_ItemsToLoad.push_back(*id);
        pending->second.push_back(record);
        ++filed;
    }
}

void GridLoader::LoadTileData(const Json::JsonObject& table) {
    const Json::JsonValue* value = table.Find(GridSaveLoadHandler::TILES_KEY);
    if (value == nullptr || value->IsNull()) return;
    const Json::JsonObject* tiles = value->TryObject();
    if (tiles == nullptr) {
        Detamsel::LogError(LOG_TAG, "The track member Tiles is not an object; it is skipped.");
        return;
    }
    const GridDataManager* data = RacingServices::Get<GridDataManager>();
    const bool cropping = data != nullptr && data->IsCropping();
    // At least 1, because the row is found by dividing by this width.
    const int defaultWidth = data != nullptr ? std::max(1, data->DefaultWidthInTiles()) : 1;
    const Grid* grid = RacingServices::Get<Grid>();
    const int tileCount = grid != nullptr ? static_cast<int>(grid->Tiles().size()) : 0;
    int skipped = 0;
    for (const auto& [key, recordValue] : *tiles) {
        const Json::JsonObjectPtr record = recordValue.IsObject() ? recordValue.AsObject() : nullptr;
        const Json::JsonValue* indexValue = record ? record->Find(GridSaveLoadHandler::TILE_INDEX_KEY) : nullptr;
        std::optional<int> index = indexValue != nullptr ? GridLoaderWholeNumber(*indexValue) : std::nullopt;
        // Tile indices in the file start at 1. A value that is not an object has no index and
        // stops here too, so each record stored below is non-null, which PlaceSavedVisuals relies
        // on.
        if (!index || *index < 1) {
            ++skipped;
            continue;
        }
        if (cropping) {
            // Turns an index of the default grid into one of the cropped grid. With a default
            // width of 10, bounds 3 to 6 and an override width of 4, index 25 is row 2, column 4
            // and becomes 4 * 2 + (4 - 3) + 1 = 10. Index 28 is column 7 and is dropped.
            const int row = (*index - 1) / defaultWidth;
            const int column = *index - 1 - row * defaultWidth;
            // A tile outside the cropped columns is expected in such a map, so it is left out
            // without being counted as skipped.
            if (column < data->LeftOverrideBoundsColumn || column > data->RightOverrideBoundsColumn) continue;
            index = data->OverrideWidth * row + (column - data->LeftOverrideBoundsColumn) + 1;
        }
        if (*index > tileCount) continue;  // matches no tile
        // Several records may name one tile; they are kept in file order and applied in that
        // order, so the last valid value wins.
        m_PendingTileRecords[*index].push_back(record);
    }
    if (skipped > 0)
        Detamsel::LogErrorFormat(LOG_TAG, "{0} tile records of the track have no valid tile index; skipped.", skipped);
}

// The limits go straight to the manager and do not wait for any asset. They are set under the id
// as the file writes it, without the racing suffix, and a negative whole number is passed on as it
// is.
void GridLoader::LoadTrayItemLimits(const Json::JsonObject& table) {
    const Json::JsonValue* value = table.Find(GridSaveLoadHandler::TRAY_ITEMS_LIMITS_KEY);
    const Json::JsonObject* limits = value != nullptr ? value->TryObject() : nullptr;
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (limits == nullptr || manager == nullptr) return;
    for (const auto& [itemId, limitValue] : *limits) {
        const std::optional<int> limit = GridLoaderWholeNumber(limitValue);
        if (!limit || itemId.empty() || itemId.size() > 256) {
            Detamsel::LogErrorFormat(LOG_TAG, "The tray limit of \"{0}\" is not a whole number; it is skipped.",
                                     itemId.substr(0, 128));
            continue;
        }
        manager->SetItemMaxInstancesOverride(itemId, *limit);
    }
}

// Reads only which cars to load; the cars are made later by LoadSavedVehicleVisuals. StartLoad
// returns the existing load for a repeated id, so two records naming the same car give one load
// and one car.
void GridLoader::LoadVehicleGridObjects(const Json::JsonObject& table, std::size_t cap) {
    const Json::JsonValue* value = table.Find(GridSaveLoadHandler::VEHICLES_KEY);
    const Json::JsonObject* vehicles = value != nullptr ? value->TryObject() : nullptr;
    if (vehicles == nullptr) return;
    std::size_t read = 0;
    for (const auto& [key, recordValue] : *vehicles) {
        // Unlike the object records, unusable car records count towards the cap. With a cap of
        // 100, the 101st record ends the loop and Count() - 100 are reported as refused.
        if (read++ == cap) {
            GridLoaderLogRefusedRecords(GridSaveLoadHandler::VEHICLES_KEY, vehicles->Count() - cap, cap,
                                        cap / MAX_VEHICLES_PER_TILE);
            break;
        }
        const Json::JsonObject* record = recordValue.TryObject();
        const Json::JsonValue* id =
            record != nullptr ? record->Find(GridSaveLoadHandler::VEHICLE_ITEM_ID_KEY) : nullptr;
        const std::string* text = id != nullptr ? id->TryString() : nullptr;
        if (text == nullptr || text->empty() || text->size() > 256) {
            Detamsel::LogErrorFormat(LOG_TAG, "The car record {0} names no car; it is skipped.", key.substr(0, 128));
            continue;
        }
        StartLoad(m_VehicleLoads, *text);
    }
}

// Reached from Initialize when there is no saved table, and from TryTriggerGridReady when every
// saved piece was refused. Car loads are kept in both cases.
void GridLoader::LoadDefaultGrid() {
    DisposeLoads(m_ObjectLoads);
    m_PendingObjectRecords.clear();
    // The tile records go too: InitializeMechanics picks the default placing only when both tables
    // are empty.
    m_PendingTileRecords.clear();
    // Must be false before the ready check below. Otherwise that check would see a saved track
    // with no records left and come back here without end.
    m_HasSavedObjects = false;
    m_ObjectLoadsStarted = true;
    StartLoad(m_ObjectLoads, RACE_START_ITEM_ID);
    TryTriggerGridReady();
}

std::string GridLoader::TryGetGridObjectRacingModeID(std::string_view id) {
    std::string candidate = std::string(id) + std::string(RACING_MODE_SUFFIX);
    std::vector<Engine::AssetCatalog::ResourceLocation> locations;
    Engine::AssetCatalog::Catalogs::Locate(candidate, locations);
    return locations.empty() ? std::string(id) : candidate;
}

// --- Loading ---------------------------------------------------------------------

GridLoader::AssetLoad& GridLoader::StartLoad(std::vector<std::unique_ptr<AssetLoad>>& loads, std::string_view key) {
    // A finished or failed load is returned as well, so a failed key is not tried again while its
    // load stays in the list. Callers must look at finished on the result, because no later event
    // will come for such a load.
    for (auto& existing : loads)
        if (existing->key == key) return *existing;
    // Each load is allocated on its own so that its address stays the same when the list grows;
    // the handlers below keep that address. It joins the list before loading starts because they
    // act only on a load they find there.
    loads.push_back(std::make_unique<AssetLoad>());
    AssetLoad& load = *loads.back();
    load.key = std::string(key);
    // A key no catalog knows is refused here, with the records that name it, rather than by the handle's load.
    std::vector<Engine::AssetCatalog::ResourceLocation> locations;
    Engine::AssetCatalog::Catalogs::Locate(load.key, locations);
    if (locations.empty()) {
        OnLoadFinished(load, true);
        return load;
    }
    if (!m_Resources) m_Resources = std::make_shared<Assets::Catalog::CatalogResources>();
    load.handle = m_Resources->GetHandle<Engine::GameObject>(key);
    if (!load.handle) {
        OnLoadFinished(load, true);
        return load;
    }
    std::weak_ptr<bool> alive = m_Alive;
    AssetLoad* target = &load;
    // Compares addresses without reading through target, so a load dropped by DisposeLoads or
    // PrepVehicleForSceneTransfer is recognised as gone before anything in it is touched.
    auto findsLoad = [this, target] {
        for (const auto* list : {&m_ObjectLoads, &m_VehicleLoads})
            for (const auto& entry : *list)
                if (entry.get() == target) return true;
        return false;
    };
    load.handle->Loaded += [this, alive, target, findsLoad](Assets::IAssetHandle<>&) {
        if (auto flag = alive.lock(); flag && *flag && findsLoad()) OnLoadFinished(*target, false);
    };
    // A handle disposed before it finished counts as a failure; otherwise the load would stay
    // unfinished and hold back the ready report. Disposal after finishing changes nothing.
    load.handle->Disposed += [this, alive, target, findsLoad](Assets::IAssetHandle<>&) {
        if (auto flag = alive.lock(); flag && *flag && findsLoad() && !target->finished) OnLoadFinished(*target, true);
    };
    // Called after both handlers are attached, so a handle that completes inside this call is
    // still noticed.
    load.handle->Load();
    return load;
}

void GridLoader::OnLoadFinished(AssetLoad& load, bool failed) {
    // Loaded and Disposed can both arrive for one load; only the first result counts, and
    // callbacks run once.
    if (load.finished) return;
    load.finished = true;
    // A handle that reports Loaded but has no asset is a failure too.
    load.failed = failed || !load.handle || load.handle->Asset() == nullptr;
    if (load.failed) {
        // Each saved piece of an id nothing answers is refused on its own, by its id and where it stood.
        const auto pending = m_PendingObjectRecords.find(load.key);
        if (pending != m_PendingObjectRecords.end()) {
            for (const auto& record : pending->second) {
                const Json::JsonValue* offset =
                    record ? record->Find(GridObjectSaveLoadHandler::GRID_OBJECT_OFFSET_POSITION_KEY) : nullptr;
                const std::optional<Engine::Vector3> at =
                    offset != nullptr ? GridObjectSaveLoadHandler::ReadVector(*offset, "position") : std::nullopt;
                if (at)
                    Detamsel::LogErrorFormat(
                        LOG_TAG, "The track's piece {0} at ({1}, {2}, {3}) is no piece the game has; it is left out.",
                        load.key.substr(0, 128), at->x, at->y, at->z);
                else
                    Detamsel::LogErrorFormat(
                        LOG_TAG, "The track's piece {0} (no position) is no piece the game has; it is left out.",
                        load.key.substr(0, 128));
            }
            // Erasing the refused records lets TryTriggerGridReady tell, by an empty table, that
            // no saved piece is left.
            m_PendingObjectRecords.erase(pending);
        } else {
            // No records wait under this key, as for a car, a tray item or the default start
            // piece.
            Detamsel::LogErrorFormat(LOG_TAG, "The grid item {0} has no asset to load.", load.key.substr(0, 128));
        }
    }
    const Assets::AssetHandlePtr handle = load.failed ? nullptr : load.handle;
    std::vector<HandleCallback> callbacks;
    // The callbacks are moved into a local list before they run, because one may call back into
    // the loader, as the spawning one of LoadVehicle does. The load is not read again after this
    // point.
    callbacks.swap(load.callbacks);
    for (const auto& callback : callbacks)
        if (callback) callback(handle);
    if (!m_Initializing) TryTriggerGridReady();
}

void GridLoader::TryTriggerGridReady() {
    // The fired flag also protects a placed track. PlaceSavedVisuals empties the records, so
    // without this test a tray item loaded later would look like a track that lost all its pieces
    // and would open a new one.
    if (m_GridReadyFired || m_Initializing || !m_ObjectLoadsStarted) return;
    for (const auto* list : {&m_ObjectLoads, &m_VehicleLoads})
        for (const auto& load : *list)
            if (!load->finished) return;
    // A saved track that filed no pieces at all does not come here, since m_HasSavedObjects is
    // then false; it opens as saved.
    if (m_HasSavedObjects && m_PendingObjectRecords.empty()) {
        // Every saved piece was refused: what is left is no track, so the stage opens as a new one.
        Detamsel::LogError(LOG_TAG, "No piece of the saved track can be placed; the stage opens as a new track.");
        LoadDefaultGrid();
        return;
    }
    ReportGridReady();
}

void GridLoader::ReportGridReady() {
    if (m_GridReadyFired) return;
    // Set before the listeners run, so IsGridReady is already true for them and a nested call
    // returns at once.
    m_GridReadyFired = true;
    // Each subscription hears it at most once: the listeners are dropped with the call.
    m_OnGridReady.Invoke();
    m_OnGridReady.Clear();
}

void GridLoader::LoadGridObject(std::string_view id, HandleCallback onLoaded) {
    // Such an early request is dropped: the callback is neither kept nor called.
    if (!m_ObjectLoadsStarted) return;
    std::string key = m_IsRacingMode ? TryGetGridObjectRacingModeID(id) : std::string(id);
    for (auto& existing : m_ObjectLoads) {
        // Either form of the id matches, so an item already loaded under its plain id is reused in
        // racing mode instead of loading its variant as well.
        if (existing->key != id && existing->key != key) continue;
        // For a finished load the callback runs before this method returns; otherwise it waits in
        // the load. An empty callback may be queued, as OnLoadFinished skips it.
        if (!existing->finished)
            existing->callbacks.push_back(std::move(onLoaded));
        else if (onLoaded)
            onLoaded(existing->failed ? nullptr : existing->handle);
        return;
    }
    AssetLoad& load = StartLoad(m_ObjectLoads, key);
    // StartLoad may have finished the load already, for instance for a key no catalog knows.
    // OnLoadFinished ran before this callback could be queued, so it is called here.
    if (!load.finished)
        load.callbacks.push_back(std::move(onLoaded));
    else if (onLoaded)
        onLoaded(load.failed ? nullptr : load.handle);
}

// Works like LoadGridObject on the car list, but the id is used as given, with no racing variant,
// and the call does not depend on m_ObjectLoadsStarted.
void GridLoader::LoadVehicle(std::string_view id, HandleCallback onLoaded, bool /*useLowPoly*/) {
    for (auto& existing : m_VehicleLoads) {
        if (existing->key != id) continue;
        if (!existing->finished)
            existing->callbacks.push_back(std::move(onLoaded));
        else if (onLoaded)
            onLoaded(existing->failed ? nullptr : existing->handle);
        return;
    }
    AssetLoad& load = StartLoad(m_VehicleLoads, id);
    if (!load.finished)
        load.callbacks.push_back(std::move(onLoaded));
    else if (onLoaded)
        onLoaded(load.failed ? nullptr : load.handle);
}

void GridLoader::LoadVehicle(std::string_view id, bool useLowPoly) {
    LoadVehicle(
        id,
        [this](const Assets::AssetHandlePtr& handle) {
            // Capturing this is enough: the callback is stored in a load this loader owns and is
            // dropped with it. A failed load passes null and no car is made.
            if (handle) SpawnVehicleAtStart(handle);
        },
        useLowPoly);
}

void GridLoader::LoadSavedVehicleVisuals() {
    // Cars still loading are passed over and not spawned later by this method, so it belongs after
    // the grid is ready.
    for (const auto& load : m_VehicleLoads)
        if (load->finished && !load->failed) SpawnVehicleAtStart(load->handle);
}

GridObject* GridLoader::SpawnVehicleAtStart(const Assets::AssetHandlePtr& handle,
                                            const std::function<void(GridObject*)>& initialize) {
    const GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    GridObject* start = manager != nullptr ? manager->GetStartPiece() : nullptr;
    auto* asset = handle ? dynamic_cast<Engine::GameObject*>(handle->Asset()) : nullptr;
    // Tested before anything is copied, so a call made while the manager has no start piece
    // returns null and leaves nothing in the scene.
    if (start == nullptr || asset == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(asset, nullptr, false);
    GridObject* car = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (car == nullptr) {
        // An asset without a GridObject is no car; its copy is destroyed so that it does not stay
        // in the scene.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    if (initialize)
        initialize(car);
    else if (IGridStage* stage = RacingServices::Get<IGridStage>())
        stage->InitializeStageGridObject(car, true);
    else
        car->Initialize(nullptr, true);
    car->SetLockTouches(true);
    // The car stands where the start piece stands; the piece's start line,
    // when it has one, then puts it on its lane and launcher.
    car->transform()->setPosition(start->transform()->position());
    car->transform()->setRotation(start->transform()->rotation());
    // A car queued behind another waits for the launcher; the line launches it when its turn comes.
    if (IVehicleStartLine* line = start->GetGridObjectComponent<IVehicleStartLine>())
        if (line->PlaceGridObjectAtStartLine(car)) line->StartGridObjectStartLineSequence(car);
    return car;
}

void GridLoader::PrepVehicleForSceneTransfer(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    for (auto it = m_VehicleLoads.begin(); it != m_VehicleLoads.end(); ++it) {
        // The load is matched by item id, so a car whose id differs from its load's key keeps its
        // handle in the loader.
        if ((*it)->key != gridObject->ItemID()) continue;
        auto* keeper = gridObject->gameObject()->AddComponent<GridLoaderTransferredHandle>();
        keeper->handle = (*it)->handle;
        // Removes the load without disposing its handle, so CleanUp and the destructor no longer
        // reach it. A later LoadVehicle for this id starts a new load.
        m_VehicleLoads.erase(it);
        return;
    }
}

// --- Placing ---------------------------------------------------------------------

void GridLoader::InitializeMechanics() {
    // Tile records alone are enough to count as a saved track. Call this once the grid is ready: a
    // piece whose asset is still loading is skipped, and its records are cleared with the rest.
    if (m_PendingObjectRecords.empty() && m_PendingTileRecords.empty())
        PlaceDefaultVisuals();
    else
        PlaceSavedVisuals();
    // Set before the event, so a listener that asks AllMechanicsInitialized gets true.
    m_AllMechanicsInitialized = true;
    m_OnMechanicsInitialized.Invoke();
}

void GridLoader::PlaceSavedVisuals() {
    const Grid* grid = RacingServices::Get<Grid>();
    IGridStage* stage = RacingServices::Get<IGridStage>();
    // Held until the method returns, so its scope spans all the pieces created below and not each
    // one separately.
    const GridObjectPlacement::DeferredDecorationClamp oneTrim;
    for (const auto& load : m_ObjectLoads) {
        if (!load->finished || load->failed) continue;
        const std::string key = GridLoaderKeyOfPath(load->key);
        auto pending = m_PendingObjectRecords.find(key);
        if (pending == m_PendingObjectRecords.end()) {
            // An item loaded on request (the tray) has no records: skip it, place the rest.
            Detamsel::LogErrorFormat(LOG_TAG, NO_SAVED_DATA_ERROR, key);
            continue;
        }
        const auto* asset = dynamic_cast<const Engine::GameObject*>(load->handle->Asset());
        // All records of an item are created from the one loaded asset, in the order they were
        // filed.
        for (const auto& record : pending->second)
            if (record) GridObjectSaveLoadHandler::CreateGridObject(*record, grid, asset, stage);
        m_PendingObjectRecords.erase(pending);
    }
    if (grid != nullptr) {
        for (const auto& ref : grid->Tiles()) {
            Tile* tile = ref.get();
            if (tile == nullptr) continue;
            // The key is the tile's index in the grid as it stands, which is why LoadTileData
            // renumbers the records of a cropped map.
            auto pending = m_PendingTileRecords.find(tile->TileIndex());
            if (pending == m_PendingTileRecords.end()) continue;
            for (const auto& record : pending->second) {
                if (const Json::JsonValue* terrain = record->Find(GridSaveLoadHandler::TILE_TERRAIN_KEY)) {
                    const std::string* name = terrain->TryString();
                    const std::optional<eTerrainType> type =
                        name != nullptr && name->size() < 32 ? Engine::EnumTryParse<eTerrainType>(*name) : std::nullopt;
                    if (type && Engine::EnumIsDefined(*type))
                        tile->SetTerrainType(*type);
                    else
                        Detamsel::LogErrorFormat(LOG_TAG, "Tile {0} names no terrain; it keeps its own.",
                                                 tile->TileIndex());
                }
                // A lock value that is not a boolean is passed over and the tile keeps its present
                // lock.
                if (const Json::JsonValue* locked = record->Find(GridSaveLoadHandler::TILE_IS_LOCKED_KEY)) {
                    if (const bool* flag = locked->TryBool()) tile->SetIsLocked(*flag);
                }
            }
        }
    }
    // Drops what found no loaded asset or no tile, so that a second InitializeMechanics cannot
    // place it.
    m_PendingObjectRecords.clear();
    m_PendingTileRecords.clear();
}

void GridLoader::PlaceDefaultVisuals() {
    for (const auto& load : m_ObjectLoads) {
        if (!load->finished || load->failed) continue;
        const auto* asset = dynamic_cast<const Engine::GameObject*>(load->handle->Asset());
        const GridObject* template_ = asset != nullptr ? asset->GetComponent<GridObject>() : nullptr;
        // The start piece is recognised by the item id on its prefab, not by the load's key. Other
        // items loaded by now, such as a tray item, are passed over, and the search ends at the
        // first match.
        if (template_ != nullptr && template_->ItemID() == RACE_START_ITEM_ID) {
            PlaceRaceStart(asset);
            return;
        }
    }
}

void GridLoader::PlaceRaceStart(const Engine::GameObject* asset) {
    const Grid* grid = RacingServices::Get<Grid>();
    if (asset == nullptr || grid == nullptr || grid->Tiles().empty()) return;
    Engine::GameObject* copy = Engine::Instantiate(asset, nullptr, false);
    GridObject* start = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (start == nullptr) return;
    IGridStage* stage = RacingServices::Get<IGridStage>();
    if (stage != nullptr)
        stage->InitializeStageGridObject(start, true);
    else
        start->Initialize(nullptr, true);
    const NewGridSetupDataAsset* setups = stage != nullptr ? stage->GridSetups() : nullptr;
    // No entry for the device or an empty list: the start piece stays where it was made.
    if (const NewGridSetupDataAsset::GridSetup* setup = setups != nullptr ? setups->GetRandomGridSetup() : nullptr) {
        const NewGridSetupDataAsset::StartPiecePlacement& placement = setup->m_StartPiecePlacement;
        start->transform()->setPosition(GetPositionOnGrid(grid, placement.m_WidthRatio, placement.m_DepthRatio));
        start->Rotate(placement.m_Rotation, true);
    }
    // Runs last so that it handles the piece at its final position and rotation; it also runs when
    // no setup moved the piece.
    GridObjectPlacement::HandleGridObjectPlacement(start);
}

// The ratios run along the grid's width and depth, with one tile size added. With tile size 5,
// width 20, ratio 0.5 and origin x 0, x is 5 + 5 * 20 * 0.5 = 55; with origin x -100 the sum is
// -45 and the result 45. The tile's x size is used for depth too.
Engine::Vector3 GridLoader::GetPositionOnGrid(const Grid* grid, float widthRatio, float depthRatio) {
    if (grid == nullptr) return Engine::Vector3::zero;
    const float s = grid->ReferenceTileSize().x;
    const Engine::Vector3 origin = grid->TilePosition();
    return {std::fabs(s + s * static_cast<float>(grid->Attributes().m_GridWidth) * widthRatio + origin.x),
            std::fabs(origin.y),
            std::fabs(s + s * static_cast<float>(grid->Attributes().m_GridDepth) * depthRatio + origin.z)};
}

// --- Inspection ------------------------------------------------------------------

std::vector<std::string> GridLoader::ObjectAssetKeys() const {
    std::vector<std::string> keys;
    // Failed loads are listed as well, since they stay in m_ObjectLoads.
    for (const auto& load : m_ObjectLoads) keys.push_back(load->key);
    return keys;
}

// Counts records, not ids: three records of one item and one of another give 4. The number falls
// as loads fail and is 0 after the track is placed.
std::size_t GridLoader::PendingObjectRecordCount() const {
    std::size_t count = 0;
    for (const auto& [id, records] : m_PendingObjectRecords) count += records.size();
    return count;
}

// Tiles cut off by cropping or beyond the grid were never filed, so they are not in this count.
std::size_t GridLoader::PendingTileRecordCount() const {
    std::size_t count = 0;
    for (const auto& [index, records] : m_PendingTileRecords) count += records.size();
    return count;
}

}  // namespace Tamsel::Racing::Grids
