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
#include "engine/animation/Animator.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/motion/Director.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/hud/RaceUIPlayer.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/EdgeTapZone.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/racing/mode/SteeringWheelUI.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/PuzzleRaceSceneView.h"
#include "game/stage/RaceChallengeSceneView.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/RaceSceneFixture.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScriptedTouches.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using ePlayerID = GameEnums::ePlayerID;

// Index i here goes with index i in kCars, so PLAYER_THREE drives Ambrak. The seats stand in
// ascending enum order, because the tests compare this list directly with the sorted result of
// CarSeats().
constexpr ePlayerID kSeats[] = {ePlayerID::PLAYER_ONE,  ePlayerID::PLAYER_TWO,  ePlayerID::PLAYER_THREE,
                                ePlayerID::PLAYER_FOUR, ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};
// Each name is used twice: Seat looks up the vehicle definition by it, and LoadedCar loads the
// prefab by it. A replacement has to exist under both paths to serve every case.
constexpr const char* kCars[] = {"Pelmaro", "Quintrel", "Ambrak", "Zantor", "Corvane3", "PelmaroGildmark"};

// The tests share one pattern: seat the racers in GameStatus, put any handed-over cars in the
// parameters, call Open, then read the view and the services. The seats must be filled before
// Open, since the view builds its field of cars from them.
class RaceSceneViewTest : public RaceSceneTesting::RaceSceneFixture {
protected:
    /// One human against five AI racers, or two humans.
    static void Seats(int humans) {
        // Seats(1) fills all six seats with only PLAYER_ONE human, as i < 1 holds just for i = 0.
        // Seats(2) stops after two seats, both human, so no AI racer is left to load.
        for (int i = 0; i < (humans == 2 ? 2 : 6); ++i) Seat(kSeats[i], kCars[i], i < humans);
    }

    /// A car of the catalog, instantiated as the screen before the race would hand it over.
    GridObject* LoadedCar(const std::string& key) {
        // Every call makes a new instance of the template, so a car handed to one race is never
        // the same object as one handed to another. A null result is passed on to the caller.
        Engine::GameObject* car =
            Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/" + key));
        // Handed over as car selection does: kept out of the menu's scene, which is the active one.
        if (car != nullptr) Engine::Object::DontDestroyOnLoad(car);
        return car != nullptr ? car->GetComponent<GridObject>() : nullptr;
    }

    /// The view `GO_TO_<action>` opens from the main menu after `frames` frames, on a closed circuit.
    template <typename View = RaceSceneView>
    View* Open(Tamsel::Flow::ParameterDictionary parameters, int frames = 20,
               std::string_view action = "GO_TO_RACE_SCENE") {
        // The flow is launched only by the first call in a test. Later calls find a current view
        // and go straight to the action, so they count on the previous race having returned to the
        // main menu. The three frames let that menu open before the action is triggered.
        FlowManager& flow = *FlowManager::Instance();
        if (flow.CurrentView() == nullptr) {
            flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
            flow.Launch();
            Frames(3);
        }
        // A map given by the caller wins; otherwise the closed circuit is added. The dictionary
        // was passed by value, so the caller's own copy stays without the entry.
        if (!parameters.contains("CustomMap"))
            parameters.emplace("CustomMap",
                               std::any(*Engine::Resources::LoadText("Maps/RaceValidation/ClosedCircuit")));
        flow.TriggerAction(action, parameters);
        Frames(frames);
        // The action decides which view opens; the template argument only decides the cast. The
        // result is null when another kind of view is current, for example after the race has gone
        // back to the menu, so callers assert on it before use.
        return dynamic_cast<View*>(flow.CurrentView());
    }

    static VehicleManager* Cars() { return RacingServices::Get<VehicleManager>(); }
    // Empty slots are skipped and the seats sorted, so a comparison doesn't depend on the order in
    // which the cars finished loading.
    static std::vector<ePlayerID> CarSeats() {
        std::vector<ePlayerID> seats;
        for (const auto& car : Cars()->Vehicles())
            if (car.get() != nullptr) seats.push_back(car->PlayerID());
        std::sort(seats.begin(), seats.end());
        return seats;
    }
    // A race without a context and a race whose machine has no current state give the same
    // fallback. The view itself is not checked, so it must be non-null here.
    static std::string RaceState(RaceSceneView* view) {
        RacingModeContext* race = view->GetRacingModeContext();
        return race != nullptr && race->CurrentState() != nullptr ? race->CurrentState()->StateID() : "";
    }
};

