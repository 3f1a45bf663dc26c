// The back-button chains over the game's modes: the scene chain's steps for
// the builder's popups and states, the race, the puzzle and the endless
// runner (with the onboarding steps that hold some of them back), the
// payoff chain and the car-selection chain, each installed as its screen
// installs it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeRacingSelectionPopupView.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/DisconnectedTrackPopupView.h"
#include "game/builder/FTUXController.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/backbutton/SceneBackButtonViewComponent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/payoffs/ChallengeClearedPayoffView.h"
#include "game/payoffs/EndlessRunnerPayoffView.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeIntroState.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/PuzzleRaceSceneView.h"
#include "game/stage/Stage.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using namespace Tamsel::Racing;
using Tamsel::Racing::Ftux::eFtuxStepsType;

// The "name" of a view is the scene that SetUp registers for it, so the two must be changed
// together. Views with defaultAction CLOSE can be closed by a plain back press; the menu has none.
// ENDLESS_RUNNER_SCENE has its own GO_TO_PAUSE_POPUP, which leads to the endless runner's popup,
// whereas the general action of that key leads to PAUSE_POPUP.
constexpr const char* kModeBackButtonGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <action key="GO_TO_RACING_SELECTION_POPUP" view="BUILDER_MODE_RACE_SELECTION_POPUP" popup="true"/>
  <action key="GO_TO_DISCONNECTED_TRACK_POPUP" view="DISCONNECTED_TRACK_POPUP" popup="true"/>
  <action key="GO_TO_MAP_NAME_POPUP" view="MAP_NAME_POPUP" popup="true"/>
  <action key="GO_TO_PAUSE_POPUP" view="PAUSE_POPUP" popup="true"/>
  <action key="GO_TO_SHOP" view="SHOP" popup="true"/>
  <action key="GO_TO_PUZZLE_RACE_SCENE" view="PUZZLE_RACE_SCENE"/>
  <action key="GO_TO_ENDLESS_RUNNER_SCENE" view="ENDLESS_RUNNER_SCENE"/>
  <action key="GO_TO_ENDLESS_RUNNER_PAUSE_POPUP" view="ENDLESS_RUNNER_PAUSE_POPUP" popup="true"/>
  <action key="GO_TO_PAYOFF" view="CHALLENGE_PAYOFF"/>
  <action key="GO_TO_ENDLESS_RUNNER_PAYOFF" view="ENDLESS_RUNNER_PAYOFF"/>
  <action key="GO_TO_CAR_SELECTION" view="CAR_SELECTION"/>
  <view key="MENU" name="Menu"/>
  <view key="SHOP" name="Shop" defaultAction="CLOSE"/>
  <view key="DIALOG_PROMPT" name="DialogPrompt" defaultAction="CLOSE"/>
  <view key="BUILDER_MODE_RACE_SELECTION_POPUP" name="RacingSelection" defaultAction="CLOSE"/>
  <view key="DISCONNECTED_TRACK_POPUP" name="Disconnected" defaultAction="CLOSE"/>
  <view key="MAP_NAME_POPUP" name="MapName" defaultAction="CLOSE"/>
  <view key="PAUSE_POPUP" name="Pause" defaultAction="CLOSE"/>
  <view key="PUZZLE_RACE_SCENE" name="PuzzleRace"/>
  <view key="ENDLESS_RUNNER_SCENE" name="Endless">
    <action key="GO_TO_PAUSE_POPUP" view="ENDLESS_RUNNER_PAUSE_POPUP" popup="true"/>
  </view>
  <view key="ENDLESS_RUNNER_PAUSE_POPUP" name="EndlessPause" defaultAction="CLOSE"/>
  <view key="CHALLENGE_PAYOFF" name="ChallengePayoff"/>
  <view key="ENDLESS_RUNNER_PAYOFF" name="EndlessPayoff"/>
  <view key="CAR_SELECTION" name="CarSelection"/>
</flow>)";

template <typename TView>
void AddTypedViewScene(const std::string& name) {
    // The name is captured by copy because the builder runs later, when the flow loads the scene,
    // and the reference passed in may be gone by then.
    Engine::SceneManager::RegisterSceneBuilder(
        name, [name](Engine::Scene scene) { Engine::GameObject::Create(name, scene)->AddComponent<TView>(); });
}

