// The race HUD: the layouts bound by the saved side and the number of humans,
// the pause button's anchor and its handler, the side swap, the button rule,
// the fade, and the widgets: the 3-2-1-GO countdown, the lap counter with its
// final lap, the race time format, the wrong-way hold, the placement triggers
// and the notch bar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/VehicleWrongWayGameEvent.h"
#include "game/framework/ui/ITapHint.h"
#include "game/racing/hud/DiscreteProgressBar.h"
#include "game/racing/hud/RacePlacementAnimation.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace RaceTesting;
using Tamsel::Racing::Audio::RacingAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// Adds a known saved side and English texts to the race scene, and helpers to read the side and
// the pause button's parent.
class RaceHUDTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The save manager is shared between tests and several of them change the side, so it is
        // put back to 0 here. With one human, 0 picks the right layout and 1 the left.
        Tamsel::Saving::SaveManager::Instance()->Save(RaceModeUI::SINGLE_PLAYER_UI_LOCATION, 0);
        // The shipped English texts.
        auto texts = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        texts->ReadsTables = true;
        // The lap tests compare whole strings such as "LAP 1/3" and "FINAL LAP", so the locale has
        // to be fixed.
        texts->SetLocale(*Tamsel::Localization::Locale::Parse("en"));
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(texts);
    }
    void TearDown() override {
        // The service is registered globally, so it is taken out again to keep these texts from
        // reaching tests of other fixtures.
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(nullptr);
        RaceTest::TearDown();
    }
    static void SaveSide(int side) {
        Tamsel::Saving::SaveManager::Instance()->Save(RaceModeUI::SINGLE_PLAYER_UI_LOCATION, side);
    }
    // A side that was never saved reads as 0, the same as a saved 0.
    static int SavedSide() {
        return Tamsel::Saving::SaveManager::Instance()->Load(RaceModeUI::SINGLE_PLAYER_UI_LOCATION, 0);
    }
    // The HUD places the pause button by reparenting it, so comparing parents tells which anchor
    // is in use.
    Engine::Transform* PauseParent() const { return hud.pause->transform()->parent(); }
    /// Seconds of engine frames (the countdowns advance themselves).
    static void EngineSeconds(float seconds) { Frames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }
};

TEST_F(RaceHUDTest, TheSavedSideAndTheHumansPickTheLayoutsAndThePauseAnchor) {
    struct Case {
        const char* name;
        int humans;
        int savedSide;
        // Which layouts should be in use; `split` stands for both split-screen layouts at once.
        bool left, right, split;
    };
    for (const Case& c : {Case{"saved 1", 1, 1, true, false, false}, Case{"nothing saved", 1, 0, false, true, false},
                          Case{"two humans", 2, 1, false, false, true}}) {
        SCOPED_TRACE(c.name);
        // Saved before the controls are assigned, because the assignment is what the expectations
        // below check.
        SaveSide(c.savedSide);
        Car(ePlayerID::PLAYER_ONE, true);
        if (c.humans == 2) Car(ePlayerID::PLAYER_TWO, true);
        // An AI car joins in every row, to show that only humans count when the layouts are
        // picked.
        Car(ePlayerID::PLAYER_THREE, false);
        MakeRace();
        race->SetIsMultiplayer(c.humans == 2);
        ui->AssignPlayerControls(vehicles.get());
        EXPECT_EQ(ui->LeftControls()->IsInUse(), c.left);
        EXPECT_EQ(ui->RightControls()->IsInUse(), c.right);
        EXPECT_EQ(ui->CurrentMultiplayerLeftControls()->IsInUse(), c.split);
        EXPECT_EQ(ui->CurrentMultiplayerRightControls()->IsInUse(), c.split);
        // Split screen takes precedence over the side. The two-human row saves side 1 and still
        // expects the centre top anchor, not the left one.
        EXPECT_EQ(PauseParent(), c.split ? hud.centerTopAnchor : c.left ? hud.leftAnchor : hud.rightAnchor);
        if (c.split) {
            EXPECT_EQ(ui->GetRaceUIPlayer(ePlayerID::PLAYER_TWO), ui->CurrentMultiplayerRightControls());
        }
        EXPECT_EQ(ui->GetRaceUIPlayer(ePlayerID::PLAYER_SIX), nullptr) << "no HUD for that player";
        // Each row needs a race of its own. The old race is cleaned up while its vehicles still
        // exist, then they are destroyed, and a new manager is registered so that the next row
        // starts without cars.
        race->Cleanup();
        vehicles->DestroyAllVehicles();
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set(vehicles);
    }
}

