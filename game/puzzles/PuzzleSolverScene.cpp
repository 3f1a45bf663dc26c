/*
 * Builds and tears down the set of racing services in which a puzzle map can be solved. A map's
 * table goes into Open, which publishes the services one after another, then steps frames until
 * the loader reports the grid ready, and finally validates the race and initialises the solver.
 * Solve therefore depends on Open having returned true. Open begins with Close, so an earlier map,
 * or one whose load failed, is torn down before the next one is built.
 */
#include "game/puzzles/PuzzleSolverScene.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

/// The road pieces a table places get their lanes on their cached templates before the loader copies them.
void PrepareLanes(const Json::JsonObject& table) {
    // The set holds each item id once, so a piece that the table places ten times has its template
    // loaded a single time.
    std::set<std::string> items;
    for (std::string_view member :
         {GridSaveLoadHandler::SNAPPING_GRID_OBJECTS_KEY, GridSaveLoadHandler::FREEFORM_GRID_OBJECTS_KEY}) {
        // A table may lack either list or hold something other than an object there; both cases
        // are skipped, as are records that give no id.
        const Json::JsonValue* records = table.Find(member);
        const Json::JsonObject* object = records != nullptr ? records->TryObject() : nullptr;
        if (object == nullptr) continue;
        for (const auto& [key, record] : *object)
            if (const Json::JsonObject* fields = record.TryObject())
                if (auto id = Grids::GridObjectSaveLoadHandler::GetGridObjectID(fields)) items.insert(*id);
    }
    for (const std::string& item : items)
        if (TrackPieceTemplates::PathOfItem(item)) TrackPieceTemplates::LoadItem(item);
}

}  // namespace

std::vector<std::string> PuzzleSolverScene::BuiltInPuzzleNames() {
    // The shipped catalog's maps; without a catalog, every map of the folder.
    if (const auto catalog = Engine::Content::LoadAsset<PuzzleChallengeMapCollectionData>(
            PuzzleChallengeMapCollectionData::RESOURCE_PATH);
        catalog != nullptr && !catalog->FileNames().empty())
        return catalog->FileNames();
    std::vector<std::string> names;
    // The name is what follows the last slash: "ChallengeMode/Jsons/Puzzles/Map1" gives "Map1". A
    // path without a slash is kept whole, because npos + 1 wraps round to 0.
    for (const std::string& path : Engine::Resources::LoadAllPaths(PUZZLES_FOLDER))
        names.push_back(path.substr(path.find_last_of('/') + 1));
    std::sort(names.begin(), names.end());
    return names;
}

Json::JsonObjectPtr PuzzleSolverScene::LoadBuiltInPuzzle(std::string_view name) {
    const std::string path = std::string(PUZZLES_FOLDER).append("/").append(name);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        TRDetamsel::LogError(LOG_TAG, "No built-in puzzle map " + path + ".");
        return nullptr;
    }
    return GridSaveLoadHandler::DecodeTrackText(*text, path);
}