// Tests of the scene chain call InstallSceneChain(), build a mode with Mode() where they need one,
// and press Back(). Tests of the payoff and car-selection chains skip the first step, since those
// screens install their own. A press that no step takes opens the quit dialog, so
// QuitDialogOpened() tells whether some step took it.
class ModeBackButtonTest : public FlowTest {
protected:
    // The graph, the scene builders and the onboarding service are all in place before StartFlow
    // opens the menu. Several tests call this again between cases, so whatever it sets must be set
    // afresh.
    void SetUp() override {
        FlowTest::SetUp();
        RegisterGameStageTypes();
        WriteFlow(kModeBackButtonGraph);
        for (const char* name : {"Menu", "Shop", "Endless", "EndlessPause"}) AddViewScene(name);
        AddTypedViewScene<Tamsel::UI::Views::Dialogs::DialogPromptView>("DialogPrompt");
        AddTypedViewScene<DisconnectedTrackPopupView>("Disconnected");
        AddTypedViewScene<BuilderModeMapNamePopupView>("MapName");
        AddTypedViewScene<PausePopupView>("Pause");
        AddTypedViewScene<EndlessRunnerPayoffView>("EndlessPayoff");
        // The handler is shown at once, because the popup's back step hides a handler that is
        // showing. On a hidden one the press would fall through.
        Engine::SceneManager::RegisterSceneBuilder("RacingSelection", [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("RacingSelection", scene);
            auto* popup = root->AddComponent<BuilderModeRacingSelectionPopupView>();
            popup->m_UIHandler = root->AddComponent<RaceModeSelectionUIHandler>();
            popup->m_UIHandler->Show();
        });
        // The view gets a real Stage under its root. Loading this scene therefore also replaces
        // the registered mode wrapper, which the puzzle race test has to undo.
        Engine::SceneManager::RegisterSceneBuilder("PuzzleRace", [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("PuzzleRace", scene);
            auto* view = root->AddComponent<PuzzleRaceSceneView>();
            view->SetStage(Engine::GameObject::Create("Stage", root->transform())->AddComponent<Stage>());
        });
        Engine::SceneManager::RegisterSceneBuilder("ChallengePayoff", [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("ChallengePayoff", scene);
            auto* view = root->AddComponent<ChallengeClearedPayoffView>();
            view->m_ChallengeClearPayoff = root->AddComponent<ChallengeClearedPayoff>();
        });
        Engine::SceneManager::RegisterSceneBuilder("CarSelection", [](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("CarSelection", scene);
            auto* view = root->AddComponent<CarSelectionView>();
            // Both seats get a context with a UI manager of its own, so back presses can be
            // counted per player.
            for (const char* seat : {"PlayerOne", "PlayerTwo"}) {
                Engine::GameObject* node = Engine::GameObject::Create(seat, root->transform());
                auto* context = node->AddComponent<CarSelectionContext>();
                context->m_CarSelectionUIManager = node->AddComponent<CarSelectionUIManager>();
                view->m_CarSelectionContexts.emplace_back(context);
            }
        });
        ftux = std::make_shared<FTUXController>();
        // Onboarding counts as finished by default, so it holds no back step. Tests that need an
        // earlier step set it after SetUp.
        ftux->SetCurrentFtuxStep(eFtuxStepsType::FTUX_COMPLETED);
        RacingServices::Set(ftux);
        StartFlow("MENU");
    }
    void TearDown() override {
        // The chain is null in tests that rely on a screen's own one, and after an earlier
        // TearDown. It is cleaned up before the services and the flow are taken down.
        if (chain) chain->CleanUp();
        chain.reset();
        RacingServices::Clear();
        FlowTest::TearDown();
    }

    /// Installs the scene chain, as a scene's view does when it is loaded.
    void InstallSceneChain() {
        chain = std::make_unique<GameSceneBackButtonService>();
        chain->Initialize(nullptr);
    }