TEST_F(RaceHUDTest, SwappingTwiceComesBackKeepingButtonsAndBars) {
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, false);
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    // The arguments are acceleration, boost, and whether the wheel is forced. Here only the boost
    // button is asked for, and that choice has to survive the swap.
    ui->SetRaceButtonsStatus(false, true, false);
    // Two different ratios, so that bars exchanged or reset by the swap would show up.
    ui->UpdatePlayerProgressBars(0.25f, 0.5f);

    // The test starts on side 0 with the right layout, so the first swap saves 1 and moves to the
    // left one.
    ui->SwapControls(vehicles.get());
    EXPECT_EQ(SavedSide(), 1);
    EXPECT_TRUE(ui->LeftControls()->IsInUse());
    EXPECT_FALSE(ui->RightControls()->IsInUse());
    EXPECT_EQ(PauseParent(), hud.leftAnchor);
    EXPECT_TRUE(hud.left.boost->shown) << "the boost button stays shown";
    EXPECT_FALSE(hud.left.acceleration->shown);
    EXPECT_FLOAT_EQ(ui->LeftSideProgressRatio(), 0.25f);
    EXPECT_FLOAT_EQ(ui->RightSideProgressRatio(), 0.5f);

    // The second swap goes from 1 back to 0, which shows that the swap toggles the side and does
    // not just set it.
    ui->SwapControls(vehicles.get());
    EXPECT_EQ(SavedSide(), 0);
    EXPECT_TRUE(ui->RightControls()->IsInUse());
    EXPECT_EQ(PauseParent(), hud.rightAnchor);
}

TEST_F(RaceHUDTest, ASwapInATwoPlayerRaceOnlyFlipsTheSavedSide) {
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    MakeRace();
    race->SetIsMultiplayer(true);
    ui->AssignPlayerControls(vehicles.get());
    // The saved side goes from 0 to 1 for later single-player races, while the split-screen
    // layouts stay in use and the left single-player layout stays out of use.
    ui->SwapControls(vehicles.get());
    EXPECT_EQ(SavedSide(), 1);
    EXPECT_FALSE(ui->LeftControls()->IsInUse());
    EXPECT_TRUE(ui->CurrentMultiplayerLeftControls()->IsInUse());
}

TEST_F(RaceHUDTest, BothButtonsAskedAtOnceIsReportedAndHonoured) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    // The capture has to exist before the call below, or the error would be logged without being
    // recorded.
    Engine::ScopedLogCapture log;
    // Asking for both buttons logs an error but is not refused: both appear, and the wheel comes
    // with the boost button.
    ui->SetRaceButtonsStatus(true, true, false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, std::string(RaceUIPlayer::BOTH_BUTTONS_ERROR)));
    EXPECT_TRUE(hud.right.acceleration->shown);
    EXPECT_TRUE(hud.right.boost->shown);
    EXPECT_TRUE(hud.right.wheel->shown);
    ui->SetRaceButtonsStatus(true, false, false);
    EXPECT_FALSE(hud.right.boost->shown);
    EXPECT_FALSE(hud.right.wheel->shown) << "the wheel goes with the boost unless forced";
}

/// A tapping hand that keeps what it was asked.
class TestTapHint final : public Engine::Behaviour, public ITapHint {
public:
    void InitializeTapHint() override { ++initialized; }
    // Keeps each position, so a test can check both how often the hand was shown and where.
    void ShowTapHint(Engine::Vector3 position) override { shownAt.push_back(position); }
    void HideTapHint() override { ++hidden; }
    void CleanUpTapHint() override {}
    int initialized = 0;
    int hidden = 0;
    std::vector<Engine::Vector3> shownAt;
};

TEST_F(RaceHUDTest, TheBoostLessonsHandTapsInFrontOfTheBoostButtonAndHides) {
    Car(ePlayerID::PLAYER_ONE, true);
    auto* tap = Engine::GameObject::Create("TapHint")->AddComponent<TestTapHint>();
    MakeRace();
    // Set before Initialize, since that call initializes the hint; the count of 1 below confirms
    // it.
    ui->SetTapHint(tap);
    ui->Initialize(race);
    EXPECT_EQ(tap->initialized, 1);
    ui->AssignPlayerControls(vehicles.get());
    RaceUIPlayer* player = ui->GetRaceUIPlayer(ePlayerID::PLAYER_ONE);
    ASSERT_NE(player, nullptr);
    player->TriggerCTAOnBoostButton(false);
    EXPECT_TRUE(tap->shownAt.empty()) << "no hand asked";
    player->TriggerCTAOnBoostButton(true);
    ASSERT_EQ(tap->shownAt.size(), 1u);
    // Nothing in the test moves the button, so the expected depth is the bare offset.
    EXPECT_FLOAT_EQ(tap->shownAt[0].z, RaceUIPlayer::TAP_HINT_Z_OFFSET) << "in front of the button";
    player->StopCTAOnBoostButton();
    EXPECT_EQ(tap->hidden, 1);
}

