// The steering schemes and their controller, driven by scripted fingers
// through the touch manager: the finger scheme's ratio by distance and
// sensitivity, the lift of one of two fingers, the edge zones' holds and
// grace period, the two-player cutoff, touches only in play, the settings
// event of one seat, and the inactivity popups.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/saving/SaveManager.h"
#include "game/debug/RacingModeDebugButtons.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "tests/game/racing/RaceControlsTestScene.h"

namespace RaceTesting {
namespace {

using Engine::TouchPhase;
using Mode = eRaceControlsPlayerMode;

class SteeringControlTest : public RaceControlsTest {
protected:
    /// One finger down at the centre, moved by dx pixels, still held.
    void Slide(float dx, int id = 0) {
        // Two frames, one for the touch and one for the move. No Ended follows, so the finger
        // still steers when the test reads the ratio, and Lift must end it.
        Touch({{At(id, 400, TouchPhase::Began)}, {At(id, 400 + dx, TouchPhase::Moved)}});
    }
    // The empty frame after the Ended one lets the controls run once with no finger on the screen.
    void Lift(float x, int id = 0) { Touch({{At(id, x, TouchPhase::Ended)}, {}}); }
};

TEST_F(SteeringControlTest, FingerRatioFollowsTheDistanceOverTheSensitiveHalfRange) {
    struct Case {
        float sensitivity;
        float widthFraction;
        float ratio;
    };
    const Case cases[] = {{1, 0.25f, 1.0f}, {1, 0.125f, 0.5f}, {1, -0.25f, -1.0f}, {1, -0.125f, -0.5f},
                          {2, 0.25f, 0.5f}, {2, 0.5f, 1.0f},   {1, 0.4f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensitivity " << c.sensitivity << ", moved " << c.widthFraction);
        // Saved before the controls are made, so that they start with this case's sensitivity.
        Tamsel::Saving::SaveManager::Instance()->Save("SteeringSensitivitySINGLEPLAYER", c.sensitivity);
        VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
        Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE);
        ctl.controller->SwitchControlScheme(ctl.finger);
        Slide(c.widthFraction * kWidth);
        EXPECT_NEAR(ctl.controller->CurrentMotionRangeRatio(), c.ratio, 1e-4f);
        EXPECT_NEAR(Target(car), 85.0f * c.ratio, 1e-3f) << "the linear curve at full lock gives 85";
        ASSERT_TRUE(car->CurrentInputRatio().has_value()) << "the car hears the ratio while a finger steers";
        EXPECT_NEAR(*car->CurrentInputRatio(), c.ratio, 1e-4f);
        Lift(400 + c.widthFraction * kWidth);
        EXPECT_FLOAT_EQ(ctl.controller->CurrentMotionRangeRatio(), 0.0f);
        EXPECT_FLOAT_EQ(Target(car), 0.0f);
        // After the lift the car has no input ratio at all, which is different from a finger held
        // at ratio 0.
        EXPECT_FALSE(car->CurrentInputRatio().has_value());
        // The order matters: ctl refers to an element of controls, so CleanUp must run before the
        // list is cleared. Unregistering the car leaves seat one free for the next case.
        ctl.controller->CleanUp();
        controls.clear();
        vehicles->UnRegisterVehicle(car);
    }
}

// The events are raised on the swipe detector directly, without the touch manager, so the test
// alone decides which finger each one belongs to.
TEST_F(SteeringControlTest, OneOfTwoFingersLiftedGoesStraightAndTheOtherSteersFromItsOwnStart) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
    Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE);
    ctl.controller->SwitchControlScheme(ctl.finger);
    // Two fingers on the area, as the swipe detector reports them.
    const auto touch = [](int id, float x) {
        Tamsel::Input::TouchEvent e;
        e.FingerId = id;
        e.Position = {x, 300};
        return e;
    };
    ctl.swipe->SwipeBegan.Invoke(touch(0, 100));
    ctl.swipe->SwipeBegan.Invoke(touch(1, 500));
    // Finger 1 has moved 200 of the screen's 800 pixels, a quarter of the width, which is full
    // lock.
    ctl.swipe->SwipeMoved.Invoke(touch(1, 700), {});
    EXPECT_NEAR(ctl.controller->CurrentMotionRangeRatio(), 1.0f, 1e-4f);
    // Finger 0 never moved, yet its lift resets the steering to straight. Finger 1 is still down
    // and takes effect again with its next move.
    ctl.swipe->TouchEnded.Invoke(touch(0, 100));
    EXPECT_FLOAT_EQ(ctl.controller->CurrentMotionRangeRatio(), 0.0f);
    EXPECT_FLOAT_EQ(Target(car), 0.0f);
    // From 500 to 550 is 50 of 200 pixels, so 0.25. Measured from finger 1's last position at 700
    // the ratio would be -0.75, and from finger 0's start at 100 it would be 1.
    ctl.swipe->SwipeMoved.Invoke(touch(1, 550), {});
    EXPECT_NEAR(ctl.controller->CurrentMotionRangeRatio(), 0.25f, 1e-4f) << "from finger 1's own start at 500";
}

