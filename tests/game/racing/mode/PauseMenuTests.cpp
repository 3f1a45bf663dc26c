// The pause popup's menu: every button acts only while the main panel is
// shown, resume resumes once and closes the popup, a restart goes through the
// confirmation to car selection, the builder is offered only on own tracks,
// home returns through the pause state's back action, and the challenge
// variant restarts another mode in place.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/states/IPauseState.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/PausePopupView.h"
#include "game/racing/mode/PauseMenu.h"
#include "tests/game/racing/RaceTestScene.h"
#include "tests/support/FlowActionRecorder.h"

namespace RaceTesting {
namespace {

using Tamsel::UI::UIButton;
using Keys = std::vector<std::string>;

/// Another mode that restarts in place, counting what the menu asks of it.
class RestartingModeContext final : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::EndlessRunnerModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::EndlessRunnerModeContext;
    }
    // Decides whether a confirmed restart is also noted: the menu calls NoteRestartFromPause only
    // when this is true.
    bool IsEndlessRunnerMode() const override { return endless; }
    void PrepareRestart() override { ++restarts; }
    void NoteRestartFromPause() override { ++noted; }
    bool endless = false;
    int restarts = 0;
    int noted = 0;
};

/// Another mode's pause as the popup sees it.
class TestPauseState final : public IPauseState {
public:
    // Returns a reference to the field, so a test can change `back` between menus and the next
    // reader sees the new action.
    const std::string& BackButtonFlowAction() const override { return back; }
    void OnHomeButtonPressed() override { ++homes; }
    void ResumePressed() override { ++resumes; }
    GameSceneContext* Context() const override { return context; }
    std::string back = "CLOSE";
    // Has to be set before a restart is confirmed, since the menu reaches the mode to restart
    // through it.
    GameSceneContext* context = nullptr;
    int homes = 0;
    int resumes = 0;
};

// Fixture for the pause menu over a real race. PausedRace pauses a race and opens the popup
// through its view, as the flow would; MakeMenu alone builds a further menu that the test
// initializes itself. Flow actions are not carried out but gathered in the recorder, and they add
// up until a test clears `asked`.
class PauseMenuTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        recorder = StartRecordingFlow([this] { Frames(3); });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // recorder without checking it.
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override { RaceTest::TearDown(); }

    static UIButton* Button(const char* name, Engine::Transform* parent) {
        auto* button = Engine::GameObject::Create(name)->AddComponent<UIButton>();
        // With false the button keeps its local placement under the panel and not its world
        // placement.
        button->transform()->SetParent(parent, false);
        return button;
    }
    static EliteUIPanel* Panel(const char* name) {
        auto* panel = Engine::GameObject::Create(name)->AddComponent<EliteUIPanel>();
        panel->SetHiddenPositionDiff({0, -400, 0});
        // At 0.25 s a panel needs several frames to hide, which leaves the tests room to look at
        // the menu before and after the slide.
        panel->SetAnimationDuration(0.25f);
        return panel;
    }
    // Wires the scene fields shared by the normal menu and the challenge variant. It neither calls
    // Init nor sets m_PauseView, so a menu made without PausedRace needs Init from the test, and
    // m_PauseView as well where the test confirms a restart.
    template <typename Menu = PauseMenu>
    Menu* MakeMenu() {
        auto* menu = Engine::GameObject::Create("PauseMenu")->AddComponent<Menu>();
        menu->m_MainUIPanel = Panel("MainPanel");
        menu->m_HomeButtonPanel = Panel("HomePanel");
        menu->m_MainVisualContainer = Engine::GameObject::Create("Visuals");
        menu->m_BackgroundContainer = Engine::GameObject::Create("Background");
        menu->m_BackgroundContainerWorldwide = Engine::GameObject::Create("BackgroundWorldwide");
        menu->m_Title = Engine::GameObject::Create("Title")->transform();
        Engine::Transform* buttons = menu->m_MainUIPanel->transform();
        menu->m_PlayButton = Button("Play", buttons);
        menu->m_RestartButton = Button("Restart", buttons);
        menu->m_GoToBuildButton = Button("Build", buttons);
        menu->m_GoToRaceControlsMenuButton = Button("RaceControls", buttons);
        // Home hangs under its own panel, while the other buttons hang under the main panel.
        menu->m_HomeButton = Button("Home", menu->m_HomeButtonPanel->transform());
        menu->m_PlayWorldwideAnchor = Engine::GameObject::Create("PlayAnchor")->transform();
        // A position unlike the button's default, so that the world track test can tell the play
        // button was moved here.
        menu->m_PlayWorldwideAnchor->setPosition({-200, 10, 0});
        return menu;
    }
    /// A one-player race paused, with its popup hosting the menu.
    template <typename Menu = PauseMenu>
    Menu* PausedRace() {
        Car(ePlayerID::PLAYER_ONE, true);
        MakeRace();
        race->SetState(eRacingModeStateID::PAUSE);
        recorder->asked.clear();  // the pause state's own "GO_TO_PAUSE_POPUP"
        Menu* menu = MakeMenu<Menu>();
        view = Engine::GameObject::Create("PausePopup")->AddComponent<PausePopupView>();
        view->m_PauseMenu = menu;
        Tamsel::Flow::ParameterDictionary opened;
        // std::any gives a value back only under the exact type it was stored with, so the key
        // must hold what StateOf returns and not a pointer to the IPauseState base.
        opened.emplace("PAUSE_STATE", std::any(StateOf<RacingModePauseState>()));
        view->OnViewLoaded(opened);
        return menu;
    }
    // Thirty steps of 0.05 s make 1.5 s, six times the panels' 0.25 s, so a slide begun before the
    // call has ended after it.
    void Slide() { Frames(30, 0.05f); }
    bool Asked(std::string_view key) const {
        const Keys keys = recorder->Keys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    ActionRecordingView* recorder = nullptr;
    PausePopupView* view = nullptr;
};