// EXPECT rather than ASSERT lets the loop go on after a bad scene, so one run reports on all
// three, with the trace naming the scene.
TEST_F(RaceSceneViewTest, TheThreeRaceScenesReadCleanly) {
    for (const char* scene : {"Scenes/RXRaceScene", "Scenes/RXRaceChallengeScene", "Scenes/RXPuzzleRaceScene"}) {
        SCOPED_TRACE(scene);
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(scene);
        EXPECT_TRUE(report.ok()) << report.ToString();
    }
}

// The cases run one after another through the same flow and the same GameStatus, so each round has
// to undo its own seats and leave its race before the next one starts.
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
            // std::any gives its value back only for the exact type stored, here GridObject*.
            // Storing another pointer type under this key would make a cast to GridObject* fail.
            parameters.emplace(std::string(RaceSceneParameters::PLAYER_ONE_LOADED_VEHICLE_GRID_OBJECT),
                               std::any(handed.back()));
        }
        if (c.handAI) {
            AICarGridObjectMap ai;
            // Starts at 1 because seat 0 is the human's. The chained assignment puts the same
            // pointer in the map for the view and in the list that is checked for survival later.
            for (int i = 1; i < 6; ++i) handed.push_back(ai[kSeats[i]] = LoadedCar(kCars[i]));
            parameters.emplace(std::string(RaceSceneParameters::AI_CAR_GRID_OBJECTS), std::any(ai));
        }
        RaceSceneView* view = Open(parameters);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsRacingModeStarted());
        EXPECT_FALSE(view->IsLoading());
        // The count is zero in all three cases: a car the view loaded has taken its handle over,
        // and a handed-over car never gave the view one.
        EXPECT_EQ(view->VehicleHandles().Count(), 0) << "every loaded car owns its asset";
        EXPECT_EQ(CarSeats(), c.seats);
        // Only human cars count here: the first case has six cars on the track but expects 1.
        EXPECT_EQ(Cars()->NumberOfPlayerVehicles(), c.humans);
        // The original pointers are checked, so a view that destroyed the given cars and loaded
        // its own would fail even though the seats would match.
        for (GridObject* car : handed) EXPECT_TRUE(Engine::IsAlive(car)) << "handed-over cars race as they are";
        // The case that hands over player one also hands over the AI cars, so it has no car loaded
        // by the view to check.
        if (!c.handPlayerOne) {
            for (const auto& car : Cars()->Vehicles())
                EXPECT_NE(car->OwnerGridObject()->AssetHandle(), nullptr) << "a loaded car holds its asset";
        }
        EXPECT_NE(RaceState(view), "") << "the race's machine runs once the view is loaded";
        // Cameras follow the humans alone: six cars with one human need one controller, two humans
        // need two.
        EXPECT_EQ(view->GetRacingModeContext()->NumCameraControllers(), c.humans);
        // Open does not relaunch the flow, so the next round needs the main menu back as its
        // starting point.
        FlowManager::Instance()->TriggerAction("GO_TO_RX_MAIN_MENU");
        Frames(10);
        // Without this, PLAYER_THREE to PLAYER_SIX of the first case would still be seated when
        // the second case fills only two seats, and its expected list would not match.
        GameStatus::Instance()->ClearPlayerDatas(ePlayerID::NONE);
    }
}

TEST_F(RaceSceneViewTest, ACarThatNeverArrivesLeavesTheRaceAndTheOthersRace) {
    // All six seats are filled first, then the next call replaces the data of PLAYER_THREE alone.
    // The other five keep cars that load.
    Seats(1);
    Seat(ePlayerID::PLAYER_THREE, "Vossak", false);  // no car asset of that id: the load fails
    // The capture has to exist before Open, as the error is logged while the cars are loading.
    Engine::ScopedLogCapture log;
    RaceSceneView* view = Open({});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsRacingModeStarted()) << "the race does not wait for the failed cars";
    EXPECT_EQ(CarSeats(), (std::vector<ePlayerID>{ePlayerID::PLAYER_ONE, ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_FOUR,
                                                  ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX}));
    // The failed racer is gone from the shared status as well as from the track, so code that
    // walks the seats does not meet a player without a car.
    EXPECT_FALSE(GameStatus::Instance()->HasPlayer(ePlayerID::PLAYER_THREE));
    RacingModeContext* race = view->GetRacingModeContext();
    EXPECT_EQ(race->GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_THREE), nullptr) << "no clock for a car not there";
    // This is the counterpart of the check above: the handlers do exist by now, so the null for
    // PLAYER_THREE comes from the missing racer and not from a race that is still setting up.
    EXPECT_NE(race->GetRaceStatsHandlerForPlayer(ePlayerID::PLAYER_FOUR), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The racer PLAYER_THREE leaves the race"));
}

