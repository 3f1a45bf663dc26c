// A race from its initialisation to the hand-over to the payoff scene: the
// states in order (and after a restart), the pause with its resume through
// the countdown, restart and back, the lap and finish rules (two cars in one
// frame, an AI winner, a finished car's further lap ends, a one-lap road,
// the marketing camera), the skip buttons by onboarding step, a countdown
// that ends twice, and the records built at the end (the unfinished racers'
// 10 s, both humans' best times kept).
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "game/framework/events/RaceIntroSkippedGameEvent.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace RaceTesting;
using Names = std::vector<std::string>;

// Plays whole races by hand and checks the order of states, the winner, the clocks and the
// records. Each test creates its cars and sets any services or lap rules before MakeRace, then
// enters a state with SetState and lets frames run with RunUntil or Run. Cars do not drive to the
// line: LapEnd reports a finished lap, and the race's rules decide what follows. The states
// entered collect in a shared list, which tests clear or slice to look at one stretch of the race.
// The recording stage, the player seats and the telemetry hold what the race handed on.
class RaceFlowTest : public RaceTest {
protected:
    /// Every racer's clock and the race's winner as the finish left them.
    const RaceStatsHandler* Clock(ePlayerID id) const { return race->GetRaceStatsHandlerForPlayer(id); }
    // Gives the first recorded action with the key, or null if there is none, so callers check
    // before use. The pointer leads into the stage's list and holds only while that list is
    // unchanged.
    const ModeStageTesting::RecordingModeStage::Action* Action(std::string_view key) const {
        for (const auto& action : stage->actions)
            if (action.key == key) return &action;
        return nullptr;
    }
};

TEST_F(RaceFlowTest, ASixCarRaceRunsFromInitializationToThePayoffHandOver) {
    VehicleComponent* human = SixCars();
    MakeRace();
    ASSERT_EQ(race->RaceStatsHandlers().size(), 6u) << "one clock per racer with a car";
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    EXPECT_EQ(states, (Names{"INITIALIZE", "INTRO", "POST_INTRO", "COUNTDOWN", "START", "PLAY"}));
    EXPECT_EQ(players.clears, 1);
    EXPECT_EQ(ai->RaceStarts(), 1) << "player two is the computer";
    EXPECT_TRUE(Clock(ePlayerID::PLAYER_SIX)->IsActive());

    // Kept for two checks: that asking for the current state adds no entry, and later as the point
    // from which the finishing states are compared.
    const std::size_t started = states.size();
    race->SetState(eRacingModeStateID::PLAY);
    EXPECT_EQ(states.size(), started) << "the current state is not started again";

    Run(10.0f);
    LapEnd(human);
    EXPECT_EQ(Laps(human), 1);
    // The second lap then ends in VORTEX_END rather than in PLAY. The winner must still be named
    // and the clock stopped, and PAYOFF must follow; the finish rules test covers the direct way
    // from PLAY to PAYOFF.
    race->SwitchRaceState(eRacingModeStateID::VORTEX_END);  // the finish line's race-end sequence
    LapEnd(human);
    EXPECT_EQ(race->SPWinnerId(), ePlayerID::PLAYER_ONE);
    EXPECT_TRUE(race->IsRaceOver());
    EXPECT_FALSE(Clock(ePlayerID::PLAYER_ONE)->IsActive());
    EXPECT_EQ(human->GetVehicleContext()->CurrentStateID(), eVehicleStateID::WARP_TO_VORTEX);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::END));
    // Only the states after the first PLAY are compared, since the start of the race was checked
    // above.
    EXPECT_EQ(Names(states.begin() + static_cast<long>(started), states.end()), (Names{"VORTEX_END", "PAYOFF", "END"}));

    const auto* payoff = Action("GO_TO_RACE_PAYOFF_SCENE");
    ASSERT_NE(payoff, nullptr);
    EXPECT_FALSE(payoff->isPopUp);
    EXPECT_EQ(*Tamsel::Flow::FindParameter<bool>(payoff->parameters, "IS_PAYOFF"), true);
    EXPECT_EQ(*Tamsel::Flow::FindParameter<int>(payoff->parameters, "TOTAL_RED_WHEELS"), 1);
    const auto* visuals =
        Tamsel::Flow::FindParameter<std::vector<Engine::GameObject*>>(payoff->parameters, "AllVehicleVisuals");
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->size(), 6u);
    EXPECT_EQ(Tamsel::Flow::FindParameter<Engine::Behaviour*>(payoff->parameters, "CustomLoadingScreen"), nullptr);

    // The human's clock stopped at the finish, so it can be compared exactly with the saved
    // record. The AI's clock ran on to the end, which is why its result is compared with a
    // tolerance.
    const float humanTime = Clock(ePlayerID::PLAYER_ONE)->ElapsedTime();
    const float aiTime = Clock(ePlayerID::PLAYER_TWO)->ElapsedTime();
    ASSERT_NE(players.seats[ePlayerID::PLAYER_TWO].result, nullptr);
    // The clocks ran on for the rest of the frame in which END started.
    EXPECT_NEAR(players.seats[ePlayerID::PLAYER_TWO].result->Duration(), aiTime + 10.0f, kFrame * 1.5f)
        << "a racer still driving gets 10 s more";
    const auto saved = RaceResults::LoadRecord(kStageId);
    ASSERT_NE(saved, nullptr);
    EXPECT_FLOAT_EQ(saved->Duration(), humanTime) << "the human's record is saved";
    // The argument goes with the number of laps driven: 2 here, and 1 in the one-lap race of two
    // humans further down.
    EXPECT_EQ(saved->BestTimeFor(2), humanTime);
    EXPECT_EQ(ai->RacesCompleted(), 1) << "a free race moves the AI's difficulty";
    // -1 is the default given back when nothing is stored under the key, so any other value shows
    // that a save took place.
    EXPECT_NE(Tamsel::Saving::SaveManager::Instance()->Load(PlayerEvaluationHandler::DIFFICULTY_ADJUSTMENT_KEY, -1.0f),
              -1.0f)
        << "the evaluation is saved at the end";
}

