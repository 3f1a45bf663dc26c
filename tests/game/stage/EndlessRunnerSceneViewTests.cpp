// The endless run's scene as the flow opens it from the main menu: the car
// car selection hands over (no truck) or player one's car and the chasing
// truck loaded by the view, each owning its asset, the mode started in
// INITIALIZE; cars left from an earlier scene cleaned first; and a car that
// cannot be had sending the run home with a logged error instead of
// leaving it behind its loading screen.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/stage/EndlessRunnerSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/RaceSceneFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using ePlayerID = GameEnums::ePlayerID;

class EndlessRunnerSceneViewTest : public RaceSceneTesting::RaceSceneFixture {
protected:
    void TearDown() override {
        if (!FlowManager::IsInstanceNull() && FlowManager::Instance()->CurrentView() != nullptr) {
            FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU");
            Frames(10);
        }
        GameStatus::Instance()->ClearPlayerDatas(ePlayerID::NONE);
        RaceSceneFixture::TearDown();
    }

    /// A car of the catalog, instantiated as car selection hands it over.
    static GridObject* LoadedCar(const std::string& key) {
        Engine::GameObject* car =
            Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + key));
        if (car != nullptr) Engine::Object::DontDestroyOnLoad(car);
        return car != nullptr ? car->GetComponent<GridObject>() : nullptr;
    }

    /// The endless scene opened from the main menu, after `frames` frames.
    EndlessRunnerSceneView* Open(Tamsel::Flow::ParameterDictionary parameters = {}, int frames = 20) {
        FlowManager& flow = *FlowManager::Instance();
        if (flow.CurrentView() == nullptr) {
            flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
            flow.Launch();
            Frames(3);
        }
        flow.TriggerAction("GO_TO_ENDLESS_RUNNER_SCENE", parameters);
        Frames(frames);
        return dynamic_cast<EndlessRunnerSceneView*>(flow.CurrentView());
    }

    static VehicleManager* Cars() { return RacingServices::Get<VehicleManager>(); }
    static std::string ModeState(const EndlessRunnerSceneView* view) {
        const EndlessRunnerContext* runner = view->EndlessRunnerModeContext();
        return runner != nullptr && runner->CurrentState() != nullptr ? runner->CurrentState()->StateID() : "";
    }
};

TEST_F(EndlessRunnerSceneViewTest, TheSceneReadsCleanly) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/EndlessRunnerScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(EndlessRunnerSceneViewTest, TheViewLoadsThePlayersCarAndTheTruckOrTakesTheHandedOverCarAlone) {
    for (const bool handed : {false, true}) {
        SCOPED_TRACE(handed ? "car handed over" : "cars loaded by the view");
        Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
        Tamsel::Flow::ParameterDictionary parameters;
        GridObject* given = nullptr;
        if (handed) {
            given = LoadedCar("Pelmaro");
            parameters.emplace(std::string(RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT),
                               std::any(given));
        }
        EndlessRunnerSceneView* view = Open(parameters);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsModeStarted());
        EXPECT_FALSE(view->LoadFailed());
        EXPECT_EQ(view->VehicleHandles().Count(), 0) << "every loaded car owns its asset";
        ASSERT_EQ(Cars()->NumberOfPlayerVehicles(), 1);
        EXPECT_EQ(Cars()->GetPlayerVehicle(0)->PlayerID(), ePlayerID::PLAYER_ONE);
        EXPECT_EQ(Cars()->NumberOfNonPlayerVehicles(), handed ? 0 : 1) << "the truck comes only with loaded cars";
        if (handed) {
            EXPECT_EQ(Cars()->GetPlayerVehicle(0)->GetComponent<GridObject>(), given);
        } else {
            const auto* truck = Cars()->GetNonPlayerVehicle(0)->GetComponent<GridObject>();
            EXPECT_EQ(truck->ItemID(), EndlessRunnerSceneView::TRUN_DAX_ID);
            EXPECT_NE(truck->AssetHandle(), nullptr) << "the truck holds its asset";
        }
        EXPECT_NE(ModeState(view), "") << "the mode's machine runs";
        EXPECT_NE(ModeState(view), "INACTIVE");
        FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU");
        Frames(10);
        GameStatus::Instance()->ClearPlayerDatas(ePlayerID::NONE);
    }
}

TEST_F(EndlessRunnerSceneViewTest, ACarThatCannotBeHadSendsTheRunHomeWithALoggedError) {
    for (const char* car : {"", "Vossak"}) {  // no player one; a car with no asset
        SCOPED_TRACE(car);
        if (*car != '\0') Seat(ePlayerID::PLAYER_ONE, car, true);
        Engine::ScopedLogCapture log;
        Open({}, 30);
        ASSERT_NE(FlowManager::Instance()->CurrentView(), nullptr);
        EXPECT_EQ(FlowManager::Instance()->CurrentView()->Key(), "RX_MAIN_MENU");
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The endless run cannot start"));
        GameStatus::Instance()->ClearPlayerDatas(ePlayerID::NONE);
    }
}

}  // namespace