// PLAYER_TWO has a car that loads, which shows that losing the human's car ends the race even when
// another racer could start.
TEST_F(RaceSceneViewTest, WithoutPlayerOnesCarTheRaceGoesHome) {
    Seat(ePlayerID::PLAYER_ONE, "Vossak", true);
    Seat(ePlayerID::PLAYER_TWO, "Quintrel", false);
    Engine::ScopedLogCapture log;
    // The view returned is ignored, because the flow is expected to be back in the menu and the
    // cast then gives null. Thirty frames instead of twenty leave room for opening the race and
    // leaving it again.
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
    // The type and the action must be changed together: the action opens the challenge scene, and
    // the cast only succeeds if its view is a RaceChallengeSceneView.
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
    // Forty frames take the race past loading, so the state read at the end is one the machine
    // reached by itself.
    auto* view = Open<PuzzleRaceSceneView>(parameters, 40, "GO_TO_PUZZLE_RACE_SCENE");
    ASSERT_NE(view, nullptr);
    RacingModeContext* race = view->GetRacingModeContext();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->HasAIOpponent());
    // The state is fetched by its id and then cast, since the countdown flag belongs to the
    // concrete state. The race does not have to be in that state for the flag to be read.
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
    // The fade is set up by hand so that there is something to clear. GainFocus is then called
    // directly, standing in for a popup that closes over the race.
    ui->FadeIn(true, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    view->GainFocus({});
    Frames(30);
    // Read after 30 frames and again after 90 in total. The alpha must be strictly between 0 and 1
    // the first time and 0 the second, so a fade time that ends within 30 frames or lasts beyond
    // 90 breaks this test.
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
    // The HUD hands out its controllers by a more general type. The casts prove that the scene
    // holds the working controls and give access to their buttons.
    auto* acceleration = dynamic_cast<AccelerationUIController*>(player->AccelerationUIController());
    auto* boost = dynamic_cast<BoostUIController*>(player->BoostUIController());
    ASSERT_NE(acceleration, nullptr);
    ASSERT_NE(boost, nullptr);
    ASSERT_NE(acceleration->AccelerationUIButton(), nullptr);

    // The first flag goes to the acceleration button and the second to the boost button, as the
    // checks below show. The controller's own state and the button's game object are checked
    // separately, so the two can't drift apart.
    ui->SetRaceButtonsStatus(true, false, false);
    EXPECT_TRUE(acceleration->IsShown());
    EXPECT_TRUE(acceleration->AccelerationUIButton()->gameObject()->activeSelf());
    EXPECT_FALSE(boost->IsShown());
    // The onboarding's call to action reaches the button's own hint.
    auto* hint = acceleration->AccelerationUIButton()->GetComponent<HintUIButtonEffect>();
    ASSERT_NE(hint, nullptr);
    player->TriggerCTAOnAccelerationButton();
    EXPECT_TRUE(hint->IdleHintTimer().IsStarted());
    player->StopCTAOnAccelerationButton();
    EXPECT_FALSE(hint->IdleHintTimer().IsStarted());
    // Switching everything off after the button was shown proves that the status works in both
    // directions and is not only applied once.
    ui->SetRaceButtonsStatus(false, false, false);
    EXPECT_FALSE(acceleration->IsShown());
    EXPECT_FALSE(acceleration->AccelerationUIButton()->gameObject()->activeSelf());
}

