// Road pieces on a grid built in code: the grid of the grid tests, the
// track and road types registered, and pieces copied from their templates
// (lanes generated on the template) and placed by tile and heading.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/tracks/track/TrackController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/grid/GridObject.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/grid/GridTestScene.h"

namespace RoadTesting {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackController;
using Tamsel::Gameplay::Tracks::Track::TrackPath;

/// Componentwise nearness of two points or directions.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A scene wrapper, installed as the race's service, that pieces ask for their scene's context.
inline std::shared_ptr<GameSceneContextWrapperService> InstallSceneWrapper() {
    auto wrapper = std::make_shared<GameSceneContextWrapperService>();
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    return wrapper;
}

/// A car as the car register assembles it before initialising it: an active
/// grid object anchored on its root, the car with a fresh definition on the
/// given stat constants and a human player, and its track follower.
struct AssembledTestCar {
    GridObject* gridObject = nullptr;
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
};

inline AssembledTestCar AssembleTestCar(const std::shared_ptr<VehicleStatConstants>& constants,
                                        GameEnums::ePlayerID player = GameEnums::ePlayerID::PLAYER_ONE) {
    auto* root = Engine::GameObject::Create("Car");
    root->SetActive(false);
    AssembledTestCar made;
    made.gridObject = root->AddComponent<GridObject>();
    made.gridObject->SetItemIDValue("Car");
    made.gridObject->SetGridAnchor(root->transform());
    root->SetActive(true);
    made.car = root->AddComponent<VehicleComponent>();
    made.car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
    made.car->GetVehicleDefinition()->m_VehicleStats.m_VehicleStatsConstants = constants;
    made.car->SetPlayer(player, true);
    made.follower = root->AddComponent<TRVehicleBase>();
    made.follower->SetVehicleComponent(made.car);
    return made;
}

/// A scene context of type T on an object of its own, made the wrapper's.
template <typename T>
T* MakeSceneContext(GameSceneContextWrapperService& wrapper, const char* name = "Context") {
    auto* context = Engine::GameObject::Create(name)->AddComponent<T>();
    wrapper.SetGameSceneContext(context);
    return context;
}

class RoadPieceTest : public GridTesting::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterGameTrackTypes();
        Engine::TypeRegistry::Register<GridObject, Engine::Behaviour>("Tamsel.Racing.GridObject");
    }

    void TearDown() override {
        for (const auto& gridObject : made)
            if (gridObject) gridObject->CleanUp();
        GridTest::TearDown();
    }

    /// A race service whose valid path runs through the pieces, in order, as the scene's.
    static RaceConfigurationManager* SetValidRacePath(const std::vector<TrackPieceComponent*>& racePieces) {
        auto configuration = std::make_shared<RaceConfigurationManager>();
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : racePieces) path->TracksInPath().emplace_back(piece);
        configuration->SetValidRacePath(path);
        RacingServices::Set<RaceConfigurationManager>(configuration);
        return configuration.get();
    }

    /// The world centre of tile (column, row); tile (0, 0) is at the origin.
    static Vector3 TileAtCell(int column, int row) { return {10.0f * float(column), 0.0f, 10.0f * float(row)}; }

    /// A copy of a road piece's template, initialised, not on the grid.
    TrackPieceComponent* MakeRoadPiece(const std::string& item, float yaw = 0.0f) {
        return MakeRoadPiece(TrackPieceTemplates::LoadItem(item), yaw);
    }

    /// A copy of a road piece's template loaded beforehand, initialised, not on the grid: its
    /// (first) road.
    TrackPieceComponent* MakeRoadPiece(Engine::GameObject* road, float yaw = 0.0f) {
        GridObject* gridObject = MakeGridObject(road, yaw);
        if (gridObject == nullptr) return nullptr;
        const auto& roads = gridObject->GetTrackPieceComponents(true, false);
        return roads.empty() ? nullptr : dynamic_cast<TrackPieceComponent*>(roads.front());
    }

    /// The grid object of such a copy (a piece of two roads holds them on children).
    GridObject* MakeGridObject(Engine::GameObject* road, float yaw = 0.0f) {
        if (road == nullptr) return nullptr;
        Engine::GameObject* copy = Engine::Instantiate(road);
        copy->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        auto* gridObject = copy->GetComponent<GridObject>();
        gridObject->Initialize(nullptr, false);
        made.emplace_back(gridObject);
        return gridObject;
    }

    /// A piece made above, cleaned up and gone at once.
    static void DestroyRoadPiece(TrackPieceComponent* piece) {
        if (piece == nullptr) return;
        GridObject* gridObject = piece->OwnerGridObject();
        if (gridObject != nullptr) gridObject->CleanUp();
        Engine::Object::DestroyImmediate(gridObject != nullptr ? gridObject->gameObject() : piece->gameObject());
    }

    /// A road piece placed with the centre cell of its footprint on the tile (column, row).
    TrackPieceComponent* Place(const std::string& item, int column, int row, float yaw = 0.0f) {
        TrackPieceComponent* piece = MakeRoadPiece(item, yaw);
        if (piece == nullptr) return nullptr;
        piece->OwnerGridObject()->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(column, row)), false);
        return piece;
    }

    static void Remove(TrackPieceComponent* piece) { piece->OwnerGridObject()->DetachFromGrid(); }

    static TrackPath* LaneA(const TrackPieceComponent* piece) { return piece->PathGenerator()->LeftPath(); }
    static TrackPath* LaneB(const TrackPieceComponent* piece) { return piece->PathGenerator()->RightPath(); }
    static TrackPath* LaneC(const TrackPieceComponent* piece) { return piece->PathGenerator()->CenterPath(); }

    static bool Links(const TrackPath* from, const TrackPath* to) {
        return std::count(from->ConnectingPaths.begin(), from->ConnectingPaths.end(), to->ID) == 1;
    }
    static bool Linked(const TrackPath* a, const TrackPath* b) { return Links(a, b) && Links(b, a); }

    std::vector<Engine::Ref<GridObject>> made;  // cleaned up before the scene goes
};

}  // namespace RoadTesting