TEST_F(RaceHUDTest, APauseButtonDisabledForTheRaceStaysHiddenAndDeaf) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    int presses = 0;
    Tamsel::Delegate<void()> pressed(&presses, [&] { ++presses; });
    ui->OnPauseButtonPressed.Add(pressed);
    ui->SetPauseButtonsActive(true);
    EXPECT_TRUE(hud.pause->gameObject()->activeSelf());
    // This call comes while the button is showing. The calls that follow check that hiding still
    // works and that a later request to show is refused.
    ui->SetEnablePauseButtonDuringRace(false);
    ui->SetPauseButtonsActive(false);
    ui->SetPauseButtonsActive(true);
    EXPECT_FALSE(hud.pause->gameObject()->activeSelf());
    // Fired directly on the component, so the inactive object does not stop it. One press counts
    // exactly once: the calls after the disabling neither removed the handler nor added a second
    // one.
    hud.pause->ButtonFiredResponse();
    EXPECT_EQ(presses, 1) << "its handler was left as it was";
}

TEST_F(RaceHUDTest, TheFadeSnapsInAndAFadeOutWithTheFadeOffDoesNothing) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    ASSERT_NE(ui->FadeMaterial(), nullptr);
    EXPECT_FALSE(hud.fade->enabled());
    // The quad is off at this point, and a gradual fade-out must not switch it on just to fade it
    // away.
    ui->FadeOut(false);
    EXPECT_FALSE(hud.fade->enabled());
    // All four channels differ, so mixed-up channels would be noticed. No frame runs before the
    // checks, so the colour must be complete when the call returns.
    ui->FadeIn(true, Engine::Color{1.0f, 0.5f, 0.25f, 0.75f});
    EXPECT_TRUE(hud.fade->enabled());
    EXPECT_FLOAT_EQ(ui->FadeMaterial()->GetColor(RaceModeUI::FADE_COLOR_KEY).a, 0.75f);
    EXPECT_FLOAT_EQ(ui->FadeMaterial()->GetColor(RaceModeUI::FADE_COLOR_KEY).g, 0.5f);
    ui->FadeOut(true);
    EXPECT_FALSE(hud.fade->enabled());
    // Snapping out also clears the alpha in the material, besides disabling the renderer.
    EXPECT_FLOAT_EQ(ui->FadeMaterial()->GetColor(RaceModeUI::FADE_COLOR_KEY).a, 0.0f);
}

TEST_F(RaceHUDTest, AHUDWithoutACarOnOneLaneShowsNoBarTimeOrLaps) {
    Car(ePlayerID::PLAYER_ONE, true);  // alone: nobody on the other lane
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    // The saved side is 0, so the right layout is the one in use. Its widgets are still hidden, as
    // a lone car has no opponent.
    EXPECT_FALSE(hud.right.barWithLaps->IsActiveStatus());
    EXPECT_FALSE(hud.right.barWithoutLaps->IsActiveStatus());
    EXPECT_FALSE(hud.right.time->Display()->gameObject()->activeSelf());
    EXPECT_FALSE(hud.right.laps->gameObject()->activeSelf());
}