/// The player's HUD in a race of the shipped scene, run on until it plays.
class RaceSceneControlsTest : public RaceSceneViewTest {
protected:
    void SetUp() override {
        RaceSceneViewTest::SetUp();
        // Set before any race opens, so that the touch controls are tested the same way on a
        // desktop machine.
        Engine::Input::setDesktopOverride(false);
    }
    /// Opens a race of one human (against no computer car) or two and runs it until PLAY; its HUD.
    RaceModeUI* PlayingRace(int humans) {
        // A single human is seated alone and the parameters rule out an AI opponent, so no other
        // car has to load. With two humans the seats alone describe the race.
        Tamsel::Flow::ParameterDictionary parameters;
        if (humans == 2) {
            Seats(2);
        } else {
            Seat(ePlayerID::PLAYER_ONE, "Pelmaro", true);
            parameters.emplace(std::string(RaceSceneParameters::HAS_AI_OPPONENT), std::any(false));
        }
        view = Open(parameters, 40);
        if (view == nullptr) return nullptr;
        // Steps one frame at a time and stops on the first frame in PLAY, so tests start from the
        // same point however long the intro and countdown last. The limit is 60 * 20 = 1200 frames
        // after the 40 of Open; a race that is stuck ends as null instead of hanging the run.
        for (int i = 0; i < 60 * 20 && RaceState(view) != eRacingModeStateID::PLAY; ++i) Frames(1);
        if (RaceState(view) != eRacingModeStateID::PLAY) return nullptr;
        return view->GetRacingModeContext()->GetRaceModeUI();
    }
    /// A one-player race in PLAY; the HUD of player one.
    RaceUIPlayer* PlayingHUD() {
        RaceModeUI* ui = PlayingRace(1);
        return ui != nullptr ? ui->GetRaceUIPlayer(ePlayerID::PLAYER_ONE) : nullptr;
    }
    // Null goes in and null comes out, also for a controller of another type, so a test can chain
    // the lookups and assert once on the result.
    static RaceInputDirectionController* InputOf(const RaceUIPlayer* player) {
        return player != nullptr ? dynamic_cast<RaceInputDirectionController*>(player->RaceInputDirectionController())
                                 : nullptr;
    }
    /// Frames with these fingers, one entry a frame.
    void Touch(const std::vector<EngineTesting::Fingers>& frames) {
        // ScriptTouches returns the number of frames to run. The source is removed afterwards, but
        // no further frame runs before the caller's checks, so a script ending on a held finger
        // still reads as touching.
        Frames(EngineTesting::ScriptTouches(frames));
        Engine::Input::SetSource(nullptr);
    }
    // The finger id is always 1, which makes Began, Moved and Ended one continuous gesture. The x
    // is a share of the screen width, so 0.7 on a screen 1000 wide is 700, and the tests hold at
    // any resolution.
    static Engine::TouchPoint At(float xShare, Engine::TouchPhase phase) {
        return EngineTesting::Finger(1,
                                     {xShare * static_cast<float>(Engine::Screen::width()),
                                      0.25f * static_cast<float>(Engine::Screen::height())},
                                     phase);
    }
    // The sign carries the direction: above zero is a turn to the right.
    static float Target(const VehicleComponent* car) { return car->VehicleBase()->RotationSpeedTarget(); }

    // Null until PlayingRace has run, and null again if the view it opened is of another type.
    RaceSceneView* view = nullptr;
};

TEST_F(RaceSceneControlsTest, AFingerSlidOnTheScreenSteersTheCarAndTurnsTheHUDsWheel) {
    RaceUIPlayer* player = PlayingHUD();
    ASSERT_NE(player, nullptr) << "the race reaches PLAY";
    auto* input = dynamic_cast<RaceInputDirectionController*>(player->RaceInputDirectionController());
    auto* wheel = dynamic_cast<SteeringWheelUI*>(player->SteeringWheelUI());
    ASSERT_NE(input, nullptr);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(input->FingerScheme(), nullptr);
    EXPECT_EQ(input->CurrentVehicleScheme(), input->FingerScheme()) << "finger steering by default";
    EXPECT_TRUE(input->FingerScheme()->AreTouchesActive()) << "touches on in PLAY";
    EXPECT_GT(input->FingerScheme()->ScreenWidthRatioFullRange(), 0.0f) << "an entry fits the display";
    VehicleComponent* car = Cars()->GetPlayerVehicle(ePlayerID::PLAYER_ONE);
    ASSERT_NE(car, nullptr);

    // The script has 31 frames: touch down at 0.7, ten moves of 0.01 up to 0.8, then twenty frames
    // held there so that the car and the wheel can follow. It doesn't lift the finger, because the
    // checks need it down.
    std::vector<EngineTesting::Fingers> slide{{At(0.7f, Engine::TouchPhase::Began)}};
    for (int i = 1; i <= 10; ++i)
        slide.push_back({At(0.7f + 0.01f * static_cast<float>(i), Engine::TouchPhase::Moved)});
    for (int i = 0; i < 20; ++i) slide.push_back({At(0.8f, Engine::TouchPhase::Stationary)});
    Touch(slide);
    EXPECT_TRUE(input->IsTouching());
    EXPECT_GT(input->CurrentMotionRangeRatio(), 0.0f) << "a slide to the right steers right";
    ASSERT_TRUE(car->CurrentInputRatio().has_value());
    // The car gets the ratio unchanged from the input controller, so a mismatch points to the link
    // between the two and not to the gesture.
    EXPECT_FLOAT_EQ(*car->CurrentInputRatio(), input->CurrentMotionRangeRatio());
    EXPECT_GT(Target(car), 0.0f);
    // Euler angles may come back as 0 to 360, so values over 180 are brought to their negative
    // form: 340 becomes -20. A right turn is negative here, and -1 keeps a barely moved wheel from
    // passing.
    const float z = wheel->m_RotationTransform->localEulerAngles().z;
    EXPECT_LT(z > 180.0f ? z - 360.0f : z, -1.0f) << "the wheel turns toward its right lock";

    // One frame lifts the finger and an empty one follows. The car's ratio is then absent rather
    // than 0, so no touch can be told from a centred one.
    Touch({{At(0.8f, Engine::TouchPhase::Ended)}, {}});
    EXPECT_FALSE(input->IsTouching());
    EXPECT_FALSE(car->CurrentInputRatio().has_value());
}