TEST_F(RaceFlowTest, PauseResumesThroughTheCountdownAndRestartBeginsAgainWithoutThePostIntro) {
    VehicleComponent* human = SixCars();
    MakeRace();
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    Run(5.0f);
    LapEnd(human);
    StateOf<RacingModePlayState>()->TriggerPause();
    EXPECT_EQ(race->RaceStateId(), "PAUSE");
    EXPECT_TRUE(stage->paused);
    ASSERT_EQ(stage->actions.size(), 0u) << "the popup opens through the flow, not the stage";
    // The clock at the pause is the yardstick for both halves of the test: a resume must carry on
    // from it and a restart must fall below it.
    const float elapsed = Clock(ePlayerID::PLAYER_ONE)->ElapsedTime();

    // Cleared so that the list holds only what the resume starts; START must not appear, because
    // it would restart the clocks.
    states.clear();
    StateOf<RacingModePauseState>()->ResumePressed();
    EXPECT_TRUE(stage->paused) << "the stage stays paused during the countdown";
    // Long enough for the countdown and a short stretch of PLAY. A clock that ran through the
    // countdown would gain about 4 s, well over the 1.5 s allowed below.
    Run(4.0f);
    EXPECT_EQ(states, (Names{"COUNTDOWN", "PLAY"})) << "resuming goes straight to PLAY";
    EXPECT_FALSE(stage->paused);
    EXPECT_GE(Clock(ePlayerID::PLAYER_ONE)->ElapsedTime(), elapsed) << "no clock restarted";
    EXPECT_LE(Clock(ePlayerID::PLAYER_ONE)->ElapsedTime(), elapsed + 1.5f) << "nor ran during the countdown";
    EXPECT_TRUE(ui->RightControls()->gameObject()->activeSelf()) << "the one human's controls show again";

    // Set by hand so that the restart has a winner to clear; without it, the later check for NONE
    // would prove nothing.
    race->SetSPWinnerId(ePlayerID::PLAYER_TWO);
    StateOf<RacingModePlayState>()->TriggerPause();
    states.clear();
    StateOf<RacingModePauseState>()->RestartPressed();
    EXPECT_FALSE(stage->paused);
    // The resume came before this and the count is still 1, so resuming is not counted as a
    // restart.
    EXPECT_EQ(telemetry->Race().CurrentRacesRestarted, 1);
    EXPECT_EQ(ai->RaceResets(), 1);
    EXPECT_FALSE(hud.fullScreenMask->gameObject()->activeSelf()) << "the restart put the portal masks away";
    EXPECT_EQ(Laps(human), 0);
    EXPECT_EQ(race->SPWinnerId(), ePlayerID::NONE);
    EXPECT_FLOAT_EQ(race->RaceWinnerMargin(), 0.0f);
    EXPECT_FALSE(race->IsRaceOver());
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    EXPECT_EQ(states, (Names{"INITIALIZE", "INTRO", "COUNTDOWN", "START", "PLAY"}));
    // Before the pause the clock had run for at least the 5 s of driving, while PLAY has only just
    // begun again here.
    EXPECT_LT(Clock(ePlayerID::PLAYER_ONE)->ElapsedTime(), elapsed) << "START restarted the clocks";
}