    /// A mode context of type T with the states S..., behind the scene's
    /// wrapper service, in the state `current`.
    template <typename T, typename... S>
    T* Mode(std::string_view current = {}) {
        // States are added in the order of the template arguments, so States()[0] is the first one
        // named. Some tests rely on that to give plain states their ids afterwards.
        Engine::GameObject* root = Engine::GameObject::Create("Mode");
        T* context = root->AddComponent<T>();
        (context->AddState(root->AddComponent<S>()), ...);
        // Initialize would otherwise start the machine by itself. The test picks the state with
        // SetState, or passes no name and leaves the machine without one until it is ready.
        context->SetStartMachineOnInitialize(false);
        context->Initialize();
        if (!current.empty()) context->SetState(current);
        // The mode is registered through the wrapper service, as a stage would do it. Registering
        // another wrapper later takes its place.
        auto* wrapper = root->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        return context;
    }

    // Fails if the graph does not know the action, then runs the flow until the view change is
    // complete, so the next line can look at the new view.
    void Go(std::string_view action, const ParameterDictionary& parameters = {}) {
        ASSERT_TRUE(Flow().TriggerAction(action, parameters));
        RunUntilIdle();
    }
    // The press enters through the flow and not through the chain, so a test also covers whether a
    // chain is installed at all.
    void Back() {
        Flow().OnBackButtonPressed();
        RunUntilIdle();
    }
    // An empty string means that no view is open, which the pause menu test uses as an expected
    // result.
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }
    static bool QuitDialogOpened() { return Flow().AppQuitConfirmationDialog() != nullptr; }
    // These are the parameters the menu was given when it gained focus. A popup that closes over
    // the menu passes its result this way.
    static const ParameterDictionary& MenuFocus() { return ViewNamed("Menu")->Received["GainFocus"]; }
    template <typename TView>
    static TView* Current() {
        // Null when the current view is of another type, so it also serves as a check of which
        // view is on top.
        return dynamic_cast<TView*>(Flow().CurrentView());
    }

    // Shared with RacingServices: a step set through this pointer is the one the back-button steps
    // see.
    std::shared_ptr<FTUXController> ftux;
    std::unique_ptr<GameSceneBackButtonService> chain;
};

// --- The builder's popups -----------------------------------------------------------