TEST_F(SteeringControlTest, NoFittingScreenEntryFallsBackToHalfTheScreenWithAWarning) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE, false);
    ctl.finger->m_ScreenSizeInputDatas = {{3.0f, 0.8f}};  // the display reports no size: 0 fits 3 (>= 0)
    ctl.controller->Initialize();
    EXPECT_FLOAT_EQ(ctl.finger->ScreenWidthRatioFullRange(), 0.8f);
    // Ends the first initialisation before the entries are swapped; the range is chosen in
    // Initialize, so a new list counts only after another call.
    ctl.controller->CleanUp();
    ctl.finger->m_ScreenSizeInputDatas = {};
    Engine::ScopedLogCapture log;
    ctl.controller->Initialize();
    EXPECT_FLOAT_EQ(ctl.finger->ScreenWidthRatioFullRange(), 0.5f);
    EXPECT_TRUE(log->Contains("No screen-size entry fits"));
    ctl.controller->UpdateDirection(kFrame);
    // This debug value is static and would outlive the controller, so CleanUp has to empty it
    // again.
    EXPECT_EQ(RacingModeDebugButtons::s_DefaultScreenInputRange, 0.5f);
    ctl.controller->CleanUp();
    EXPECT_FALSE(RacingModeDebugButtons::s_DefaultScreenInputRange.has_value());
}

// Selects the edge scheme for a single car and records its began and ended events in order. The
// handlers are added after the switch, so the list starts with the first touch a test makes.
class EdgeTapTest : public SteeringControlTest {
protected:
    void SetUp() override {
        SteeringControlTest::SetUp();
        car = SteeringCar(ePlayerID::PLAYER_ONE);
        ctl = &MakeControls(ePlayerID::PLAYER_ONE);
        ctl->controller->SwitchControlScheme(ctl->edge);
        ctl->edge->OnInputBegan().Add({this, &EdgeTapTest::Began});
        ctl->edge->OnInputEnded().Add({this, &EdgeTapTest::Ended});
    }
    void Began(VehicleControlScheme*) { events.push_back("began"); }
    void Ended(VehicleControlScheme*) { events.push_back("ended"); }

    VehicleComponent* car = nullptr;
    Controls* ctl = nullptr;
    std::vector<std::string> events;
};

// The ratio is a sum over updates, not the held time itself. After two frames of 0.1 s the held
// time is 0.2 s but the ratio is 0.1 + 0.2 = 0.3, which gives a target of 25.5.
TEST_F(EdgeTapTest, AHoldGrowsTheRatioPerUpdateAndBothZonesGoStraight) {
    Touch({{At(0, 700, TouchPhase::Began)}});
    Touch({{At(0, 700, TouchPhase::Stationary)}});
    // Two updates: +0.1 then +0.2 (t over a maximum held time of 1 s, once per update).
    EXPECT_NEAR(ctl->controller->CurrentMotionRangeRatio(), 0.3f, 1e-4f);
    EXPECT_NEAR(Target(car), 85.0f * 0.3f, 1e-3f);
    Touch({{At(0, 700, TouchPhase::Stationary), At(1, 100, TouchPhase::Began)}});
    EXPECT_TRUE(ctl->left->IsTouching());
    EXPECT_FLOAT_EQ(ctl->controller->CurrentMotionRangeRatio(), 0.0f) << "the second zone resets the ratio";
    EXPECT_FLOAT_EQ(Target(car), 0.0f) << "both held: straight";
    EXPECT_EQ(events, (std::vector<std::string>{"began"})) << "the second zone raises no new began";
}