TEST_F(RaceHUDTest, APickupReachesItsPlayersBoostButtonAndThePortalMaskFollowsTheScreenHalf) {
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    MakeRace();
    race->SetIsMultiplayer(true);
    ui->AssignPlayerControls(vehicles.get());
    ASSERT_EQ(IRaceHUD::Current(), ui) << "the race hands out its HUD";
    // Sent through the interface the race publishes, so this covers the registration of the HUD as
    // well as the routing to the right player.
    IRaceHUD::Current()->PowerupPickedUp(ePlayerID::PLAYER_TWO, eVehiclePowerupPickupType::NITRO);
    EXPECT_TRUE(hud.splitLeft.boost->pickups.empty());
    EXPECT_EQ(hud.splitRight.boost->pickups,
              (std::vector<eVehiclePowerupPickupType>{eVehiclePowerupPickupType::NITRO}));
    // With the flag set, player one gets the left half and player two the right. No player, or a
    // cleared flag, gives the full-screen mask.
    EXPECT_EQ(ui->GetScreenSpaceVFXRenderer(ePlayerID::PLAYER_ONE, true), hud.leftMask);
    EXPECT_EQ(ui->GetScreenSpaceVFXRenderer(ePlayerID::PLAYER_TWO, true), hud.rightMask);
    EXPECT_EQ(ui->GetScreenSpaceVFXRenderer(ePlayerID::NONE, true), hud.fullScreenMask);
    EXPECT_EQ(ui->GetScreenSpaceVFXRenderer(ePlayerID::PLAYER_TWO, false), hud.fullScreenMask);
}

// --- The countdown

class CountdownTest : public RaceHUDTest {
protected:
    void SetUp() override {
        RaceHUDTest::SetUp();
        // Both handlers are registered before any countdown can start, so the first count is
        // recorded too.
        GameEventDispatcher::AddEventHandler<CountdownCountEvent>(countHandler);
        GameEventDispatcher::AddEventHandler<RacingAudioEvents>(soundHandler);
        Car(ePlayerID::PLAYER_ONE, true);
        MakeRace();
        countdown = hud.right.countdown;
        // These tests drive the widget directly and never assign the player controls, so the
        // layout has to be activated by hand.
        hud.right.player->SetActive(true);
        countdown->Initialize();
        Tamsel::Delegate<void()> done(&doneCount, [this] { ++doneCount; });
        countdown->OnCountdownTimerDoneAction.Add(done);
    }
    void TearDown() override {
        // The handlers capture this fixture. Left registered, they would be called after it is
        // destroyed.
        GameEventDispatcher::RemoveEventHandler<CountdownCountEvent>(countHandler);
        GameEventDispatcher::RemoveEventHandler<RacingAudioEvents>(soundHandler);
        RaceHUDTest::TearDown();
    }

    RacingCountdown* countdown = nullptr;
    std::vector<int> counts;
    std::vector<float> countTimes;  // the countdown's time at each count
    int beeps = 0, gos = 0, doneCount = 0;
    // Reads the countdown's time inside the event, so `countdown` must be set before a count is
    // dispatched; SetUp does that.
    Tamsel::Delegate<void(CountdownCountEvent&)> countHandler{this, [this](CountdownCountEvent& e) {
                                                                  counts.push_back(e.m_SecondsLeft);
                                                                  countTimes.push_back(countdown->CurrentTime());
                                                              }};
    // The number beeps and the GO sound arrive as the same event class and are told apart by type;
    // other race sounds are ignored.
    Tamsel::Delegate<void(RacingAudioEvents&)> soundHandler{
        this, [this](RacingAudioEvents& e) {
            if (e.EventType() == RacingAudioEvents::eEventType::COUNTDOWN_321) ++beeps;
            if (e.EventType() == RacingAudioEvents::eEventType::COUNTDOWN_GO) ++gos;
        }};
};

TEST_F(CountdownTest, LeftAloneItCountsThreeTwoOneGoOverThreeSeconds) {
    countdown->StartCountdown();
    // 350 frames of 0.01 s, half a second more than the three counts take, so that an extra count
    // or a second finish would be seen.
    EngineSeconds(3.5f);
    // GO is reported as count 0, which is why there are four counts but only three beeps.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
    ASSERT_EQ(countTimes.size(), 4u);
    // A count falls on the first frame that reaches its second, so the times may be off by a
    // frame; the tolerance allows two.
    EXPECT_NEAR(countTimes[1], 1.0f, 0.02f);
    EXPECT_NEAR(countTimes[2], 2.0f, 0.02f);
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(gos, 1);
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(countdown->IsCounting());
}

TEST_F(CountdownTest, ARestartBeginsAgainAtThree) {
    countdown->StartCountdown();
    // After 1.5 s the first run has counted 3 and 2. The restart counts 3 at once, before another
    // frame, and so the full list becomes 3, 2, 3, 2, 1, 0.
    EngineSeconds(1.5f);
    countdown->StartCountdown();
    EXPECT_EQ(counts.back(), 3);
    EXPECT_FLOAT_EQ(countdown->CurrentTime(), 0.0f);
    for (const auto& text : countdown->CountdownTexts()) EXPECT_FALSE(text->gameObject()->activeSelf());
    EngineSeconds(3.5f);
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 3, 2, 1, 0}));
    // Only the second run finishes; the interrupted one must not report that it is done.
    EXPECT_EQ(doneCount, 1);
}