TEST_F(ModeBackButtonTest, TheRacingSelectionPopupHidesItsHandlerOrPicksOnePlayerAtTheStuntTracksStep) {
    struct Case {
        eFtuxStepsType step;
        bool closesWithOnePlayer;
    };
    // RACE_MODE is an onboarding step too, yet it behaves like the finished state. It shows that
    // the one-player exit belongs to the stunt tracks step and not to onboarding in general.
    for (const Case& c : {Case{eFtuxStepsType::FTUX_COMPLETED, false}, Case{eFtuxStepsType::RACE_MODE, false},
                          Case{eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB, true}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // Each case gets a new flow. The framework has already run SetUp once and will run
        // TearDown at the end, so calling them in this order keeps the pairs balanced.
        TearDown();
        SetUp();
        InstallSceneChain();
        // Has to follow SetUp, which puts the step back to FTUX_COMPLETED.
        ftux->SetCurrentFtuxStep(c.step);
        Go("GO_TO_RACING_SELECTION_POPUP");
        Back();
        EXPECT_FALSE(QuitDialogOpened());
        if (c.closesWithOnePlayer) {
            EXPECT_EQ(TopKey(), "MENU");
            // FindParameter gives a pointer, so an absent entry shows up as null and is asserted
            // before it is read.
            const int* choice = Tamsel::Flow::FindParameter<int>(MenuFocus(), "RACING_SELECTION_EXIT_CHOICE");
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(*choice, 1);
        } else {
            // The popup itself stays open and its handler alone is hidden, so the key on top does
            // not change with the first press.
            ASSERT_EQ(TopKey(), "BUILDER_MODE_RACE_SELECTION_POPUP");
            EXPECT_FALSE(Current<BuilderModeRacingSelectionPopupView>()->UIHandler()->IsShowing());
            // The handler no longer shows: the next press is no longer its.
            Engine::ScopedLogCapture log;
            Back();
            // The popup is still on top, but its step needs a showing handler. No other step fits,
            // and the press ends in the quit confirmation.
            EXPECT_TRUE(QuitDialogOpened());
        }
    }
}

TEST_F(ModeBackButtonTest, TheDisconnectedTrackPopupIsConfirmed) {
    InstallSceneChain();
    Go("GO_TO_DISCONNECTED_TRACK_POPUP");
    // The popup offers a choice, and back counts as the confirming one: it closes with true
    // instead of merely going away.
    Back();
    EXPECT_EQ(TopKey(), "MENU");
    const bool* confirmed = Tamsel::Flow::FindParameter<bool>(MenuFocus(), "POPUP_WAS_CONFIRMED_KEY");
    ASSERT_NE(confirmed, nullptr);
    EXPECT_TRUE(*confirmed);
}

TEST_F(ModeBackButtonTest, TheTrackNamePopupSavesOnlyANameThatIsNotEmpty) {
    InstallSceneChain();
    Go("GO_TO_MAP_NAME_POPUP");
    // The popup opens with no name set, so this press must be taken without closing anything or
    // saving an empty name.
    Back();
    EXPECT_EQ(TopKey(), "MAP_NAME_POPUP") << "an empty name: nothing";
    EXPECT_FALSE(QuitDialogOpened()) << "the press still belonged to the popup";

    Current<BuilderModeMapNamePopupView>()->SetCurrentName("Big Loop");
    Back();
    EXPECT_EQ(TopKey(), "MENU");
    // The same press that closed the popup carries the name to the menu, so it is not lost when
    // the popup goes.
    EXPECT_EQ(Text(MenuFocus(), "MapNameParameter"), "Big Loop");
}

// --- The builder's states -------------------------------------------------------------

TEST_F(ModeBackButtonTest, TheSaveMapStateSkipsItsNamePayoffOnlyWhileItShows) {
    InstallSceneChain();
    Engine::GameObject* root = Engine::GameObject::Create("Mode");
    auto* builder = root->AddComponent<BuilderModeContext>();
    auto* save = root->AddComponent<BuilderModeSaveMapState>();
    // The state gets its id before it is added to the builder, since SetState looks it up as
    // "SAVE_MAP" further down. That is why this test does not use Mode(), which adds a state as
    // soon as it is created.
    save->SetBuilderModeStateID(eBuilderModeStateID::SAVE_MAP);
    builder->AddState(save);
    builder->SetStartMachineOnInitialize(false);
    builder->Initialize();
    auto* wrapper = root->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(builder);
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    builder->SetState("SAVE_MAP");
    // The name payoff is started by hand. The assertion after it makes sure that the first press
    // has something to skip.
    save->ShowMapName();
    ASSERT_TRUE(save->IsShowingNamePayoff());
    Back();
    EXPECT_FALSE(save->IsShowingNamePayoff());
    EXPECT_FALSE(save->IsStateActive()) << "skipping the payoff ends the state";
    EXPECT_FALSE(QuitDialogOpened());
    Back();  // no payoff showing: the builder's own step takes it and finds nothing to do
    EXPECT_FALSE(QuitDialogOpened());
}

TEST_F(ModeBackButtonTest, TheBuilderPressesItsBackButtonOrLeavesTheTrackCamera) {
    InstallSceneChain();
    // Created without states, so Initialize has already run when the two below are added. They are
    // therefore initialised one by one.
    auto* builder = Mode<BuilderModeContext>();
    auto* trackCamera = builder->gameObject()->AddComponent<BuilderModeTrackCameraState>();
    trackCamera->SetBuilderModeStateID(eBuilderModeStateID::TRACK_CAMERA);
    auto* play = builder->gameObject()->AddComponent<MachineState>();
    play->SetStateID("PLAY");
    // A braced list in a for loop needs one common type, hence the cast of the first pointer to
    // MachineState*.
    for (MachineState* state : {static_cast<MachineState*>(trackCamera), play}) {
        builder->AddState(state);
        state->Initialize(builder);
    }
    // PLAY is entered first so that the track camera has a state to return to, which the second
    // press depends on.
    builder->SetState("PLAY");
    builder->SetState("TRACK_CAMERA");

    Engine::GameObject* ui = Engine::GameObject::Create("BuilderUI");
    auto* manager = ui->AddComponent<FreePlayBuilderModeUIManager>();
    builder->m_BuilderModeUIManager = manager;
    // The three panels are set before the manager is initialised. They decide which step takes the
    // press: with all of them shown it is the manager's back button.
    manager->m_RaceButtonPanel = Engine::GameObject::Create("Race", ui->transform())->AddComponent<EliteUIPanel>();
    manager->m_BackButtonPanel = Engine::GameObject::Create("Back", ui->transform())->AddComponent<EliteUIPanel>();
    manager->m_RaceUnconnectedPanel =
        Engine::GameObject::Create("Unconnected", ui->transform())->AddComponent<EliteUIPanel>();
    manager->Initialize(builder);
    using Pressed = BuilderModeContext::eLastBuilderModeSelectedButton;

    Back();  // every panel shown: the manager's back button
    EXPECT_EQ(builder->LastBuilderModeSelectedButton(), Pressed::BACK_BUTTON);
    EXPECT_EQ(builder->CurrentState()->StateID(), "TRACK_CAMERA");

    // Cleared so that the second press can be judged: if the manager's button were pressed again,
    // it would read BACK_BUTTON.
    builder->SetLastBuilderModeSelectedButton(Pressed::NONE);
    // Hiding one of the three panels is enough for the manager's button to stop answering, which
    // leaves the press to the track camera.
    manager->m_RaceUnconnectedPanel->HideImmediate();
    Back();  // the track camera returns to the state before it
    EXPECT_EQ(builder->LastBuilderModeSelectedButton(), Pressed::NONE);
    EXPECT_EQ(builder->CurrentState()->StateID(), "PLAY");
    EXPECT_FALSE(QuitDialogOpened());
}

TEST_F(ModeBackButtonTest, ADialogOverTheBuilderIsClosedAndNoBuilderStepRuns) {
    InstallSceneChain();
    auto* builder = Mode<BuilderModeContext>();
    // The manager makes the builder's own step available. Without it, the check at the end would
    // say nothing about the order of the steps.
    auto* manager = Engine::GameObject::Create("BuilderUI")->AddComponent<BuilderModeUIManager>();
    builder->m_BuilderModeUIManager = manager;
    manager->Initialize(builder);
    Go("GO_TO_DIALOG_PROMPT");
    Back();
    EXPECT_EQ(TopKey(), "MENU");
    // The dialog's step comes before the builder's and uses the press up, so the builder has
    // recorded no button.
    EXPECT_EQ(builder->LastBuilderModeSelectedButton(), BuilderModeContext::eLastBuilderModeSelectedButton::NONE);
}

/// The puzzle's intro state as the scene names it, its intro still running.
class TestPuzzleIntroState : public PuzzleModeIntroState {
public:
    TestPuzzleIntroState() { SetBuilderModeStateID(eBuilderModeStateID::INTRO); }
    // The empty override keeps the real intro from starting, so nothing ends it and the state
    // stays in INTRO for the first press.
    void TriggerIntro() override {}
};

TEST_F(ModeBackButtonTest, ThePuzzleFiresItsSkipButtonDuringItsIntroElseItsBackButton) {
    InstallSceneChain();
    // No starting state is passed, because the two states get their ids in the next lines and
    // SetState could not find them before that.
    auto* puzzle = Mode<PuzzleModeContext, TestPuzzleIntroState, MachineState>();
    puzzle->States()[0]->SetStateID("INTRO");
    puzzle->States()[1]->SetStateID("PLAY");
    puzzle->SetState("INTRO");
    Engine::GameObject* ui = Engine::GameObject::Create("PuzzleUI");
    auto* manager = ui->AddComponent<BuilderModeUIManager>();
    puzzle->m_BuilderModeUIManager = manager;
    // The button is assigned and its listener added before the manager is initialised, so the
    // count covers any firing from then on.
    manager->m_SkipButton = Engine::GameObject::Create("Skip", ui->transform())->AddComponent<Tamsel::UI::UIButton>();
    int skips = 0;
    manager->m_SkipButton->ButtonFiredResponse.Add([&] { ++skips; });
    manager->Initialize(puzzle);
    using Pressed = BuilderModeContext::eLastBuilderModeSelectedButton;

    Back();
    // The skip button fired and no selected button was recorded, so the press ran one step and not
    // both.
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(puzzle->LastBuilderModeSelectedButton(), Pressed::NONE);
    puzzle->SetState("PLAY");
    Back();
    // Still one: outside the intro the skip button must stay quiet even though it exists.
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(puzzle->LastBuilderModeSelectedButton(), Pressed::BACK_BUTTON)
        << "the puzzle's step runs, not the builder's";
}

// --- The race ------------------------------------------------------------------------

TEST_F(ModeBackButtonTest, ThePlayStateOpensThePauseMenuOnlyFromTheLastOnboardingStep) {
    // Three results are told apart here: a press that is taken but does nothing, one that opens
    // the pause menu, and one that closes it. The quit dialog must stay shut for the first, which
    // shows that the press did not fall through.
    InstallSceneChain();
    auto* race = Mode<RacingModeContext, RacingModePlayState, RacingModePauseState>(eRacingModeStateID::PLAY);
    ftux->SetCurrentFtuxStep(eFtuxStepsType::RACE_MODE);
    Back();
    EXPECT_EQ(TopKey(), "MENU") << "before step 90 the pause menu stays shut";
    EXPECT_EQ(race->CurrentState()->StateID(), "PLAY");
    EXPECT_FALSE(QuitDialogOpened());

    // The first step at which the pause menu opens. RACE_MODE, tried just before, is still too
    // early.
    ftux->SetCurrentFtuxStep(eFtuxStepsType::POST_RACE_MODE_MAIN_MENU);
    Back();
    EXPECT_EQ(TopKey(), "PAUSE_POPUP");
    EXPECT_EQ(race->CurrentState()->StateID(), "PAUSE");

    Back();  // now in the pause state: the popup's back closes it, then its back action "CLOSE" runs too
    // The popup was opened over the menu. The first CLOSE removes the popup and the second one the
    // menu, so no view is left and TopKey() returns an empty string.
    EXPECT_EQ(TopKey(), "") << "the default back sends CLOSE twice, as intended";
    EXPECT_EQ(race->GetComponent<RacingModePauseState>()->BackPresses(), 1);
}

TEST_F(ModeBackButtonTest, APausePopupBelowAnotherViewIsClosedFirst) {
    InstallSceneChain();
    auto* race = Mode<RacingModeContext, RacingModePauseState>(eRacingModeStateID::PAUSE);
    // Entering the pause state asks the flow for its popup, and the popup is on top only after the
    // flow has run.
    RunUntilIdle();
    ASSERT_EQ(TopKey(), "PAUSE_POPUP") << "the pause state opens its popup";
    // The shop now lies above the pause popup. The press must close the shop and leave the pause
    // state alone, so its count stays at zero.
    Go("GO_TO_SHOP");
    Back();
    EXPECT_EQ(TopKey(), "PAUSE_POPUP");
    EXPECT_EQ(race->GetComponent<RacingModePauseState>()->BackPresses(), 0);

    // The race is still paused here, and the step alone is moved back. The popup staying open
    // shows that onboarding holds back the pause state as well as the play state.
    ftux->SetCurrentFtuxStep(eFtuxStepsType::RACE_MODE);
    Back();
    EXPECT_EQ(TopKey(), "PAUSE_POPUP") << "before step 90 the race's other states ignore back";
    EXPECT_FALSE(QuitDialogOpened());
}

TEST_F(ModeBackButtonTest, ARaceFromAPuzzleIsSkippedFromItsCountdownOnlyOnThePuzzleRaceScene) {
    InstallSceneChain();
    auto* race = Mode<RacingModeContext, RacingModeCountdownState, MachineState>(eRacingModeStateID::COUNTDOWN);
    // Skipping the race moves the machine to END, so a state of that name must exist. A plain
    // MachineState is enough for it.
    race->States()[1]->SetStateID("END");
    // This flag alone is not enough to allow the skip: the first press below is made over the menu
    // and must leave the countdown running.
    race->SetIsFromPuzzleMode(true);
    auto* countdown = race->GetComponent<RacingModeCountdownState>();

    Back();  // the menu is no puzzle race scene
    EXPECT_FALSE(countdown->WasRaceSkipped());
    EXPECT_FALSE(QuitDialogOpened());

    // Now both conditions hold, the race from a puzzle and the puzzle race scene on top.
    Go("GO_TO_PUZZLE_RACE_SCENE");
    ASSERT_NE(Current<PuzzleRaceSceneView>(), nullptr);
    // The scene's stage replaced the test's mode wrapper: put it back.
    RacingServices::Set<GameSceneContextWrapperService>(race->GetComponent<GameSceneContextWrapperService>());
    Back();
    EXPECT_TRUE(countdown->WasRaceSkipped());
    EXPECT_EQ(race->CurrentState()->StateID(), "END");
}

// --- The endless runner ----------------------------------------------------------------

TEST_F(ModeBackButtonTest, TheEndlessRunnerAnswersByItsState) {
    struct Case {
        std::string_view from;
        int presses;  // the intro's first press only shows its skip panel
        std::string_view to;
        std::string_view top;
    };
    // In the row with two presses from INTRO, the first shows the skip panel and the second skips
    // the intro. The machine then passes through the onboarding popup state and comes to rest in
    // COUNTDOWN, with the scene still on top.
    for (const Case& c :
         {Case{eEndlessRunnerModeID::INTRO, 1, eEndlessRunnerModeID::INTRO, "ENDLESS_RUNNER_SCENE"},
          Case{eEndlessRunnerModeID::INTRO, 2, eEndlessRunnerModeID::COUNTDOWN, "ENDLESS_RUNNER_SCENE"},
          Case{eEndlessRunnerModeID::COUNTDOWN, 1, eEndlessRunnerModeID::PAUSE, "ENDLESS_RUNNER_PAUSE_POPUP"},
          Case{eEndlessRunnerModeID::PLAY, 1, eEndlessRunnerModeID::PAUSE, "ENDLESS_RUNNER_PAUSE_POPUP"},
          // Back in the pause resumes through the countdown and closes the popup.
          Case{eEndlessRunnerModeID::PLAY, 2, eEndlessRunnerModeID::COUNTDOWN, "ENDLESS_RUNNER_SCENE"}}) {
        SCOPED_TRACE(std::string(c.from) + " x" + std::to_string(c.presses));
        // The save, the flow and the mode all start afresh for a row. The onboarding flag is
        // written after SetUp for that reason, before the runner exists.
        TearDown();
        SetUp();
        InstallSceneChain();
        // Onboarding done: a skipped intro passes the onboarding popup to the countdown.
        Tamsel::Saving::SaveManager::Instance()->Save(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE,
                                                      true);
        // The runner includes every state a row can pass through, also those that are not named as
        // its start or end.
        auto* runner = Mode<EndlessRunnerContext, EndlessRunnerIntroState, EndlessRunnerOnboardingPopupState,
                            EndlessRunnerCountdownState, EndlessRunnerPlayState, EndlessRunnerPauseState>(c.from);
        // The scene has to be open before the first press, since its own GO_TO_PAUSE_POPUP leads
        // to the endless runner's popup that two rows expect on top.
        Go("GO_TO_ENDLESS_RUNNER_SCENE");
        // Back() lets the flow come to rest after a press, so the second press meets the state
        // that the first one led to.
        for (int press = 0; press < c.presses; ++press) Back();
        EXPECT_EQ(runner->CurrentState()->StateID(), c.to);
        EXPECT_EQ(TopKey(), c.top);
        EXPECT_FALSE(QuitDialogOpened());
    }
}

// --- The main menu ----------------------------------------------------------------------

TEST_F(ModeBackButtonTest, TheMainMenusComponentInstallsTheWholeSceneChain) {
    InstallSceneChain();
    // A step added to or taken from the chain changes this number, and the one below with it. Both
    // are checked so that the menu's component cannot end up with a shorter chain.
    EXPECT_EQ(chain->Actions().size(), 12u) << "two framework steps and ten mode steps";
    // The probe is not opened by the flow, so the test makes the two view calls itself: loading
    // installs the chain and closing drops it again.
    Engine::GameObject* menu = Engine::GameObject::Create("MainMenuProbe");
    menu->AddComponent<Tamsel::Flow::View>();
    auto* component = menu->AddComponent<SceneBackButtonViewComponent>();
    component->OnViewLoaded({});
    ASSERT_NE(component->BackButtonService(), nullptr);
    EXPECT_EQ(component->BackButtonService()->Actions().size(), 12u);
    component->OnViewClosed();
    EXPECT_EQ(component->BackButtonService(), nullptr);
}

// --- No step applies ------------------------------------------------------------------

TEST_F(ModeBackButtonTest, WithNoApplicableStepTheWarningIsLoggedAndTheQuitConfirmationOpens) {
    InstallSceneChain();
    Mode<RacingModeContext, RacingModePayoffState>(eRacingModeStateID::PAYOFF);  // no race step takes the payoff
    // Opened before the press so that the warning is caught.
    Engine::ScopedLogCapture log;
    Back();
    EXPECT_TRUE(
        log.log().Contains(Engine::LogType::Warning, "No valid back button actions. Defaulting to ExitToHomeScreen"));
    EXPECT_TRUE(QuitDialogOpened());
    // The confirmation is itself a dialog prompt and ends up on top, so its key is what shows that
    // it really opened.
    EXPECT_EQ(TopKey(), "DIALOG_PROMPT");
}

// --- The payoff and car-selection chains -------------------------------------------------

TEST_F(ModeBackButtonTest, ThePayoffChainSkipsAChallengePayoffThatAllowsIt) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        // The flow is started anew so that the second round gets a payoff that has not been
        // skipped yet. InstallSceneChain() is left out on purpose: the chain under test is the one
        // the view brings.
        TearDown();
        SetUp();
        Go("GO_TO_PAYOFF");
        auto* view = Current<ChallengeClearedPayoffView>();
        ASSERT_NE(view, nullptr);
        // Skipping opens once the wheel has landed (the onboarding is completed here).
        if (allowed) view->m_ChallengeClearPayoff->OnWheelSlotted();
        ASSERT_NE(view->BackButtonService(), nullptr) << "the screen installed its chain";
        Back();
        // With skipping not yet open the press is still taken, but it has no effect. The quit
        // dialog check after it covers both rounds.
        EXPECT_EQ(view->m_ChallengeClearPayoff->WasSkipped(), allowed);
        EXPECT_FALSE(QuitDialogOpened()) << "the payoff's step always applies";
    }
}