TEST_F(RaceFlowTest, ThePauseBackClosesThePopupAndThenTriggersItsBackAction) {
    SixCars();
    MakeRace();
    auto* pause = StateOf<RacingModePauseState>();
    EXPECT_EQ(pause->BackButtonFlowAction(), "CLOSE");
    // The race was never paused in this test, so the flag is set by hand to give the back button
    // something to undo.
    stage->paused = true;
    pause->OnAndroidBackPressed();
    EXPECT_FALSE(stage->paused);
    EXPECT_EQ(pause->BackPresses(), 1) << "the default back sends CLOSE twice, as intended";
}

// In each case both cars are brought to one lap short of the finish and then sent over the line in
// a chosen order. An AI winner leaves the race running for the human, while the human's finish
// ends it whatever the others have done.
TEST_F(RaceFlowTest, FinishRules) {
    struct Case {
        const char* name;
        bool looping;
        int laps;
        bool aiFirst;
    };
    for (const Case c : {Case{"loop, human first", true, 2, false}, Case{"loop, AI first", true, 2, true},
                         Case{"one-lap road", false, 1, false}}) {
        SCOPED_TRACE(c.name);
        // The framework sets the fixture up once per test, not once per case. Tearing down first
        // gives each case a fresh scene and leaves the last one for the framework's own TearDown.
        TearDown();
        SetUp();
        laps->looping = c.looping;
        laps->laps = c.laps;
        VehicleComponent* human = Car(ePlayerID::PLAYER_ONE, true);
        VehicleComponent* computer = Car(ePlayerID::PLAYER_TWO, false);
        // The winning margin is this distance with its sign turned: 4 for the computer gives -4,
        // and -3 gives 3. A positive margin therefore belongs to a human win.
        ai->distances[computer] = c.aiFirst ? 4.0f : -3.0f;
        MakeRace();
        race->SetState(eRacingModeStateID::INITIALIZE);
        ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
        Run(2.0f);
        // With two laps this runs once and with one lap not at all, so no car has finished when
        // the loop ends.
        for (int lap = 1; lap < c.laps; ++lap) {
            LapEnd(human);
            LapEnd(computer);
        }
        EXPECT_EQ(race->SPWinnerId(), ePlayerID::NONE);
        if (c.aiFirst) {
            LapEnd(computer);
            EXPECT_EQ(race->SPWinnerId(), ePlayerID::PLAYER_TWO);
            EXPECT_FLOAT_EQ(race->RaceWinnerMargin(), -4.0f);
            EXPECT_EQ(race->RaceStateId(), "PLAY") << "the race goes on until the human finishes";
            EXPECT_FALSE(Clock(ePlayerID::PLAYER_TWO)->IsActive());
            // A third lap end for a car that finished after two; its count must stay at 2.
            LapEnd(computer);
            EXPECT_EQ(Laps(computer), c.laps) << "a finished car's further lap ends are ignored";
            LapEnd(human);
        } else {
            LapEnd(human);
            // The human's lap end has already moved the race to PAYOFF, and this one must not
            // replace the winner or the margin.
            LapEnd(computer);  // in the same frame: only its clock stops
            EXPECT_EQ(race->SPWinnerId(), ePlayerID::PLAYER_ONE);
            EXPECT_FLOAT_EQ(race->RaceWinnerMargin(), 3.0f);
            EXPECT_FALSE(Clock(ePlayerID::PLAYER_TWO)->IsActive());
        }
        EXPECT_EQ(Laps(human), c.laps);
        EXPECT_FALSE(Clock(ePlayerID::PLAYER_ONE)->IsActive());
        EXPECT_EQ(race->RaceStateId(), "PAYOFF");
    }
}

TEST_F(RaceFlowTest, TheMarketingCameraNeverEndsARace) {
    for (const bool looping : {true, false}) {
        SCOPED_TRACE(looping);
        TearDown();
        SetUp();
        laps->looping = looping;
        // With a single lap, the first lap end would normally finish the race, so three in a row
        // give it three chances to end wrongly.
        laps->laps = 1;
        VehicleComponent* human = Car(ePlayerID::PLAYER_ONE, true);
        MakeRace();
        race->SetState(eRacingModeStateID::INITIALIZE);
        ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
        race->SetIsMarketingCameraActive(true);
        for (int i = 0; i < 3; ++i) LapEnd(human);
        // Laps are still counted past the limit of 1; it is only the finish that the camera holds
        // back.
        EXPECT_EQ(Laps(human), 3);
        EXPECT_EQ(race->RaceStateId(), "PLAY");
        EXPECT_EQ(race->SPWinnerId(), ePlayerID::NONE);
    }
}