TEST_F(PauseMenuTest, ResumePressedTwiceResumesOnceAndClosesWhenThePanelIsHidden) {
    PauseMenu* menu = PausedRace();
    menu->m_PlayButton->OnButtonFire();
    // Pressed again with no frame in between, while the first press is still hiding the panel.
    // This press must neither resume nor close a second time.
    menu->m_PlayButton->OnButtonFire();
    EXPECT_TRUE(recorder->asked.empty()) << "nothing until the panel is hidden";
    Slide();
    // Resuming goes through the countdown and not straight back into play.
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN");
    ASSERT_EQ(recorder->Keys(), Keys{"CLOSE"}) << "one resume";
    EXPECT_TRUE(recorder->asked[0].parameters.contains("ResumeGame"));
    // The panel is hidden by now, so the press is dropped and the recorder still holds the one
    // CLOSE.
    menu->m_RestartButton->OnButtonFire();
    EXPECT_EQ(recorder->asked.size(), 1u) << "the hidden panel gates every button";
}

TEST_F(PauseMenuTest, ARestartIsConfirmedFirstAndAcceptedGoesToTheCarSelectionOfItsPlayers) {
    // Both passes share one fixture, so the second player joins the one from before and the
    // telemetry has to be reset by hand on each pass.
    for (const bool twoHumans : {false, true}) {
        SCOPED_TRACE(twoHumans ? "two humans" : "one human");
        if (twoHumans) Car(ePlayerID::PLAYER_TWO, true);
        PauseMenu* menu = PausedRace();
        telemetry->Race().CurrentRacesRestarted = 0;
        menu->m_RestartButton->OnButtonFire();
        // This compares the whole list, so it also shows that no car selection was asked for
        // before the confirmation.
        ASSERT_EQ(recorder->Keys(), Keys{"GO_TO_GENERIC_MESSAGE_POPUP"});
        EXPECT_EQ(std::any_cast<std::string>(recorder->asked[0].parameters.at("GENERIC_MESSAGE_LOCALIZED_KEY")),
                  "RESTART_RACE_CONFIRMATION");
        EXPECT_FALSE(menu->m_MainVisualContainer->activeSelf());
        // Focus coming back without the confirmation key counts as a no: the visuals return and no
        // restart is counted.
        view->GainFocus({});  // declined
        EXPECT_TRUE(menu->m_MainVisualContainer->activeSelf()) << "the panel again";
        EXPECT_EQ(telemetry->Race().CurrentRacesRestarted, 0);
        Tamsel::Flow::ParameterDictionary confirmed;
        // The value must be stored as a bool, the type it is read back as.
        confirmed.emplace("POPUP_WAS_CONFIRMED_KEY", std::any(true));
        view->GainFocus(confirmed);
        EXPECT_EQ(telemetry->Race().CurrentRacesRestarted, 1);
        EXPECT_TRUE(telemetry->Race().RaceCancelled);
        // The confirmation popup's action is still first in the list, so only the last key is
        // compared. With one human it is GO_TO_CAR_SELECTION, with two the multiplayer one.
        EXPECT_EQ(recorder->Keys().back(), twoHumans ? "GO_TO_CAR_SELECTION_MULTIPLAYER" : "GO_TO_CAR_SELECTION");
        recorder->asked.clear();
        // Left at true, the first pass's value would satisfy the check in the second pass even if
        // that restart did not set it.
        telemetry->Race().RaceCancelled = false;
    }
}

