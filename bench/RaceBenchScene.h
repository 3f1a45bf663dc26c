// A race benchmark's scene: the engine, a grid of 10-unit tiles, the
// grid-object register, the race configuration and a placer of road pieces
// by tile and heading (a corner curve finds the heading that joins both of
// its neighbours).
#pragma once

#include <utility>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Bench {

using namespace Tamsel::Racing;

/// The engine, the grid, the grid-object register and a placer of road pieces by tile and heading.
struct RaceBenchScene {
    explicit RaceBenchScene(int width = 20, int depth = 20) {
        Bench::StartApplication(RegisterGameStageTypes);
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        handler = Bench::MakeBenchGrid(width, depth);
        gridObjects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(gridObjects);
        gridObjects->Initialize();
        race.Initialize();
    }
    ~RaceBenchScene() {
        race.CleanUp();
        for (const auto& gridObject : placed)
            if (gridObject) gridObject->CleanUp();
        Engine::Application::Reset();
    }

    TrackPieceComponent* Place(const char* item, int column, int row, float yaw) {
        auto* gridObject = Engine::Instantiate(TrackPieceTemplates::LoadItem(item))->GetComponent<GridObject>();
        gridObject->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        gridObject->Initialize(nullptr, true);
        placed.emplace_back(gridObject);
        gridObject->AttachToTile(handler->GetTileFromWorldPosition({10.0f * float(column), 0.0f, 10.0f * float(row)}),
                                 false);
        return gridObject->GetGridObjectComponent<TrackPieceComponent>();
    }

    /// A corner curve in the heading that joins both of its neighbours.
    void PlaceCorner(int column, int row) {
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            TrackPieceComponent* corner = Place("1x1_Curve", column, row, yaw);
            if (corner->GetTrackPieceConnection(true) != nullptr && corner->GetTrackPieceConnection(false) != nullptr)
                return;
            GridObject* owner = corner->OwnerGridObject();
            owner->DetachFromGrid();
            owner->CleanUp();
        }
    }

    /// A lap round the border of a width x depth rectangle: the start piece, straights, four corners.
    void PlaceBorderLap(int width, int depth) {
        Place("RaceStartX1_5", 0, 1, 0.0f);
        for (int row = 2; row < depth - 1; ++row) Place("1x1_Straight", 0, row, 0.0f);
        for (int row = 1; row < depth - 1; ++row) Place("1x1_Straight", width - 1, row, 0.0f);
        for (int column = 1; column < width - 1; ++column) {
            Place("1x1_Straight", column, 0, 90.0f);
            Place("1x1_Straight", column, depth - 1, 90.0f);
        }
        for (const auto& [column, row] : {std::pair{0, 0}, {width - 1, 0}, {width - 1, depth - 1}, {0, depth - 1}})
            PlaceCorner(column, row);
    }

    GridHandler* handler = nullptr;
    GridObjectManager* gridObjects = nullptr;
    std::vector<Engine::Ref<GridObject>> placed;
    RaceConfigurationManager race;
};

}  // namespace Bench
