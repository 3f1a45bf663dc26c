// The race scene as the flow opens it from the main menu: which cars it
// takes over and which it loads, when it lets the loading screen go, what
// happens to a racer whose car never arrives, the race music, and the two
// derived views (the puzzle race and the race challenge).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/PuzzleRaceSceneView.h"
#include "game/stage/RaceChallengeSceneView.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/RaceSceneFixture.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using ePlayerID = GameEnums::ePlayerID;

constexpr ePlayerID kSeats[] = {ePlayerID::PLAYER_ONE,  ePlayerID::PLAYER_TWO,  ePlayerID::PLAYER_THREE,
                                ePlayerID::PLAYER_FOUR, ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};
constexpr const char* kCars[] = {"Pelmaro", "Quintrel", "Ambrak", "Zantor", "Corvane3", "PelmaroGildmark"};

class RaceSceneViewTest : public RaceSceneTesting::RaceSceneFixture {
protected:
    /// One human against five AI racers, or two humans.
    static void Seats(int humans) {
        for (int i = 0; i < (humans == 2 ? 2 : 6); ++i) Seat(kSeats[i], kCars[i], i < humans);
    }

    /// A car of the catalog, instantiated as the screen before the race would hand it over.
    GridObject* LoadedCar(const std::string& key) {
        Engine::GameObject* car =
            Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + key));
        return car != nullptr ? car->GetComponent<GridObject>() : nullptr;
    }

    /// The view `GO_TO_<action>` opens from the main menu after `frames` frames, on a closed circuit.
    template <typename View = RaceSceneView>
    View* Open(Tamsel::Flow::ParameterDictionary parameters, int frames = 20,
               std::string_view action = "GO_TO_RACE_SCENE") {
        FlowManager& flow = *FlowManager::Instance();
        if (flow.CurrentView() == nullptr) {
            flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
            flow.Launch();
            Frames(3);
        }
        if (!parameters.contains("CustomMap"))
            parameters.emplace("CustomMap",
                               std::any(*Engine::Resources::LoadText("Maps/RaceValidation/ClosedCircuit")));
        flow.TriggerAction(action, parameters);
        Frames(frames);
        return dynamic_cast<View*>(flow.CurrentView());
    }

    static VehicleManager* Cars() { return RacingServices::Get<VehicleManager>(); }
    static std::vector<ePlayerID> CarSeats() {
        std::vector<ePlayerID> seats;
        for (const auto& car : Cars()->Vehicles())
            if (car.get() != nullptr) seats.push_back(car->m_PlayerID);
        std::sort(seats.begin(), seats.end());
        return seats;
    }
    static std::string RaceState(RaceSceneView* view) {
        RacingModeContext* race = view->GetRacingModeContext();
        return race != nullptr && race->CurrentState() != nullptr ? race->CurrentState()->StateID() : "";
    }
};

TEST_F(RaceSceneViewTest, TheThreeRaceScenesReadCleanly) {
    for (const char* scene : {"Scenes/RXRaceScene", "Scenes/RXRaceChallengeScene", "Scenes/RXPuzzleRaceScene"}) {
        SCOPED_TRACE(scene);
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(scene);
        EXPECT_TRUE(report.ok()) << report.ToString();
    }
}

TEST_F(RaceSceneViewTest, EachWayOfBringingTheCarsStartsTheRaceWithEveryCar) {
    struct Case {
        const char* name;
        int humans;
        bool handPlayerOne;
        bool handAI;
        std::vector<ePlayerID> seats;
    };
    const std::vector<ePlayerID> six(std::begin(kSeats), std::end(kSeats));
    for (const Case& c :
         {Case{"one player, every car loaded by the view", 1, false, false, six},
          Case{"two players, both cars loaded, no AI", 2, false, false, {ePlayerID::PLAYER_ONE, ePlayerID::PLAYER_TWO}},
          Case{"player one and the AI cars handed over", 1, true, true, six}}) {
        SCOPED_TRACE(c.name);
        Seats(c.humans);
        Tamsel::Flow::ParameterDictionary parameters;
        std::vector<GridObject*> handed;
        if (c.handPlayerOne) {
            handed.push_back(LoadedCar(kCars[0]));
            parameters.emplace(std::string(RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT),
                               std::any(handed.back()));
        }
        if (c.handAI) {
            AICarGridObjectMap ai;
            for (int i = 1; i < 6; ++i) handed.push_back(ai[kSeats[i]] = LoadedCar(kCars[i]));
            parameters.emplace(std::string(RaceSceneParameters::AI_CAR_GRID_OBJECTS), std::any(ai));
        }
        RaceSceneView* view = Open(parameters);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsRacingModeStarted());
        EXPECT_FALSE(view->IsLoading());
        EXPECT_EQ(view->VehicleHandles().Count(), 0) << "every loaded car owns its asset";
        EXPECT_EQ(CarSeats(), c.seats);
        EXPECT_EQ(Cars()->NumberOfPlayerVehicles(), c.humans);
        for (GridObject* car : handed) EXPECT_TRUE(Engine::IsAlive(car)) << "handed-over cars race as they are";
        if (!c.handPlayerOne) {
            for (const auto& car : Cars()->Vehicles())
                EXPECT_NE(car->OwnerGridObject()->AssetHandle(), nullptr) << "a loaded car holds its asset";
        }
        EXPECT_NE(RaceState(view), "") << "the race's machine runs once the view is loaded";
        EXPECT_EQ(view->GetRacingModeContext()->NumCameraControllers(), c.humans);
        FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU");
        Frames(10);
        GameStatus::Instance()->ClearPlayerDatas(ePlayerID::NONE);
    }
}