TEST_F(RaceFlowTest, TheSkipButtonShowsAfterStepFortyAndEndsTheIntroAtOnce) {
    auto onboarding = std::make_shared<TestOnboarding>();
    RacingServices::Set<IFtuxProgress>(onboarding);
    SixCars();
    MakeRace();
    int skips = 0;
    // The address of skips identifies the listener. The same delegate is used for removal, which
    // must happen before skips goes out of scope.
    Tamsel::Delegate<void(RaceIntroSkippedGameEvent&)> heard(&skips, [&](RaceIntroSkippedGameEvent&) { ++skips; });
    Utilities::GameEventDispatcher::AddEventHandler<RaceIntroSkippedGameEvent>(heard);
    // 40 is the last step without the button and 41 the first with it; the large step shows that
    // there is no upper limit near by.
    for (const int step : {40, 41, 99990}) {
        SCOPED_TRACE(step);
        onboarding->step = step;
        race->SetState(eRacingModeStateID::INITIALIZE);
        // No frame is run in between: SetState alone has to carry the race through INITIALIZE into
        // INTRO.
        ASSERT_EQ(race->RaceStateId(), "INTRO");
        EXPECT_EQ(hud.SkipIntroShown(), step > 40);
        if (step > 40) {
            ui->OnSkipIntroButtonFired();
            EXPECT_NE(race->RaceStateId(), "INTRO") << "no waiting for the 4 + 1 s";
            EXPECT_FALSE(hud.SkipIntroShown());
        }
        // Leaves the intro at step 40 too, where nothing was skipped, so each round begins from
        // the same state.
        race->SetState(eRacingModeStateID::PLAY);
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<RaceIntroSkippedGameEvent>(heard);
    // One event each for steps 41 and 99990, and none for step 40.
    EXPECT_EQ(skips, 2);
}

// Each human has a countdown of their own and each can report its end. Only the first report may
// move the race on, or START would run again and restart the clocks.
TEST_F(RaceFlowTest, ACountdownEndsItsStateOnceWhateverEndsIt) {
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    MakeRace();
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::COUNTDOWN));
    auto* countdown = StateOf<RacingModeCountdownState>();
    ASSERT_EQ(countdown->RaceCountdownInUse().size(), 2u) << "two humans, two countdowns";
    states.clear();
    RacingCountdown* first = countdown->RaceCountdownInUse()[0];
    // Reported twice by hand. With the second player's countdown running out below, that makes
    // three ends for one change of state.
    first->OnCountdownTimerDoneAction();
    first->OnCountdownTimerDoneAction();
    Run(4.0f);  // the second countdown finishes too
    EXPECT_EQ(states, (Names{"START", "PLAY"}));
}

TEST_F(RaceFlowTest, APuzzleRaceIsSkippedFromItsCountdownAfterStepFifty) {
    auto onboarding = std::make_shared<TestOnboarding>();
    onboarding->step = 51;
    // Registered before MakeRace, so the race finds this onboarding step when it is built and run.
    RacingServices::Set<IFtuxProgress>(onboarding);
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace<RaceChallengeContext>();
    race->SetIsFromPuzzleMode(true);
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::POST_INTRO));
    // Entering POST_INTRO is not enough: the popup is requested when the state gets a frame.
    Run(kFrame);
    ASSERT_EQ(stage->ActionKeys(), (Names{"GO_TO_STEERING_WHEEL_ONBOARDING_POPUP (popup)"}))
        << "step 51 opens the steering onboarding popup";
    race->SetState(eRacingModeStateID::COUNTDOWN);  // as leaving the popup does
    ASSERT_TRUE(hud.SkipPuzzleRaceShown());
    ui->OnPuzzleSkipButtonFired();
    EXPECT_EQ(race->RaceStateId(), "END");
    EXPECT_TRUE(telemetry->Challenge().DidSkipPuzzleRace);
    // Lets the countdown that was skipped run out, to show that its late end cannot pull the race
    // back to START.
    Run(4.0f);
    EXPECT_EQ(race->RaceStateId(), "END") << "the countdown's later end starts nothing";
    ASSERT_NE(players.seats[ePlayerID::PLAYER_ONE].result, nullptr);
    // A racer who has not finished would normally get 10 s on top, but START was never reached, so
    // the result stays at 0.
    EXPECT_FLOAT_EQ(players.seats[ePlayerID::PLAYER_ONE].result->Duration(), 0.0f)
        << "the clocks never started: no 10 s added";
}