bool PuzzleSolverScene::Open(const Json::JsonObjectPtr& table, bool cropped) {
    // This runs before the null check, so a null table still closes the map that was open.
    Close();
    if (!table) return false;
    PrepareLanes(*table);
    m_Data = std::make_shared<Grids::GridDataManager>();
    m_Data->SetGridSizeAsset(
        Engine::Content::LoadAsset<StageGridSizeDataAsset>(std::string(Grids::GridDataManager::STAGE_GRID_SIZE_PATH)));
    m_Data->GridSaveData = table;
    // The bounds and the crop flag must be set before the grid is sized below, since IsCropping
    // and OverrideWidth are read there.
    m_Data->ReadBounds(*table);
    m_Data->LoadCustomGridSize = cropped;
    RacingServices::Set(m_Data);

    auto* root = Engine::GameObject::Create("PuzzleSolverGrid");
    m_Grid = root->AddComponent<Grid>();
    const float multiplier = m_Data->TileSizeMultiplier();
    m_Grid->Attributes().m_GridWidth = m_Data->IsCropping() ? m_Data->OverrideWidth : m_Data->DefaultWidthInTiles();
    // The depth is divided by the tile size and rounded up, so a part row still gets a tile: a
    // default depth of 15 with a multiplier of 2 gives 7.5, hence 8 rows.
    m_Grid->Attributes().m_GridDepth = int(std::ceil(float(m_Data->DefaultGridSize().m_GridDepth) / multiplier));
    m_Grid->Attributes().m_GridHeight = 1;
    auto* reference = Engine::GameObject::Create("ReferenceTile", root->transform());
    m_Grid->GetTileAttributes().m_ReferenceTile = reference->AddComponent<Tile>();
    m_Handler = Engine::GameObject::Create("PuzzleSolverGridHandler")->AddComponent<GridHandler>();
    m_Handler->SetGrid(m_Grid);
    RacingServices::Set(m_Grid);
    RacingServices::Set(m_Handler);
    m_Grid->InitializeTileSize(multiplier);
    m_Handler->Initialize();

    m_GridObjects = Engine::GameObject::Create("PuzzleSolverGridObjects")->AddComponent<GridObjectManager>();
    RacingServices::Set(m_GridObjects);
    m_GridObjects->Initialize();
    m_Race = std::make_shared<RaceConfigurationManager>();
    RacingServices::Set(m_Race);
    m_Race->Initialize();

    m_Loader = std::make_shared<Grids::GridLoader>();
    RacingServices::Set(m_Loader);
    m_Loader->Initialize();
    // Readiness is tested before each step, so a loader that is ready at once costs no frame. The
    // test after the loop lets a map that becomes ready on the last permitted frame count as
    // loaded.
    for (int i = 0; i < MAX_LOAD_FRAMES && !m_Loader->IsGridReady(); ++i)
        if (m_Frame) m_Frame();
    if (!m_Loader->IsGridReady()) {
        TRDetamsel::LogError(LOG_TAG, "The puzzle map did not load.");
        return false;
    }
    m_Loader->InitializeMechanics();
    m_Race->ValidateRaceConfiguration();
    m_Solver.Initialize();
    return true;
}

void PuzzleSolverScene::Close() {
    m_Solver.CleanUp();
    if (m_Race) m_Race->CleanUp();
    if (m_Loader) m_Loader->CleanUp();
    if (m_GridObjects != nullptr) {
        // The register's lists are copied first, so that cleaning up and destroying the pieces
        // cannot disturb the loop over them. The check in the loop skips a reference that has
        // become empty in the meantime.
        std::vector<Engine::Ref<GridObject>> placed;
        for (const auto* list : {&m_GridObjects->SnappingGridObjects(), &m_GridObjects->FreeformGridObjects()})
            placed.insert(placed.end(), list->begin(), list->end());
        for (const auto& gridObject : placed)
            if (gridObject) {
                gridObject->CleanUp();
                Engine::Object::DestroyImmediate(gridObject->gameObject());
            }
        Engine::Object::DestroyImmediate(m_GridObjects->gameObject());
    }
    if (m_Handler != nullptr) Engine::Object::DestroyImmediate(m_Handler->gameObject());
    if (m_Grid != nullptr) Engine::Object::DestroyImmediate(m_Grid->gameObject());
    // Services are withdrawn only when this scene has set some. The destructor and Open both call
    // Close, and on a scene that was never opened an unconditional reset would remove services
    // that belong to someone else.
    if (m_Data || m_Grid != nullptr) {
        RacingServices::Set<Grids::GridLoader>(nullptr);
        RacingServices::Set<RaceConfigurationManager>(nullptr);
        RacingServices::Set<GridObjectManager>(nullptr);
        RacingServices::Set<GridHandler>(nullptr);
        RacingServices::Set<Grid>(nullptr);
        RacingServices::Set<Grids::GridDataManager>(nullptr);
    }
    m_Grid = nullptr;
    m_Handler = nullptr;
    m_GridObjects = nullptr;
    m_Data.reset();
    m_Loader.reset();
    m_Race.reset();
}

}  // namespace Tamsel::Racing