// A hold shorter than 0.15 s is not ended by its lift; the zone waits out a grace period in which
// a new tap carries the hold on. The first tap is always on the right, and the re-tap lands on the
// right or the left. Neither raises a second began, but the direction follows the zone tapped
// last.
TEST_F(EdgeTapTest, AQuickReTapInTheGracePeriodContinuesOnTheSameSideOnly) {
    struct Case {
        const char* name;
        float retapX;
        std::vector<std::string> events;
        int direction;
    };
    const Case cases[] = {{"same side", 650, {"began"}, 1}, {"other side", 100, {"began"}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's controls, so the events of the first must not count in
        // the second.
        events.clear();
        EdgeTapZone* zone = c.direction > 0 ? ctl->right : ctl->left;
        Touch({{At(0, 700, TouchPhase::Began)}, {At(0, 700, TouchPhase::Ended)}});  // 0.1 s < 0.15 s
        EXPECT_TRUE(ctl->right->IsInGracePeriod());
        // No finger is on the screen here: the grace period alone keeps the controller in a hold.
        EXPECT_TRUE(ctl->controller->IsTouching());
        Touch({{At(0, c.retapX, TouchPhase::Began)}});
        EXPECT_EQ(events, c.events) << "a re-tap continues the hold; the other zone joins a hold in progress";
        EXPECT_EQ(zone->TouchDirection(), c.direction);
        EXPECT_NEAR(zone->TimeSinceTouchStart(), kFrame, 1e-5f) << "the hold restarted at the re-tap";
        // One frame for the lift and four empty ones make 0.5 s, well past the 0.15 s of grace.
        Touch({{At(0, c.retapX, TouchPhase::Ended)}, {}, {}, {}, {}});  // lifted early, then the grace runs out
        EXPECT_FALSE(ctl->controller->IsTouching());
        EXPECT_FALSE(car->CurrentInputRatio().has_value());
        if (c.direction > 0) {
            EXPECT_EQ(events.back(), "ended");
        }
        Idle(1.0f);  // the other zone's own grace runs out too
    }
}

// There are two ways to end a hold. A tap of 0.1 s leaves only began in the list until the grace
// period has run out, while a hold of 0.2 s is already past it and ends in the frame of the lift,
// without idle time.
TEST_F(EdgeTapTest, TheGracePeriodRunningOutEndsTheHoldAsALongHoldDoes) {
    Touch({{At(0, 700, TouchPhase::Began)}, {At(0, 700, TouchPhase::Ended)}});
    EXPECT_EQ(events, (std::vector<std::string>{"began"}));
    Idle(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(ctl->right->TouchDirection(), 0);
    EXPECT_FLOAT_EQ(Target(car), 0.0f);
    events.clear();
    Touch({{At(0, 700, TouchPhase::Began)}, {At(0, 700, TouchPhase::Stationary)}, {At(0, 700, TouchPhase::Ended)}});
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"})) << "held past the grace: ends at once";
}

// Each player has half of the 800 pixels, split into a left and a right zone: player one's half
// runs from 0 to 400 with its cutoff at 200, player two's from 400 to 800 with its cutoff at 600.
TEST_F(SteeringControlTest, TwoPlayerZonesCutAtTheMiddleOfEachHalf) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    SteeringCar(ePlayerID::PLAYER_TWO);
    Controls& one = MakeControls(ePlayerID::PLAYER_ONE);
    EXPECT_FLOAT_EQ(one.left->DirectionCutoff(), 200.0f);
    // An orthographic size is half the visible height, so twice the size times the aspect is the
    // visible width.
    const float w = 2.0f * camera->orthographicSize * camera->aspect();  // the screen in GUI units
    // A zone is a quarter of the screen wide. With its centre at w / 8 it reaches from its own
    // origin to w / 4, so it begins at the cutoff line and does not cross it.
    EXPECT_NEAR(one.edge->m_RightSideCollider->size().x, w / 4, 1e-3f);
    EXPECT_NEAR(one.edge->m_RightSideCollider->center().x, w / 8, 1e-3f);
    EXPECT_NEAR(one.finger->m_SwipeCollider->size().x, w / 2, 1e-3f);
    Controls& two = MakeControls(ePlayerID::PLAYER_TWO);
    EXPECT_FLOAT_EQ(two.right->DirectionCutoff(), 600.0f);
    Tamsel::Input::TouchEvent at;
    at.Position = {0.3f * kWidth, 300};
    // 0.3 of 800 is 240, right of the cutoff at 200 but left of the screen's middle, so a cutoff
    // at the middle would give -1 here.
    one.left->OnTouchBegan(at);
    EXPECT_EQ(one.left->TouchDirection(), 1) << "0.3 of the width is right of player one's cutoff";
}

// Adds an onboarding that is still running: in TestOnboarding only step 99990 counts as completed,
// and the inactivity popups depend on that.
class SteeringControllerTest : public SteeringControlTest {
protected:
    void SetUp() override {
        SteeringControlTest::SetUp();
        onboarding = std::make_shared<TestOnboarding>();
        onboarding->step = 42;
        RacingServices::Set<IFtuxProgress>(onboarding);
    }
    std::shared_ptr<TestOnboarding> onboarding;
};

// Follows one controller through the race states. Touches are off at first, come on in PLAY and go
// off again at the countdown, which also loads the saved choice, so a scheme saved during play is
// in use from the next countdown.
TEST_F(SteeringControllerTest, TouchesComeOnInPlayAndTheSavedSchemeIsReloadedAtTheCountdown) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    MakeSteeringRace();
    Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE);
    EXPECT_EQ(ctl.controller->CurrentVehicleScheme(), ctl.finger) << "finger steering by default";
    EXPECT_FALSE(ctl.finger->AreTouchesActive());
    EXPECT_FALSE(ctl.edge->AreTouchesActive());
    race->SetState(eRacingModeStateID::PLAY);
    EXPECT_TRUE(ctl.finger->AreTouchesActive());
    Tamsel::Saving::SaveManager::Instance()->Save("UseFingerControlSchemeSINGLEPLAYER", false);
    race->SetState(eRacingModeStateID::COUNTDOWN);
    EXPECT_EQ(ctl.controller->CurrentVehicleScheme(), ctl.edge);
    EXPECT_FALSE(ctl.edge->AreTouchesActive());
    EXPECT_FALSE(ctl.finger->AreTouchesActive());
}