TEST_F(CountdownTest, FewerNumberTextsCountFromTheListsSize) {
    // Removes the last text, "3", and leaves "1" at index 0 and "2" at index 1.
    countdown->CountdownTexts().resize(2);
    countdown->StartCountdown();
    EngineSeconds(0.3f);
    EXPECT_TRUE(countdown->CountdownTexts()[1]->gameObject()->activeSelf()) << "the highest number shown is 2";
    // Together with the 0.3 s above this makes 3.5 s, enough for a full countdown whatever number
    // it began with.
    EngineSeconds(3.2f);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(doneCount, 1);
}

// --- Laps, time, wrong way

TEST_F(RaceHUDTest, AThreeLapRaceEndsOnTheFinalLapAndItsVoiceOverComesOnce) {
    // The number of laps is set before the race is made, so the counter already reads "LAP 1/3"
    // once the controls are assigned.
    laps->laps = 3;
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    MakeRace();
    race->SetIsMultiplayer(true);
    ui->AssignPlayerControls(vehicles.get());
    RacingLapsUIHandler* one = hud.splitLeft.laps;
    RacingLapsUIHandler* two = hud.splitRight.laps;
    EXPECT_EQ(one->LapText(), "LAP 1/3");
    EXPECT_FALSE(RacingLapsUIHandler::HasPlayedFinalLapVO());
    // The first argument is the number of laps completed and the text shows the next one: 1
    // completed of 3 gives "LAP 2/3", and 2 completed gives the last lap.
    one->Show(1, 3, true);
    EXPECT_EQ(one->LapText(), "LAP 2/3");
    one->Show(2, 3, true);
    EXPECT_EQ(one->LapText(), "FINAL LAP");
    EXPECT_TRUE(RacingLapsUIHandler::HasPlayedFinalLapVO());
    // The voice-over flag is static and so shared by both counters. It is already set when the
    // second player reaches the last lap, but the text must still change.
    two->Show(2, 3, true);
    EXPECT_EQ(two->LapText(), "FINAL LAP") << "the second player's last lap brings no second voice-over";
}

TEST_F(RaceHUDTest, AOneLapRaceNeverShowsTheFinalLap) {
    laps->laps = 1;
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    RacingLapsUIHandler* counter = hud.right.laps;
    EXPECT_EQ(counter->LapText(), "LAP 1/1");
    // Lap 1 of 1 is also the last lap, yet a race of one lap keeps the plain text and leaves the
    // voice-over flag unset.
    counter->Show(0, 1, true);
    EXPECT_EQ(counter->LapText(), "LAP 1/1");
    EXPECT_FALSE(RacingLapsUIHandler::HasPlayedFinalLapVO());
}

