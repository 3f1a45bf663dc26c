// Road pieces on a grid with the scene's grid-object register (so the start
// piece is found) and the race service: pieces are placed in code by tile and
// heading, or a test track under resources/Maps/RaceValidation/ is read and
// placed by the track loader as a scene loads a saved track.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "framework/core/json/JsonValue.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageData.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/SimulationProperties.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace RoadTesting {

class RaceConfigurationTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        Engine::TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
        Engine::TypeRegistry::Register<StageGridSizeDataAsset, Engine::DataAsset>(
            "Tamsel.Racing.StageGridSizeDataAsset");
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        race.Initialize();
        race.OnRaceConfigurationUpdated().Add({this, [this] { ++updates; }});
    }
    void TearDown() override {
        race.CleanUp();
        if (loader) loader->CleanUp();
        // What the loader placed is cleaned up like what the test placed.
        if (gridObjects != nullptr)
            for (const auto* list : {&gridObjects->SnappingGridObjects(), &gridObjects->FreeformGridObjects()})
                for (const auto& gridObject : *list)
                    if (gridObject && !IsMade(gridObject.get())) made.push_back(gridObject);
        RacingServices::Set<GridObjectManager>(nullptr);
        RacingServices::Set<GridLoader>(nullptr);
        RacingServices::Set<GridDataManager>(nullptr);
        RoadPieceTest::TearDown();
    }

    void MakeScene(int width, int depth) {
        MakeGrid(width, depth);
        gridObjects = MakeObjectManager();
    }

    /// Leaves this scene for a new one: a fresh engine, nothing of the last grid left.
    void NextScene() {
        TearDown();
        made.clear();
        loader.reset();
        data.reset();
        gridObjects = nullptr;
        updates = 0;
        SetUp();
    }

    /// A road piece placed on the grid and registered as the scene registers what it loads.
    TrackPieceComponent* Place(const std::string& item, int column, int row, float yaw = 0.0f) {
        TrackPieceComponent* piece = RoadPieceTest::Place(item, column, row, yaw);
        if (piece != nullptr) gridObjects->RegisterGridObject(piece->OwnerGridObject());
        return piece;
    }

    /// Pieces placed in race order, each on its tile and heading.
    struct Spot {
        const char* item;
        int column, row;
        float yaw;
    };
    std::vector<TrackPieceComponent*> PlaceAll(std::initializer_list<Spot> spots) {
        std::vector<TrackPieceComponent*> pieces;
        for (const Spot& spot : spots) {
            pieces.push_back(Place(spot.item, spot.column, spot.row, spot.yaw));
            EXPECT_NE(pieces.back(), nullptr) << spot.item << " at " << spot.column << ", " << spot.row;
        }
        return pieces;
    }

    /// Reads the test track `name` and places it through the track loader, as a scene places a
    /// saved track once its grid is ready; false when the file does not read or never loads.
    bool LoadTrack(const std::string& name) {
        const std::string path = "Maps/RaceValidation/" + name;
        const std::optional<std::string> text = Engine::Resources::LoadText(path);
        if (!text) return false;
        Tamsel::Json::JsonObjectPtr table = GridSaveLoadHandler::DecodeTrackText(*text, path);
        if (!table) return false;
        PrepareLanes(*table);
        data = std::make_shared<GridDataManager>();
        data->SetGridSizeAsset(Engine::Content::LoadAsset<StageGridSizeDataAsset>("DataAssets/StageGridSize"));
        data->GridSaveData = table;
        data->ReadBounds(*table);
        RacingServices::Set(data);
        loader = std::make_shared<GridLoader>();
        RacingServices::Set(loader);
        loader->Initialize();
        for (int i = 0; i < 20 && !loader->IsGridReady(); ++i) Frame();
        if (!loader->IsGridReady()) return false;
        loader->InitializeMechanics();
        return true;
    }

    /// The placed grid objects of an item id, in the order the loader placed them.
    std::vector<GridObject*> Loaded(const std::string& item) const {
        std::vector<GridObject*> found;
        for (const auto* list : {&gridObjects->SnappingGridObjects(), &gridObjects->FreeformGridObjects()})
            for (const auto& gridObject : *list)
                if (gridObject && gridObject->ItemID() == item) found.push_back(gridObject.get());
        return found;
    }

    /// The road piece of the grid object on the tile (column, row), or null.
    TrackPieceComponent* PieceAt(int column, int row) const {
        const Tile* tile = handler->GetTileFromWorldPosition(TileAtCell(column, row));
        GridObject* owner = tile != nullptr ? tile->SnappingGridObject() : nullptr;
        return owner != nullptr ? owner->GetGridObjectComponent<TrackPieceComponent>() : nullptr;
    }

    /// The pieces of the chosen race path, in race order.
    std::vector<TrackPieceComponent*> RaceOrder() const {
        std::vector<TrackPieceComponent*> order;
        if (const RacePath* path = race.ValidRacePath())
            for (const auto& piece : path->TracksInPath()) order.push_back(piece.get());
        return order;
    }

    RaceConfigurationManager race;
    GridObjectManager* gridObjects = nullptr;
    std::shared_ptr<GridDataManager> data;
    std::shared_ptr<GridLoader> loader;
    int updates = 0;

private:
    bool IsMade(const GridObject* gridObject) const {
        for (const auto& entry : made)
            if (entry.get() == gridObject) return true;
        return false;
    }

    /// The catalog hands the loader the cached templates; a road piece's lanes are generated on
    /// its cached template when it is first loaded as a road piece.
    static void PrepareLanes(const Tamsel::Json::JsonObject& table) {
        std::set<std::string> items;
        for (std::string_view member :
             {GridSaveLoadHandler::SNAPPING_GRID_OBJECTS_KEY, GridSaveLoadHandler::FREEFORM_GRID_OBJECTS_KEY}) {
            const Tamsel::Json::JsonValue* records = table.Find(member);
            const Tamsel::Json::JsonObject* object = records != nullptr ? records->TryObject() : nullptr;
            if (object == nullptr) continue;
            for (const auto& [key, record] : *object)
                if (const Tamsel::Json::JsonObject* fields = record.TryObject())
                    if (auto id = Grids::GridObjectSaveLoadHandler::GetGridObjectID(fields)) items.insert(*id);
        }
        for (const std::string& item : items)
            if (TrackPieceTemplates::PathOfItem(item)) TrackPieceTemplates::LoadItem(item);
    }
};

}  // namespace RoadTesting