// Both controllers are there when the event is dispatched, and its player mode decides which one
// reacts. Player one must keep both its scheme and its sensitivity of 1.
TEST_F(SteeringControllerTest, ASeatsSettingsEventSwitchesOnlyThatSeat) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    SteeringCar(ePlayerID::PLAYER_TWO);
    MakeSteeringRace();
    Controls& one = MakeControls(ePlayerID::PLAYER_ONE);
    Controls& two = MakeControls(ePlayerID::PLAYER_TWO);
    RaceControlsSettingsGameEvent event(2.0f, false, true, false, Mode::MULTIPLAYER_2P);
    Utilities::GameEventDispatcher::DispatchEvent(event);
    EXPECT_EQ(two.controller->CurrentVehicleScheme(), two.edge);
    EXPECT_TRUE(two.edge->AreTouchesActive()) << "the chosen scheme's touches stay on";
    EXPECT_EQ(one.controller->CurrentVehicleScheme(), one.finger);
    // The new sensitivity reaches the finger scheme even though this seat has just moved to the
    // edge scheme, so it is already there if the player switches back.
    EXPECT_FLOAT_EQ(two.finger->SteeringSensitivityMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(one.finger->SteeringSensitivityMultiplier(), 1.0f);
}

// The limit is 12 s: nothing may open after 11.5 s, and one more second passes it. Whether a
// scheme has been saved selects the hint or the onboarding popup, and a completed onboarding or a
// paused stage allows neither.
TEST_F(SteeringControllerTest, TwelveIdleSecondsInPlayOpenTheSteeringPopup) {
    struct Case {
        const char* name;
        bool schemeSaved;
        int step;
        bool pauseStage;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"no scheme chosen yet", false, 42, false, {"GO_TO_STEERING_WHEEL_ONBOARDING_POPUP (popup)"}},
        {"a scheme chosen", true, 42, false, {"GO_TO_STEERING_WHEEL_HINT_POPUP (popup)"}},
        {"onboarding completed", false, 99990, false, {}},
        {"stage paused", false, 42, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.schemeSaved) Tamsel::Saving::SaveManager::Instance()->Save("UseFingerControlSchemeSINGLEPLAYER", true);
        onboarding->step = c.step;
        stage->actions.clear();
        stage->paused = false;
        VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
        MakeSteeringRace();
        Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE);
        race->SetState(eRacingModeStateID::PLAY);
        // Paused only after the change to PLAY, so this case differs from the first in the pause
        // alone.
        stage->paused = c.pauseStage;
        Idle(11.5f);
        EXPECT_TRUE(stage->actions.empty());
        Idle(1.0f);
        EXPECT_EQ(stage->ActionKeys(), c.actions);
        // Opening a popup pauses the stage. It must therefore be paused when an action was
        // expected or when the test paused it, and still be running in the case with the completed
        // onboarding.
        EXPECT_EQ(stage->paused, !c.actions.empty() || c.pauseStage);
        if (!c.actions.empty()) {
            EXPECT_TRUE(hud.fade->enabled()) << "the race fades under the popup";
        }
        ctl.controller->CleanUp();
        controls.clear();
        vehicles->UnRegisterVehicle(car);
        // The saved scheme must not reach the next case, where its presence alone would select the
        // other popup.
        Tamsel::Saving::SaveManager::Instance()->ClearPreferences();
    }
}