TEST_F(PauseMenuTest, TheBuilderIsOfferedOnOwnTracksOnlyAndNeverInAChallenge) {
    PauseMenu* own = PausedRace();
    EXPECT_TRUE(own->m_GoToBuildButton->gameObject()->activeSelf());
    EXPECT_FALSE(own->m_BackgroundContainerWorldwide->activeSelf());
    own->m_GoToBuildButton->OnButtonFire();
    // No frame has passed since the press: the builder is asked for at once and does not wait for
    // the panel to hide as resume does.
    EXPECT_EQ(recorder->Keys(), Keys{"GO_TO_BUILDER_SCENE"});

    auto sharing = std::make_shared<TrackSharingManager>();
    auto shared = std::make_shared<StageData>();
    // The roster entry carries the id of the stage being raced, and this match turns the same
    // track from an own one into a world track.
    shared->StageId = std::string(kStageId);
    sharing->AddToRoster(shared);
    RacingServices::Set(sharing);
    PauseMenu* world = MakeMenu();
    // The popup still hosts the first menu, so this one gets its pause state straight through
    // Init.
    world->Init(StateOf<RacingModePauseState>(), false);
    EXPECT_FALSE(world->m_GoToBuildButton->gameObject()->activeSelf()) << "a world track";
    EXPECT_FALSE(world->m_BackgroundContainer->activeSelf());
    // Without the builder button the play button moves to the worldwide anchor.
    EXPECT_EQ(world->m_PlayButton->transform()->position(), Engine::Vector3(-200, 10, 0));

    // The roster goes first, so that the track is an own one again. Otherwise the builder would be
    // hidden because of the world track, and the check would say nothing about the challenge.
    RacingServices::Set<TrackSharingManager>(nullptr);
    RaceChallengePauseMenu* challenge = MakeMenu<RaceChallengePauseMenu>();
    challenge->Init(StateOf<RacingModePauseState>(), false);
    EXPECT_FALSE(challenge->m_GoToBuildButton->gameObject()->activeSelf()) << "own track, but a challenge";
}

TEST_F(PauseMenuTest, HomeSkipsTheRaceLessonsAndLeavesThroughThePauseStatesBackAction) {
    auto onboarding = std::make_shared<TestOnboarding>();
    RacingServices::Set<IFtuxProgress>(onboarding);
    PauseMenu* menu = PausedRace();
    EXPECT_TRUE(menu->m_HomeButton->gameObject()->activeSelf());
    menu->m_HomeButton->OnButtonFire();
    // Two closes are expected: the first closes the popup, and the second is the pause state's
    // back action, which is CLOSE unless something else is set.
    EXPECT_EQ(recorder->Keys(), (Keys{"CLOSE", "CLOSE"})) << "home closes the popup, then the default back action";
    EXPECT_FALSE(stage->paused);
    EXPECT_TRUE(telemetry->Race().RaceCancelled);

    // Both settings are made before the next menu's Init, which decides whether the home button is
    // visible.
    StateOf<RacingModePauseState>()->SetShowHomeButton(false);
    StateOf<RacingModePauseState>()->SetBackButtonFlowAction("GO_TO_RX_MAIN_MENU");
    PauseMenu* lesson = MakeMenu();
    lesson->Init(StateOf<RacingModePauseState>(), false);
    EXPECT_FALSE(lesson->m_HomeButton->gameObject()->activeSelf());
    recorder->asked.clear();
    // Going back works without the home button: it runs the same way out, now with the state's own
    // action as the second key.
    lesson->FireBackButton();
    EXPECT_EQ(recorder->Keys(), (Keys{"CLOSE", "GO_TO_RX_MAIN_MENU"}));
}

