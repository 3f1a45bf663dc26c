// A puzzle map on the default 20 x 15 grid with the services the solver and
// the solution manager use: the grid, the grid-object register, the grid data
// (bounds, tile size) and the race configuration. Pieces are placed in code
// by tile and heading (a piece of the tray is flagged missing), or a
// built-in puzzle map is read and placed by the track loader. The shared
// stopwatch reads the search steps, so limits never depend on machine speed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/grid/GridObjectHelper.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/puzzles/PuzzlePathfinder.h"
#include "tests/game/racing/tracks/RaceValidationTestScene.h"

namespace PuzzleTesting {

using namespace RoadTesting;
using Tamsel::Racing::Grids::Component::PuzzleDataComponent;

/// Milliseconds the stopwatch counts for each search step.
inline constexpr double kMillisecondsPerStep = 0.01;

class PuzzleSceneTest : public RaceConfigurationTest {
protected:
    static constexpr int kWidth = 20, kDepth = 15;

    void SetUp() override {
        RaceConfigurationTest::SetUp();
        SimulationTimeDisplay::SetClock([] { return double(PuzzlePathfinder::s_SearchSteps) * kMillisecondsPerStep; });
        PuzzlePathfinder::s_SearchSteps = 0;
    }
    void TearDown() override {
        SimulationTimeDisplay::SetClock(nullptr);
        SimulationTimeDisplay::StartRecording();
        SimulationTimeDisplay::StopRecording(false);
        PuzzlePathfinder::s_ReachedSegmentTimeLimit = false;
        PuzzlePathfinder::s_SearchSteps = 0;
        RacingServices::Set<RaceConfigurationManager>(nullptr);
        RaceConfigurationTest::TearDown();
    }

    /// The grid, the register, the grid data with the bounds and the race as the scene's services.
    void MakePuzzleScene(int left = 0, int right = kWidth - 1) {
        MakeScene(kWidth, kDepth);
        UseGridData(left, right);
        RacingServices::Set<RaceConfigurationManager>(std::shared_ptr<RaceConfigurationManager>(&race, [](auto*) {}));
    }

    void UseGridData(int left, int right) {
        if (!data) {
            data = std::make_shared<GridDataManager>();
            data->SetGridSizeAsset(Engine::Content::LoadAsset<StageGridSizeDataAsset>("DataAssets/StageGridSize"));
            RacingServices::Set(data);
        }
        data->LeftOverrideBoundsColumn = left;
        data->RightOverrideBoundsColumn = right;
        data->OverrideWidth = left < 0 ? -1 : right - left + 1;
    }

    /// A copy of a piece's template (one road or two), initialised, not on the grid.
    GridObject* MakeObject(const std::string& item, float yaw = 0.0f) {
        return MakeGridObject(TrackPieceTemplates::LoadItem(item), yaw);
    }
    /// A piece placed on the tile (column, row) and registered.
    GridObject* PlaceObject(const std::string& item, int column, int row, float yaw = 0.0f) {
        GridObject* gridObject = MakeObject(item, yaw);
        if (gridObject == nullptr) return nullptr;
        gridObject->AttachToTile(handler->GetTileFromWorldPosition(TileAtCell(column, row)), false);
        gridObjects->RegisterGridObject(gridObject);
        return gridObject;
    }
    /// The first road of a piece.
    static TrackPieceComponent* FirstTrack(GridObject* gridObject) {
        const auto& pieces = gridObject->GetTrackPieceComponents(true, false);
        return pieces.empty() ? nullptr : dynamic_cast<TrackPieceComponent*>(pieces.front());
    }

    /// A piece placed and flagged as the map gives it (locked) or as a piece of the tray (missing).
    GridObject* PlacePuzzlePiece(const std::string& item, int column, int row, float yaw, bool missing) {
        GridObject* gridObject = PlaceObject(item, column, row, yaw);
        if (gridObject == nullptr) return nullptr;
        auto* puzzle = GridObjectHelper::InstantiateNewComponent<PuzzleDataComponent>(gridObject, "PuzzleData");
        puzzle->IsLocked = !missing;
        puzzle->IsPlayerMissingTrack = missing;
        return gridObject;
    }

    struct PuzzleSpot {
        const char* item;
        int column, row;
        float yaw;
        bool missing;
    };
    std::vector<GridObject*> PlacePuzzle(std::initializer_list<PuzzleSpot> spots) {
        std::vector<GridObject*> pieces;
        for (const PuzzleSpot& spot : spots) {
            pieces.push_back(PlacePuzzlePiece(spot.item, spot.column, spot.row, spot.yaw, spot.missing));
            EXPECT_NE(pieces.back(), nullptr) << spot.item << " at " << spot.column << ", " << spot.row;
        }
        race.ValidateRaceConfiguration();
        return pieces;
    }
};

}  // namespace PuzzleTesting