// Any steering starts the count over. The 10 s before the slide and the 5 s with the finger down
// do not add to the 11 s after the lift, which alone stay under 12. The 5 s after PAUSE would
// bring that to 16, so the popup stays away only because the count stops outside PLAY.
TEST_F(SteeringControllerTest, SteeringInputStopsTheIdleCountAndLeavingPlayStopsIt) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    MakeSteeringRace();
    Controls& ctl = MakeControls(ePlayerID::PLAYER_ONE);
    race->SetState(eRacingModeStateID::PLAY);
    Idle(10.0f);
    Slide(100);  // steering holds off the count while the finger is down
    Idle(5.0f);
    EXPECT_TRUE(stage->actions.empty());
    Lift(500);
    Idle(11.0f);
    EXPECT_TRUE(stage->actions.empty()) << "the count restarted at the lift";
    race->SetState(eRacingModeStateID::PAUSE);
    Idle(5.0f);
    EXPECT_TRUE(stage->actions.empty());
    EXPECT_FALSE(ctl.controller->IsInactive());
}

// Each player has a count of their own, and the later one decides. Player two's slide after 6 s
// restarts only their count: 6.5 s later player one is past 12 s but player two is not, and after
// another 6 s both are, so the shared popup opens, once.
TEST_F(SteeringControllerTest, TheTwoPlayerHintWaitsForBothPlayersToBeIdle) {
    SteeringCar(ePlayerID::PLAYER_ONE);
    SteeringCar(ePlayerID::PLAYER_TWO);
    MakeSteeringRace();
    const float w = 2.0f * camera->orthographicSize * camera->aspect();
    // Moves the two swipe areas to the centres of their halves, so that the touch at x = 700 below
    // lands in player two's area only.
    MakeControls(ePlayerID::PLAYER_ONE).swipe->transform()->setPosition({-w / 4, 0, 0});  // the HUD's halves
    MakeControls(ePlayerID::PLAYER_TWO).swipe->transform()->setPosition({w / 4, 0, 0});
    race->SetState(eRacingModeStateID::PLAY);
    Idle(6.0f);
    Touch({{At(0, 700, TouchPhase::Began)}, {At(0, 780, TouchPhase::Moved)}, {At(0, 780, TouchPhase::Ended)}});
    Idle(6.5f);
    EXPECT_TRUE(stage->actions.empty()) << "player one is idle, player two steered 6 s ago";
    Idle(6.0f);
    EXPECT_EQ(stage->ActionKeys(), (std::vector<std::string>{"GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP (popup)"}));
}

}  // namespace
}  // namespace RaceTesting