TEST_F(RaceFlowTest, TheShortOnboardingShowsTheRaceControlsOnceInARunOfTheApp) {
    auto onboarding = std::make_shared<TestOnboarding>();
    onboarding->skipFtux = true;
    RacingServices::Set<IFtuxProgress>(onboarding);
    // The note that the controls were seen lasts for the whole run of the app. It is cleared here
    // so that earlier tests cannot suppress the popup, and again at the end for later ones.
    ShortFtuxManager::ResetSession();
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    race->SetState(eRacingModeStateID::POST_INTRO);
    Run(kFrame);
    EXPECT_EQ(stage->ActionKeys(), Names{"GO_TO_STEERING_WHEEL_ONBOARDING_POPUP (popup)"})
        << "the first race of the run";
    EXPECT_TRUE(ShortFtuxManager::SawFirstControls());
    // The race must leave POST_INTRO before it can enter it a second time, because setting the
    // current state again does nothing.
    race->SetState(eRacingModeStateID::COUNTDOWN);  // as leaving the popup does
    // Drops the first popup from the list, so an empty list later means that no second one was
    // opened.
    stage->actions.clear();
    race->SetState(eRacingModeStateID::POST_INTRO);
    Run(kFrame);
    EXPECT_TRUE(stage->ActionKeys().empty()) << "a later race goes on to its countdown";
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN");
    ShortFtuxManager::ResetSession();
}

TEST_F(RaceFlowTest, ARaceChallengeAgainstComputerCarsIsTheFirstRaceButLeavesTheDifficulty) {
    // Stored as false first, so that a true at the end can come only from this race.
    Tamsel::Saving::SaveManager::Instance()->Save(std::string(ShortFtuxManager::DID_FIRST_RACE_KEY), false);
    VehicleComponent* human = SixCars();
    MakeRace<RaceChallengeContext>();
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    Run(3.0f);
    LapEnd(human);
    race->SwitchRaceState(eRacingModeStateID::VORTEX_END);
    LapEnd(human);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::END));
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::DID_FIRST_RACE_KEY));
    // The six-car test drives the same course with the default context and counts 1 here, so the
    // difference comes from the challenge context.
    EXPECT_EQ(ai->RacesCompleted(), 0) << "only a free race moves the computer drivers' difficulty";
}

// The race runs to END like the others, but both cars are human, so the stored flag must keep the
// false written at the start.
TEST_F(RaceFlowTest, ARaceWithoutComputerCarsIsNoFirstRace) {
    Tamsel::Saving::SaveManager::Instance()->Save(std::string(ShortFtuxManager::DID_FIRST_RACE_KEY), false);
    VehicleComponent* one = Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    // One lap lets a single LapEnd finish the race.
    laps->laps = 1;
    MakeRace();
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    Run(3.0f);
    LapEnd(one);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::END));
    EXPECT_FALSE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::DID_FIRST_RACE_KEY));
}

// Player one stops at about 3 s. Player two is still driving at the end and gets 10 s more, so the
// second result is above 13 s. Both are written to the same stage's record, and the slower one
// must not wipe out the faster best time.
TEST_F(RaceFlowTest, TwoHumansKeepEitherHumansBestTime) {
    VehicleComponent* one = Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    laps->laps = 1;
    MakeRace();
    race->SetState(eRacingModeStateID::INITIALIZE);
    ASSERT_TRUE(RunUntil(eRacingModeStateID::PLAY));
    Run(3.0f);
    LapEnd(one);  // player two is still driving when the race ends
    ASSERT_TRUE(RunUntil(eRacingModeStateID::END));
    const auto& oneResult = players.seats[ePlayerID::PLAYER_ONE].result;
    const auto& twoResult = players.seats[ePlayerID::PLAYER_TWO].result;
    // Both results are read through pointers below, so the test stops here if either was not
    // built.
    ASSERT_TRUE(oneResult && twoResult);
    ASSERT_LT(oneResult->Duration(), twoResult->Duration());
    const auto saved = RaceResults::LoadRecord(kStageId);
    ASSERT_NE(saved, nullptr);
    EXPECT_FLOAT_EQ(saved->Duration(), twoResult->Duration()) << "the record is player two's";
    // The saved record thus holds two different times: its duration is player two's, and its best
    // for one lap is player one's.
    EXPECT_EQ(saved->BestTimeFor(1), oneResult->Duration()) << "player one's best time is kept";
    EXPECT_EQ(ai->RaceStarts(), 0) << "no computer opponent";
}

}  // namespace