TEST_F(ModeBackButtonTest, OnTheEndlessRunnerPayoffBackDoesNothing) {
    Go("GO_TO_ENDLESS_RUNNER_PAYOFF");
    auto* view = Current<EndlessRunnerPayoffView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->BackButtonService(), nullptr);
    // The chain takes the press without acting on it: the payoff stays on top and no quit dialog
    // appears.
    Back();
    EXPECT_EQ(TopKey(), "ENDLESS_RUNNER_PAYOFF");
    EXPECT_FALSE(QuitDialogOpened());
    // Car selection is a full view and not a popup, so going there closes the payoff, and its
    // chain must go with it.
    Go("GO_TO_CAR_SELECTION");
    EXPECT_EQ(view->BackButtonService(), nullptr) << "closing removed the chain";
}

TEST_F(ModeBackButtonTest, CarSelectionIgnoresBackUntilTheOnboardingIsPastItsRaceStep) {
    struct Case {
        eFtuxStepsType step;
        int backActions;
    };
    // The boundary lies between RACE_MODE, which still ignores back, and POST_RACE_MODE_MAIN_MENU,
    // the first step here that lets it through.
    for (const Case& c : {Case{eFtuxStepsType::STADIUM_TIME, 0}, Case{eFtuxStepsType::RACE_MODE, 0},
                          Case{eFtuxStepsType::POST_RACE_MODE_MAIN_MENU, 1}, Case{eFtuxStepsType::FTUX_COMPLETED, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TearDown();
        SetUp();
        // The step is set before the screen opens, so the screen sees the right step from the
        // moment it installs its chain.
        ftux->SetCurrentFtuxStep(c.step);
        Go("GO_TO_CAR_SELECTION");
        auto* view = Current<CarSelectionView>();
        ASSERT_NE(view, nullptr);
        Back();
        // One press is passed on to both seats, so both managers must show the same count.
        for (const auto& context : view->m_CarSelectionContexts)
            EXPECT_EQ(context->m_CarSelectionUIManager->BackButtonActions(), c.backActions);
        // Also holds for the rows with no back action: the press is ignored by the screen but
        // still taken, so it does not lead to the quit dialog.
        EXPECT_FALSE(QuitDialogOpened());
    }
}

}  // namespace