TEST_F(RaceHUDTest, ALapChangeWhileThePauseChangesTheTextAtOnce) {
    laps->laps = 3;
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, false);
    MakeRace();
    ui->AssignPlayerControls(vehicles.get());
    // With the stage paused an animation could not advance, so the new text and the callback are
    // both expected before the call returns.
    stage->paused = true;
    auto* container = Engine::GameObject::Create("Hologram")->transform();
    bool done = false;
    ASSERT_TRUE(ui->PlayNewLapAnimation(ePlayerID::PLAYER_ONE, container, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(hud.right.laps->LapText(), "LAP 2/3");
    EXPECT_EQ(hud.right.laps->LapsCompleted(), 1);
    // A false return tells the caller that no HUD took the animation.
    EXPECT_FALSE(ui->PlayNewLapAnimation(ePlayerID::PLAYER_TWO, container, [] {})) << "the AI car has no HUD";
}

// Exactly zero means no time and gives dashes, while 0.004 is a real time and gives zeros.
TEST(RaceTimeText, MinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Checked against timedelta(seconds=s) split into minutes, seconds and hundredths.
    for (const Case& c : {Case{0.0f, "--:--:--"}, Case{3600.0f, "59:59:99"}, Case{4000.0f, "59:59:99"},
                          Case{59.999f, "00:59:99"}, Case{83.456f, "01:23:45"}, Case{0.004f, "00:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        // Hundredths are cut off, not rounded: 83.456 is one minute and 23.456 s, hence
        // "01:23:45", and 59.999 stays at "00:59:99" without reaching the next minute. From 3600 s
        // on the text stays at "59:59:99".
        EXPECT_EQ(RacingTimeDisplay::ToRaceTimeText(c.seconds), c.text);
    }
}

TEST_F(RaceHUDTest, ATimeDisplayWithoutAClockCountsTheFrames) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    RacingTimeUIHandler* time = hud.right.time;
    // With a null clock the display adds up the frame times it is given: ten steps of 0.5 s make 5
    // s.
    time->Initialize(nullptr);
    time->Show();
    for (int i = 0; i < 10; ++i) time->UpdateRaceTime(0.5f);
    EXPECT_EQ(hud.right.timeText->text(), "00:05:00");
    time->Hide();
    // Hiding also resets the elapsed time, so the next showing starts from zero.
    EXPECT_FLOAT_EQ(time->Display()->ElapsedTime(), 0.0f);
}

TEST_F(RaceHUDTest, TheWrongWayWarningHoldsTwoSecondsAfterTheLastEvent) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    WrongWayUIHandler* warning = hud.right.wrongWay;
    warning->Initialize(ePlayerID::PLAYER_ONE);
    const auto other = [] {
        VehicleWrongWayGameEvent theirs(ePlayerID::PLAYER_TWO);
        GameEventDispatcher::DispatchEvent(theirs);
    };
    // The first event fails on two counts, an inactive widget and the wrong player. The repeat
    // after activation isolates the player check.
    other();
    EXPECT_FALSE(warning->IsWarningShown()) << "inactive, and another player's";
    warning->SetActive(true, true);
    other();
    EXPECT_FALSE(warning->IsWarningShown()) << "another player's";
    const auto wrongWay = [] {
        VehicleWrongWayGameEvent mine(ePlayerID::PLAYER_ONE);
        GameEventDispatcher::DispatchEvent(mine);
    };
    wrongWay();
    for (int i = 0; i < 15; ++i) warning->UpdateTime(0.1f);
    // Sent 1.5 s after the first event, while the warning is still up, to check that the hold
    // starts over. Without that, the warning would be gone 0.5 s later.
    wrongWay();
    // The checks sit at 1.9 s and 2.1 s and avoid 2.0 s, where the sum of 0.1 steps could land on
    // either side of the limit.
    for (int i = 0; i < 19; ++i) warning->UpdateTime(0.1f);
    EXPECT_TRUE(warning->IsWarningShown()) << "1.9 s after the second event";
    for (int i = 0; i < 2; ++i) warning->UpdateTime(0.1f);
    EXPECT_FALSE(warning->IsWarningShown()) << "2.1 s after the second event";
}

TEST(RacePlacementTrigger, OneStepNamedByTheNewPlace) {
    struct Case {
        int previous, current;
        const char* trigger;
    };
    for (const Case& c : {Case{0, 3, ""}, Case{1, 1, "IdleOne"}, Case{1, 3, "DownTwoToThree"},
                          Case{2, 3, "DownTwoToThree"}, Case{4, 2, "UpThreeToTwo"}, Case{6, 5, "UpSixToFive"}}) {
        SCOPED_TRACE(c.trigger);
        // Only the last step into the new place is named, however many places were passed: 1 to 3
        // gives "DownTwoToThree" and 4 to 2 gives "UpThreeToTwo". An unchanged place gives an idle
        // trigger, and a previous place of 0 gives none.
        EXPECT_EQ(RacePlacementAnimation::PlacementTrigger(c.previous, c.current), c.trigger);
    }
}

TEST_F(RaceHUDTest, ANotchBarShowsItsMaximumAndFillsItsValue) {
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<DiscreteProgressBar>();
    // Five units are the most the bar can show, which sets the limit for the maximum checked at
    // the end.
    for (int i = 0; i < 5; ++i)
        bar->Units().emplace_back(
            Engine::GameObject::Create("Unit", bar->transform())->AddComponent<DiscreteProgressBarUnit>());
    bar->SetMaxValue(3);
    bar->SetValue(1);
    std::vector<bool> shown;
    for (const auto& unit : bar->Units()) shown.push_back(unit->gameObject()->activeSelf());
    // The maximum decides how many units are visible. The value of 1 hides none of them, as it
    // only changes how they are filled.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    // Values are clamped to the maximum, so 7 becomes 3; a maximum of 9 is in turn clamped to the
    // five units.
    bar->SetValue(7);
    EXPECT_EQ(bar->Value(), 3);
    bar->SetMaxValue(9);
    EXPECT_EQ(bar->MaxValue(), 5);
}

}  // namespace