TEST_F(RaceSceneControlsTest, HeldScreenEdgesSteerWithEdgeTapsAndTheWheelStaysHidden) {
    // Saved before the race opens, so the HUD starts with this scheme. The single-player entry is
    // the one that applies, as PlayingHUD seats one human.
    RaceControlsSettings::SaveUseFingerControlScheme(RaceControlsSettings::ePlayerMode::SINGLEPLAYER, false);
    RaceUIPlayer* player = PlayingHUD();
    ASSERT_NE(player, nullptr) << "the race reaches PLAY";
    auto* input = dynamic_cast<RaceInputDirectionController*>(player->RaceInputDirectionController());
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->EdgeTapScheme(), nullptr);
    EXPECT_EQ(input->CurrentVehicleScheme(), input->EdgeTapScheme());
    auto* wheel = dynamic_cast<SteeringWheelUI*>(player->SteeringWheelUI());
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->ShouldShow()) << "the wheel shows only with finger steering";
    VehicleComponent* car = Cars()->GetPlayerVehicle(ePlayerID::PLAYER_ONE);
    ASSERT_NE(car, nullptr);

    // 0.1 lies in the left zone and 0.9 in the right one. Both run in the same race, so the second
    // pass also shows that steering can change sides.
    for (const float side : {0.1f, 0.9f}) {
        SCOPED_TRACE(side);
        std::vector<EngineTesting::Fingers> hold{{At(side, Engine::TouchPhase::Began)}};
        for (int i = 0; i < 20; ++i) hold.push_back({At(side, Engine::TouchPhase::Stationary)});
        Touch(hold);
        EXPECT_TRUE(input->IsTouching());
        EXPECT_EQ(input->CurrentMotionRangeRatio() > 0.0f, side > 0.5f) << "the zone's side steers";
        // The comparison above would accept 0 for the left side, since 0 > 0 is false just as 0.1
        // > 0.5 is. This line makes sure that the left edge really steers.
        EXPECT_NE(input->CurrentMotionRangeRatio(), 0.0f);
        EXPECT_EQ(Target(car) > 0.0f, side > 0.5f);
        // The finger is lifted before the next side begins, so that each pass starts from a
        // released control.
        Touch({{At(side, Engine::TouchPhase::Ended)}, {}});
        EXPECT_FALSE(input->IsTouching());
    }
}