TEST_F(RaceSceneViewTest, ACarThatNeverArrivesLeavesTheRaceAndTheOthersRace) {
    Seats(1);
    Seat(ePlayerID::PLAYER_THREE, "Vossak", false);  // no car asset of that id: the load fails
    Engine::ScopedLogCapture log;
    RaceSceneView* view = Open({});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRacingModeStarted()) << "the race does not wait for the failed cars";
    EXPECT_EQ(CarSeats(), (std::vector<ePlayerID>{ePlayerID::PLAYER_ONE, ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_FOUR,
                                                  ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX}));
    EXPECT_FALSE(GameStatus::Instance()->HasPlayer(ePlayerID::PLAYER_THREE));
    RacingModeContext* race = view->GetRacingModeContext();
    EXPECT_EQ(race->GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_THREE), nullptr) << "no clock for a car not there";
    EXPECT_NE(race->GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_FOUR), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The racer PLAYER_THREE leaves the race"));
}

TEST_F(RaceSceneViewTest, WithoutPlayerOnesCarTheRaceGoesHome) {
    Seat(ePlayerID::PLAYER_ONE, "Vossak", true);
    Seat(ePlayerID::PLAYER_TWO, "Quintrel", false);
    Engine::ScopedLogCapture log;
    Open({}, 30);
    ASSERT_NE(FlowManager::Instance()->CurrentView(), nullptr);
    EXPECT_EQ(FlowManager::Instance()->CurrentView()->Key(), "RX_MAIN_MENU");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The racer PLAYER_ONE leaves the race"));
}

TEST_F(RaceSceneViewTest, ARaceChallengeHandingOnlyPlayerOneLoadsItsAIRacer) {
    // A one-player race without an AI map: the view loads player two's car itself.
    Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
    Seat(ePlayerID::PLAYER_TWO, "Zantor", false);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT),
                       std::any(LoadedCar("Pelmaro")));
    auto* view = Open<RaceChallengeSceneView>(parameters, 20, "GO_TO_RACE_CHALLENGE_SCENE");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRacingModeStarted());
    EXPECT_EQ(CarSeats(), (std::vector<ePlayerID>{ePlayerID::PLAYER_ONE, ePlayerID::PLAYER_TWO}));
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->RaceMaxLapsOverride(), -1) << "a map without a challenge record keeps its laps";
}

TEST_F(RaceSceneViewTest, APuzzleRaceSkipsItsIntroAndHidesThePauseButtonAndCountdown) {
    Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(RaceSceneParameters::HAS_AI_OPPONENT), std::any(false));
    auto* view = Open<PuzzleRaceSceneView>(parameters, 40, "GO_TO_PUZZLE_RACE_SCENE");
    ASSERT_NE(view, nullptr);
    RacingModeContext* race = view->GetRacingModeContext();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->HasAIOpponent());
    auto* countdown = dynamic_cast<RacingModeCountdownState*>(race->GetState(eRacingModeStateID::COUNTDOWN));
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->EnableCountdownDuringRace());
    if (const RaceModeUI* ui = race->GetRaceModeUI()) {
        EXPECT_FALSE(ui->EnablePauseButtonDuringRace());
    }
    EXPECT_NE(RaceState(view), eRacingModeStateID::INTRO) << "the intro is skipped as it starts";
}

TEST_F(RaceSceneViewTest, GettingTheFocusBackClearsTheHUDsFadeOverItsFadeTime) {
    Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(RaceSceneParameters::HAS_AI_OPPONENT), std::any(false));
    RaceSceneView* view = Open(parameters, 40);
    ASSERT_NE(view, nullptr);
    RacingModeContext* race = view->GetRacingModeContext();
    ASSERT_NE(race, nullptr);
    RaceModeUI* ui = race->GetRaceModeUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->FadeMaterial(), nullptr);
    ui->FadeIn(true, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    view->GainFocus({});
    Frames(30);
    const float halfway = ui->FadeMaterial()->GetColor(RaceModeUI::FADE_COLOR_KEY).a;
    EXPECT_GT(halfway, 0.0f) << "a fade, not a snap";
    EXPECT_LT(halfway, 1.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(ui->FadeMaterial()->GetColor(RaceModeUI::FADE_COLOR_KEY).a, 0.0f);
}

TEST_F(RaceSceneViewTest, TheHUDsRaceButtonsAreTheRealControlsAndFollowTheButtonStatus) {
    Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(RaceSceneParameters::HAS_AI_OPPONENT), std::any(false));
    RaceSceneView* view = Open(parameters, 40);
    ASSERT_NE(view, nullptr);
    RaceModeUI* ui = view->GetRacingModeContext()->GetRaceModeUI();
    ASSERT_NE(ui, nullptr);
    RaceUIPlayer* player = ui->GetRaceUIPlayer(ePlayerID::PLAYER_ONE);
    ASSERT_NE(player, nullptr);
    auto* acceleration = dynamic_cast<AccelerationUIController*>(player->AccelerationUIController());
    auto* boost = dynamic_cast<BoostUIController*>(player->BoostUIController());
    ASSERT_NE(acceleration, nullptr);
    ASSERT_NE(boost, nullptr);
    ASSERT_NE(acceleration->AccelerationUIButton(), nullptr);

    ui->SetRaceButtonsStatus(true, false, false);
    EXPECT_TRUE(acceleration->IsShown());
    EXPECT_TRUE(acceleration->AccelerationUIButton()->gameObject()->activeSelf());
    EXPECT_FALSE(boost->IsShown());
    ui->SetRaceButtonsStatus(false, false, false);
    EXPECT_FALSE(acceleration->IsShown());
    EXPECT_FALSE(acceleration->AccelerationUIButton()->gameObject()->activeSelf());
}

}  // namespace