TEST_F(PauseMenuTest, RaceControlsHideThePanelAndComingBackShowsItAgain) {
    PauseMenu* menu = PausedRace();
    menu->m_GoToRaceControlsMenuButton->OnButtonFire();
    ASSERT_EQ(recorder->Keys(), Keys{"GO_TO_RACE_CONTROLS_MENU_POPUP"});
    // The controls popup is handed the very pause state this menu works with.
    EXPECT_EQ(std::any_cast<RacingModePauseState*>(recorder->asked[0].parameters.at("PauseState")),
              StateOf<RacingModePauseState>());
    // The panel counts as HIDDEN only when its slide has ended, so the status is read after 1.5 s.
    Slide();
    EXPECT_EQ(menu->m_MainUIPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDDEN);
    // The same empty focus call that declines a restart also brings the panel back here, and the
    // race stays paused.
    view->GainFocus({});
    Slide();
    EXPECT_EQ(menu->m_MainUIPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);
    EXPECT_EQ(race->RaceStateId(), "PAUSE");
}

TEST_F(PauseMenuTest, AChallengeRestartGoesToItsCarSelectionOrRestartsAnotherModeInPlace) {
    RaceChallengePauseMenu* challenge = PausedRace<RaceChallengePauseMenu>();
    Tamsel::Flow::ParameterDictionary confirmed;
    confirmed.emplace("POPUP_WAS_CONFIRMED_KEY", std::any(true));
    // The confirmation is delivered without pressing restart first, so the car selection is the
    // only action recorded.
    view->GainFocus(confirmed);
    EXPECT_EQ(recorder->Keys(), Keys{"GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE"});
    challenge->CleanUp();

    recorder->asked.clear();
    auto* runner = Engine::GameObject::Create("Runner")->AddComponent<RestartingModeContext>();
    runner->endless = true;
    // All the menus below share this one state, so `homes` and `resumes` add up over them.
    TestPauseState paused;
    paused.context = runner;
    RaceChallengePauseMenu* menu = MakeMenu<RaceChallengePauseMenu>();
    // The view did not open this menu, so the link back to it is set by hand.
    menu->m_PauseView = view;
    menu->Init(&paused, false);
    menu->OnRestartConfirmed();
    // The mode restarts as soon as it is confirmed, before any frame. Only the resume and the
    // CLOSE wait for the panel to hide.
    EXPECT_EQ(runner->restarts, 1) << "restarted in place";
    EXPECT_EQ(runner->noted, 1) << "the endless runner notes the restart for the run's report";
    EXPECT_TRUE(recorder->asked.empty());
    Slide();
    EXPECT_EQ(paused.resumes, 1) << "resumed once the panel is hidden";
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"});

    auto* stadium = Engine::GameObject::Create("Stadium")->AddComponent<RestartingModeContext>();
    // `endless` keeps its default of false here, so this mode restarts in the same way but notes
    // nothing.
    paused.context = stadium;
    RaceChallengePauseMenu* other = MakeMenu<RaceChallengePauseMenu>();
    other->m_PauseView = view;
    other->Init(&paused, false);
    other->OnRestartConfirmed();
    EXPECT_EQ(stadium->restarts, 1);
    EXPECT_EQ(stadium->noted, 0) << "only the endless runner's run is reported";
    // Lets this menu finish closing, so that its CLOSE arrives before the list is cleared and does
    // not turn up in the last check.
    Slide();

    recorder->asked.clear();
    // The normal menu would add this action after its CLOSE, as the home test shows. The challenge
    // menu leaves it out, so a single key remains.
    paused.back = "GO_TO_RX_MAIN_MENU";
    RaceChallengePauseMenu* leaving = MakeMenu<RaceChallengePauseMenu>();
    leaving->Init(&paused, false);
    leaving->FireBackButton();
    EXPECT_EQ(paused.homes, 1);
    EXPECT_EQ(recorder->Keys(), Keys{"CLOSE"}) << "a challenge always leaves its pause through CLOSE";
}

}  // namespace
}  // namespace RaceTesting
