// Road pieces on a grid with what the finish line works with: the grid-object
// register, the finish-line service with its shipped settings, a race whose
// outcome the test writes (valid or not, looping or not, its path), the
// scene's context (a race or the builder) and the scene's cars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/finish/RaceFinishLineComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace FinishLineTesting {

using namespace RoadTesting;

/// A race whose outcome the test writes; validating keeps it and counts.
class ScriptedRace : public RaceConfigurationManager {
public:
    void ValidateRaceConfiguration() override { ++validations; }
    void Script(bool valid, bool looping, const std::vector<TrackPieceComponent*>& pieces, int laps = 3) {
        m_IsRaceValid = valid;
        m_IsTrackLooping = looping;
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : pieces) path->TracksInPath().emplace_back(piece);
        SetValidRacePath(path);
        SetRaceMaxLapsOverride(laps);
        SetNumLaps();
    }
    int validations = 0;
};

class FinishLineTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(4, 5);
        gridObjects = MakeObjectManager();
        race = std::make_shared<ScriptedRace>();
        RacingServices::Set<RaceConfigurationManager>(race);
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(vehicles);
        wrapper = Engine::GameObject::Create("Context")->AddComponent<GameSceneContextWrapperService>();
        RacingServices::Set(wrapper);
        finishLines.Initialize();
    }

    void TearDown() override {
        finishLines.CleanUp();
        vehicles->CleanUp();
        RacingServices::Set<GridObjectManager>(nullptr);
        RacingServices::Set<RaceConfigurationManager>(nullptr);
        RacingServices::Set<VehicleManager>(nullptr);
        RacingServices::Set<GameSceneContextWrapperService>(nullptr);
        Tamsel::Racing::Utilities::GameEventDispatcher::ClearAllHandlers();
        RoadPieceTest::TearDown();
    }

    /// A straight road of 1x1 straights up column 1, from row 0 to row `length - 1`, registered.
    std::vector<TrackPieceComponent*> Road(int length, int column = 1) {
        std::vector<TrackPieceComponent*> road;
        for (int row = 0; row < length; ++row) {
            road.push_back(Place("1x1_Straight", column, row));
            gridObjects->RegisterGridObject(road.back()->OwnerGridObject());
        }
        return road;
    }

    RaceFinishLineComponent* FinishLine() const {
        GridObject* object = finishLines.FinishLineObject();
        return object != nullptr ? object->GetGridObjectComponent<RaceFinishLineComponent>() : nullptr;
    }

    /// The scene runs a race (or the builder) from now on.
    RacingModeContext* StartRace() {
        auto* racing = Engine::GameObject::Create("Race")->AddComponent<RacingModeContext>();
        wrapper->SetGameSceneContext(racing);
        CarDistanceProgressBars::PieceMeasure road;  // a 60 m open road
        road.Length = 60.0f;
        racing->ProgressBars()->BuildPieceRatios({road}, 0.0f, false);
        gridObjects->OnRaceModeInitialized();
        return racing;
    }

    /// A car of the scene, registered with the vehicle manager, at lap `lapsCompleted` of 3.
    VehicleComponent* MakeCar(bool human, int lapsCompleted,
                              GameEnums::ePlayerID player = GameEnums::ePlayerID::PLAYER_ONE) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetPlayer(player, human);
        car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        car->GetVehicleLapDetector().m_RaceProgress->LapsCompleted = lapsCompleted;
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, human);
        return car;
    }

    /// The car's last step: from `from` to `to`, heading along the step.
    static void Step(VehicleComponent* car, Vector3 from, Vector3 to) {
        car->SetPreviousGridAnchorPosition(from);
        car->transform()->setPosition(to);
        car->transform()->setForward(to - from);
    }

    void Frame() { gridObjects->UpdateAllRegisteredGridObjects(0.02f); }

    GridObjectManager* gridObjects = nullptr;
    std::shared_ptr<ScriptedRace> race;
    std::shared_ptr<VehicleManager> vehicles;
    GameSceneContextWrapperService* wrapper = nullptr;
    FinishLineManager finishLines;
};

}  // namespace FinishLineTesting