TEST_F(RaceSceneControlsTest, TheBoostButtonPlaysItsCollectSequenceWithTheCollectedPowerUpsIcon) {
    RaceUIPlayer* player = PlayingHUD();
    ASSERT_NE(player, nullptr) << "the race reaches PLAY";
    auto* boost = dynamic_cast<BoostUIController*>(player->BoostUIController());
    ASSERT_NE(boost, nullptr);
    ASSERT_NE(boost->BoostButtonMaterial(), nullptr) << "the face has its own wave material";
    // The wave's position is kept from before the pickup and compared after the frames below, to
    // show that it moves.
    const float phase = boost->BoostButtonMaterial()->GetVector(BoostUIController::BOOST_BUTTON_CLIP_HEIGHT_NAME).w;
    player->SetButtonsStatus(false, true, false);
    player->PowerupPickedUp(eVehiclePowerupPickupType::NITRO);
    // The checks up to the next Frames call run before any frame has passed, so the pickup itself
    // must have chosen the sequence, bound the animator and switched the icons.
    Engine::Director* director = boost->m_TimelineDirector.get();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->playableAsset(), boost->m_PickupShowPlayableAsset);
    // The binding is held by the director for a track of the asset. It has to point at the
    // animator of the collected power-up, or the sequence would move another icon.
    EXPECT_EQ(
        director->GetGenericBinding(director->playableAsset()->FindTrack(BoostUIController::PICKUP_ANIMATION_TRACK)),
        boost->m_NitroAnimator.get());
    // Covers both sides: the nitro visual must be on and each of the others off.
    for (const auto& visual : boost->m_PickupItemVisualDatas)
        EXPECT_EQ(visual.m_VisualObject->activeSelf(), visual.m_PickupType == eVehiclePowerupPickupType::NITRO);
    // Long enough for the collect sequence to finish and hand over to the idle loop. A longer
    // sequence would need more frames here.
    Frames(90);
    EXPECT_EQ(director->playableAsset(), boost->m_IdlePlayableAsset) << "ready: the idle loop";
    EXPECT_FLOAT_EQ(boost->m_PickupShowMovementX, 1.0f) << "the icon flew to the button";
    EXPECT_TRUE(boost->m_BoostUIButton->IsEnabled);
    EXPECT_TRUE(boost->m_CircularTrailParticles->isPlaying());
    EXPECT_NE(boost->BoostButtonMaterial()->GetVector(BoostUIController::BOOST_BUTTON_CLIP_HEIGHT_NAME).w, phase)
        << "the wave scrolls";

    auto* hint = boost->m_BoostUIButton->GetComponent<HintUIButtonEffect>();
    ASSERT_NE(hint, nullptr);
    player->TriggerCTAOnBoostButton(true);
    EXPECT_TRUE(hint->IdleHintTimer().IsStarted()) << "the boost lesson's call to action";
    player->StopCTAOnBoostButton();
    EXPECT_FALSE(hint->IdleHintTimer().IsStarted());
}

TEST_F(RaceSceneControlsTest, OnASplitScreenEachHalfSteersItsOwnPlayersCar) {
    RaceModeUI* ui = PlayingRace(2);
    ASSERT_NE(ui, nullptr) << "the race reaches PLAY";
    RaceInputDirectionController* one = InputOf(ui->GetRaceUIPlayer(ePlayerID::PLAYER_ONE));
    RaceInputDirectionController* two = InputOf(ui->GetRaceUIPlayer(ePlayerID::PLAYER_TWO));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(InputOf(ui->CurrentMultiplayerLeftControls()), one);
    EXPECT_EQ(InputOf(ui->CurrentMultiplayerRightControls()), two);
    const Engine::Camera* gui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(gui, nullptr);
    // An orthographic size is half the view's height, so the width is twice the size times the
    // aspect. With size 5 and aspect 2 the width is 20: each area is 10 wide, centred at -5 and 5.
    const float w = 2.0f * gui->orthographicSize * gui->aspect();
    for (const auto& [input, side] : {std::pair{one, -1.0f}, std::pair{two, 1.0f}}) {
        const Engine::BoxCollider* area = input->FingerScheme()->m_SwipeCollider.get();
        ASSERT_NE(area, nullptr);
        EXPECT_NEAR(area->size().x, w / 2.0f, 0.01f) << "half the screen";
        EXPECT_NEAR(area->transform()->position().x, side * w / 4.0f, 0.01f) << "on the middle of its half";
    }

    // The whole slide from 0.7 to 0.8 stays in the right half, so player one's area has no part in
    // it.
    std::vector<EngineTesting::Fingers> slide{{At(0.7f, Engine::TouchPhase::Began)}};
    for (int i = 1; i <= 10; ++i)
        slide.push_back({At(0.7f + 0.01f * static_cast<float>(i), Engine::TouchPhase::Moved)});
    Touch(slide);
    EXPECT_TRUE(two->IsTouching());
    EXPECT_GT(two->CurrentMotionRangeRatio(), 0.0f);
    EXPECT_FALSE(one->IsTouching()) << "the right half is player two's";
    VehicleComponent* carTwo = Cars()->GetPlayerVehicle(ePlayerID::PLAYER_TWO);
    ASSERT_NE(carTwo, nullptr);
    EXPECT_TRUE(carTwo->CurrentInputRatio().has_value());
    // Absent, not zero: the other player's finger must not reach this car in any form.
    EXPECT_FALSE(Cars()->GetPlayerVehicle(ePlayerID::PLAYER_ONE)->CurrentInputRatio().has_value());
    Touch({{At(0.8f, Engine::TouchPhase::Ended)}, {}});
}

}  // namespace
