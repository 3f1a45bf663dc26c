/*
 * Runs the race onboarding lessons against a real race context and a recording progress service,
 * and checks which main steps they save, which voice lines they play and when they pause the
 * stage. A test sets the starting step, adds cars, makes the race and only then builds the
 * onboarding state machine, since the lessons act on the race. From there it drives race states,
 * boost events and button releases, and reads the results from the onboarding's current state, the
 * step list and the played voice-overs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/audio/VOController.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/events/UIButtonFiredEvent.h"
#include "game/racing/mode/RaceFtuxContext.h"
#include "game/racing/mode/RaceFtuxStates.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "tests/game/racing/RaceTestScene.h"

namespace RaceTesting {
namespace {

using Names = std::vector<std::string>;
using Flags = VOController::PerRacingModeSessionFlags;

// Holds one progress recorder and one onboarding machine per test. `ftux` and `boost` stay null
// until a test builds its onboarding.
class RaceOnboardingTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Registered after the base set-up and before a race or onboarding exists, so the lessons
        // find this recorder.
        RacingServices::Set<IFtuxProgress>(onboarding);
        // The session flags are static and outlive a test, so they are reset here and again in
        // TearDown.
        Flags::ResetFlags();
    }
    void TearDown() override {
        Flags::ResetFlags();
        RaceTest::TearDown();
    }

    // Creates the state on a child object and registers it with `ftux`, which must already be set.
    // A null id leaves the state with the id it has by default.
    template <typename State>
    State* AddState(Engine::GameObject* node, const eRaceFtuxStateID* id) {
        auto* state = Engine::GameObject::Create("State", node->transform())->AddComponent<State>();
        if (id != nullptr) state->m_FtuxStateID = id->Value();
        ftux->AddState(state);
        return state;
    }

    /// The first puzzle race's onboarding as its template lays it out.
    void MakePuzzleOnboarding() {
        Engine::GameObject* node = Engine::GameObject::Create("PuzzleRaceFtux");
        ftux = node->AddComponent<PuzzleRaceFtuxContext>();
        // Starting is put off until all states are registered; StartContext below then enters the
        // initial state.
        ftux->SetStartMachineOnInitialize(false);
        ftux->SetInitialState(AddState<PuzzleRaceFtuxIntroState>(node, nullptr));
        AddState<PuzzleRaceFtuxLauncherState>(node, &eRaceFtuxStateID::PUZZLE_RACE_LAUNCHER_FTUX);
        AddState<PuzzleRaceFtuxAccelerationFtuxState>(node, &eRaceFtuxStateID::PUZZLE_RACE_ACCELERATION_FTUX);
        boost = AddState<RaceFtuxBoostFtuxState>(node, &eRaceFtuxStateID::PUZZLE_RACE_BOOST_FTUX);
        ftux->Initialize();
        ftux->StartContext();
    }

    /// The first challenge race's onboarding: idle, launcher, success launch → acceleration → boost → idle.
    void MakeVersusOnboarding() {
        Engine::GameObject* node = Engine::GameObject::Create("VersusRaceFtux");
        ftux = node->AddComponent<VersusRaceFtuxContext>();
        ftux->SetStartMachineOnInitialize(false);
        auto* idle = AddState<RaceFtuxIdleState>(node, nullptr);
        ftux->SetInitialState(idle);
        AddState<RaceFtuxLauncherState>(node, &eRaceFtuxStateID::RACE_LAUNCHER_FTUX);
        auto* success = AddState<RaceFtuxSuccessLaunchFtuxState>(node, &eRaceFtuxStateID::RACE_SUCCESS_LAUNCH_FTUX);
        auto* acceleration = AddState<RaceFtuxAccelerationFtuxState>(node, &eRaceFtuxStateID::RACE_ACCELERATION_FTUX);
        boost = AddState<RaceFtuxBoostFtuxState>(node, &eRaceFtuxStateID::RACE_BOOST_FTUX);
        // Each lesson finds its successor through these references. The boost lesson leads back to
        // idle, which is where the tests expect the onboarding to end.
        success->SetNextStateReference(acceleration);
        acceleration->SetNextStateReference(boost);
        boost->SetNextStateReference(idle);
        ftux->Initialize();
        ftux->StartContext();
    }

    // An empty string means that the machine has no current state, so a comparison fails cleanly
    // where a null pointer would crash.
    std::string FtuxState() const {
        const MachineState* state = ftux->CurrentState();
        return state != nullptr ? state->StateID() : "";
    }
    // Names in the order played, repeats included, so that tests can count how often a line was
    // heard.
    static Names VoiceOvers() {
        Names names;
        for (const auto& played : VOController::PlayedVoiceOvers()) names.push_back(played.Name);
        return names;
    }
    static void Boost(std::string_view key) {
        BoostEvent boost;
        boost.SetKey(key);
        Utilities::GameEventDispatcher::DispatchEvent(boost);
    }
    // The countdown tests use this event as player one letting go of the accelerator.
    static void ReleaseAcceleration() {
        UIButtonFiredEvent fired(UIButtonFiredEvent::eButtonType::ACCELERATE, ePlayerID::PLAYER_ONE, {});
        Utilities::GameEventDispatcher::DispatchEvent(fired);
    }
    // Looks only at the first countdown in use. An empty list counts as not running, so this can
    // be called before a countdown exists.
    bool CountdownRunning() const {
        const auto* countdown = StateOf<RacingModeCountdownState>();
        return !countdown->RaceCountdownInUse().empty() && countdown->RaceCountdownInUse()[0]->IsCounting();
    }
    /// The race from INITIALIZE to its countdown, with the countdown held back at main step 50.
    void RaceToCountdown() {
        if (onboarding->CurrentMainFtuxStepNumber() == 50)
            StateOf<RacingModeCountdownState>()->SetStartCountdownOnInit(false);
        race->SetState(eRacingModeStateID::INITIALIZE);
        // ASSERT_TRUE returns from this helper only, so the calling test still goes on after a
        // failure here.
        ASSERT_TRUE(RunUntil(eRacingModeStateID::COUNTDOWN));
    }

    /// The boost lesson of the first challenge race on a car that holds `held` and meets no boost
    /// on the track: just before and just after the lesson's wait runs out.
    VehiclePickupHandler* BoostLessonWithoutBoost(eVehiclePowerupPickupType held) {
        // 53 is the main step at which the boost lesson runs; at other steps the lesson would end
        // at once.
        onboarding->step = 53;
        VehicleComponent* car = Car(ePlayerID::PLAYER_ONE, true);
        auto* pickups = car->gameObject()->AddComponent<VehiclePickupHandler>();
        pickups->Initialize(car);
        car->SetPickupHandler(pickups);
        // NONE means empty hands, so nothing is collected and the handler keeps its initial state.
        if (held != eVehiclePowerupPickupType::NONE) pickups->OnPickupCollected(held, false, GameEnums::eVFXType::NONE);
        MakeRace<RaceChallengeContext>();
        MakeVersusOnboarding();
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        ftux->SetState(eRaceFtuxStateID::RACE_BOOST_FTUX);
        // This function returns a value, so it can use only EXPECT checks; the ASSERT macros need
        // a void function.
        EXPECT_EQ(FtuxState(), "RACE_BOOST_FTUX");
        // Stops one second before the wait runs out. The 1.5 s below then passes the limit by half
        // a second, so the result does not depend on an exact frame.
        Run(RaceFtuxBoostFtuxState::DEFAULT_NO_BOOST_WAIT_TIME - 1.0f);
        EXPECT_FALSE(stage->paused) << "the lesson waits for a boost from the track first";
        EXPECT_EQ(FtuxState(), "RACE_BOOST_FTUX");
        EXPECT_TRUE(onboarding->steps.empty());
        Run(1.5f);
        return pickups;
    }

    std::shared_ptr<TestOnboarding> onboarding = std::make_shared<TestOnboarding>();
    RaceFtuxContext* ftux = nullptr;
    RaceFtuxBoostFtuxState* boost = nullptr;
};

TEST_F(RaceOnboardingTest, TheFirstPuzzleRaceMovesFromFortyToFortyTwoWithItsLines) {
    onboarding->step = 40;
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace<RaceChallengeContext>();
    MakePuzzleOnboarding();
    EXPECT_EQ(onboarding->step, 41) << "the context's initialisation";
    RaceToCountdown();
    EXPECT_EQ(FtuxState(), "PUZZLE_RACE_LAUNCHER_FTUX");
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    EXPECT_EQ(FtuxState(), "PUZZLE_RACE_ACCELERATION_FTUX");
    Run(2.0f);  // the car stands still: the accelerator line plays once and the lesson is done
    // Step 41 comes from initializing the context; 42 and 43 follow as the launcher and
    // acceleration lessons finish.
    EXPECT_EQ(onboarding->steps, (std::vector<int>{41, 42, 43}));
    const Names lines = VoiceOvers();
    for (const char* line : {"ONBOARDING_PUZZLERACE_LAUNCH_REACTION", "ONBOARDING_PUZZLERACE_ACCELERATOR_CTA"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
}

TEST_F(RaceOnboardingTest, APuzzleRaceAtStepFiftyOneJumpsToTheBoostLesson) {
    onboarding->step = 51;
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace<RaceChallengeContext>();
    MakePuzzleOnboarding();
    // Goes straight to START without a countdown. The onboarding moves from 51 to 53 and never
    // records 52.
    race->SetState(eRacingModeStateID::START);
    EXPECT_EQ(onboarding->steps, (std::vector<int>{53}));
    EXPECT_EQ(FtuxState(), "PUZZLE_RACE_BOOST_FTUX");
}

TEST_F(RaceOnboardingTest, TheCountdownWaitsForTheReleaseOnlyInTheFirstChallengeRace) {
    // Step 50 also makes RaceToCountdown hold the countdown back, so that it can start only on the
    // release.
    onboarding->step = 50;
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, false);
    MakeRace<RaceChallengeContext>();
    MakeVersusOnboarding();
    RaceToCountdown();
    EXPECT_EQ(FtuxState(), "RACE_LAUNCHER_FTUX");
    EXPECT_EQ(onboarding->step, 51);
    // Longer than a whole countdown, so one that had started by itself would already have left the
    // COUNTDOWN state.
    Run(5.0f);
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN") << "no countdown before the release";
    EXPECT_FALSE(CountdownRunning());
    ReleaseAcceleration();
    EXPECT_TRUE(CountdownRunning());
    EXPECT_TRUE(StateOf<RacingModeCountdownState>()->StartCountdownOnInit()) << "later countdowns start alone";
    ReleaseAcceleration();  // a second release changes nothing
    // A countdown after a pause starts by itself.
    race->SetState(eRacingModeStateID::COUNTDOWN);
    EXPECT_TRUE(CountdownRunning());
    EXPECT_EQ(onboarding->steps, (std::vector<int>{51})) << "the launcher lesson does not begin again";
}

TEST_F(RaceOnboardingTest, ALaunchOfHalfTheBoostCountsAsASuccess) {
    struct Case {
        float launch;
        const char* line;
    };
    // The two launches lie on either side of the limit: 0.5 itself is a success and 0.49 is not.
    // Only the voice line differs between them.
    for (const Case& c :
         {Case{0.5f, "ONBOARDING_VSRACE_LAUNCH_REACTION"}, Case{0.49f, "ONBOARDING_VSRACE_LAUNCH_RESTART"}}) {
        SCOPED_TRACE(c.launch);
        // The recorder is shared by both rows, so its step and its list are set back before each
        // one.
        onboarding->step = 51;
        onboarding->steps.clear();
        Car(ePlayerID::PLAYER_ONE, true);
        MakeRace<RaceChallengeContext>();
        MakeVersusOnboarding();
        // Set before START, since entering that state is what makes the onboarding judge the
        // launch.
        race->SetInitialBoostPercentage(ePlayerID::PLAYER_ONE, c.launch);
        race->SetState(eRacingModeStateID::START);
        const Names lines = VoiceOvers();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_EQ(onboarding->steps, (std::vector<int>{52, 53})) << "success or not, on to the boost lesson";
        EXPECT_EQ(FtuxState(), "RACE_BOOST_FTUX");
        // The onboarding is cleaned up first, while the race and cars it refers to still exist,
        // and the cars go last.
        ftux->Cleanup();
        race->Cleanup();
        vehicles->DestroyAllVehicles();
    }
}

TEST_F(RaceOnboardingTest, TheBoostLessonPausesTheRaceOnceWhileTheOnboardingKeepsRunning) {
    onboarding->step = 53;
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace<RaceChallengeContext>();
    MakeVersusOnboarding();
    ftux->SetState(eRaceFtuxStateID::RACE_BOOST_FTUX);
    ASSERT_EQ(FtuxState(), "RACE_BOOST_FTUX");

    // No lesson call has been made yet, so this boost must not be taken for the player's answer to
    // it.
    Boost(BoostEvent::BOOST_STARTED);
    EXPECT_FALSE(boost->AllowsPickupsSpawn()) << "a boost before the lesson's call counts for nothing";
    Boost(BoostEvent::BOOST_ENABLE);
    EXPECT_TRUE(stage->paused);
    EXPECT_TRUE(boost->AllowsBoostButtonTap());
    ASSERT_TRUE(boost->HandHintTimer().IsStarted());
    // The hint runs for 8 s and then restarts, so after 8.5 s about 7.5 s should be left, which
    // the two bounds below enclose.
    Run(8.5f);  // the stage stands still; the engine's frames run the onboarding and its hint
    EXPECT_TRUE(boost->HandHintTimer().IsStarted()) << "the hand hint restarts every 8 s";
    EXPECT_LT(boost->HandHintTimer().TimeLeft(), 8.0f);
    EXPECT_GT(boost->HandHintTimer().TimeLeft(), 7.0f);

    Boost(BoostEvent::BOOST_STARTED);
    EXPECT_FALSE(stage->paused);
    EXPECT_FALSE(boost->HandHintTimer().IsStarted());
    // The same event paused the race the first time. Now the lesson has had its pause, and further
    // boosts leave the race running.
    Boost(BoostEvent::BOOST_ENABLE);
    EXPECT_FALSE(stage->paused) << "once per race scene";
    // The lesson is completed when the boost ends, not when it starts, so step 54 is recorded only
    // now.
    Boost(BoostEvent::BOOST_ENDED);
    EXPECT_EQ(onboarding->steps, (std::vector<int>{54}));
    EXPECT_EQ(FtuxState(), RaceFtuxIdleState::IDLE_STATE_ID) << "on to its configured next state";
    const Names lines = VoiceOvers();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ONBOARDING_VSRACE_BOOST_CTA"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ONBOARDING_PUZZLERACE_BOOST_REACTION"), 1);
}

TEST_F(RaceOnboardingTest, WithoutABoostFromTheTrackTheBoostLessonHandsOverANitro) {
    VehiclePickupHandler* held = BoostLessonWithoutBoost(eVehiclePowerupPickupType::NONE);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->CurrentPickup(), eVehiclePowerupPickupType::NITRO);
    EXPECT_TRUE(stage->paused) << "the lesson shows the boost button over the paused race";
    EXPECT_TRUE(boost->AllowsBoostButtonTap());
    // Handing over the nitro does not finish the lesson; the step moves on only after the player
    // has used the boost.
    EXPECT_TRUE(onboarding->steps.empty());
}

TEST_F(RaceOnboardingTest, ACarHoldingAnotherPowerUpLetsTheBoostLessonGoOnToThePickups) {
    VehiclePickupHandler* held = BoostLessonWithoutBoost(eVehiclePowerupPickupType::OIL);
    ASSERT_NE(held, nullptr);
    // A held power-up is not replaced by a nitro. The lesson gives up its call instead and moves
    // on to step 54 without a pause.
    EXPECT_EQ(held->CurrentPickup(), eVehiclePowerupPickupType::OIL) << "the car keeps what it holds";
    EXPECT_FALSE(stage->paused);
    EXPECT_EQ(onboarding->steps, (std::vector<int>{54})) << "on to the pickup lesson";
    EXPECT_EQ(FtuxState(), RaceFtuxIdleState::IDLE_STATE_ID);
}

TEST_F(RaceOnboardingTest, LessonsAtAnotherStepEndAtOnce) {
    onboarding->step = 60;
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace<RaceChallengeContext>();
    MakeVersusOnboarding();
    ftux->SetState(eRaceFtuxStateID::RACE_BOOST_FTUX);
    EXPECT_EQ(FtuxState(), RaceFtuxIdleState::IDLE_STATE_ID);
    // The lesson has already ended, so a boost event that would otherwise pause the race must do
    // nothing.
    Boost(BoostEvent::BOOST_ENABLE);
    EXPECT_FALSE(stage->paused);
    // A full launch boost would count as a success at step 51; at step 60 it must record no step
    // either.
    race->SetInitialBoostPercentage(ePlayerID::PLAYER_ONE, 1.0f);
    race->SetState(eRacingModeStateID::START);
    EXPECT_TRUE(onboarding->steps.empty());
}

TEST_F(RaceOnboardingTest, TheFreeRacePauseMenuFollowsTheOnboarding) {
    struct Case {
        int step;
        bool seen;
        bool home;
        const char* back;
    };
    // The home button depends on the step alone: hidden at 80, shown at 90. The way back to the
    // main menu also needs the track selection to have been seen, so 90 without it still gives
    // "CLOSE".
    for (const Case& c :
         {Case{80, true, false, "CLOSE"}, Case{90, false, true, "CLOSE"}, Case{90, true, true, "GO_TO_RX_MAIN_MENU"}}) {
        SCOPED_TRACE(c.step);
        onboarding->step = c.step;
        onboarding->postRaceTrackSelectionSeen = c.seen;
        Car(ePlayerID::PLAYER_ONE, true);
        MakeRace();
        Engine::GameObject* node = Engine::GameObject::Create("RaceFtux");
        ftux = node->AddComponent<RaceFtuxContext>();
        ftux->SetInitialState(AddState<RaceFtuxIdleState>(node, nullptr));
        ftux->Initialize();
        // Read straight after Initialize, without entering the pause state, so the menu must be
        // configured by then.
        const auto* pause = StateOf<RacingModePauseState>();
        EXPECT_EQ(pause->ShowHomeButton(), c.home);
        EXPECT_EQ(pause->BackButtonFlowAction(), c.back);
        ftux->Cleanup();
        race->Cleanup();
        vehicles->DestroyAllVehicles();
    }
}

}  // namespace
}  // namespace RaceTesting
