// The playable scenes' screen: the stage id it starts the stage with, one
// initialisation however often the flow loads it, popups over the scene
// versus actions that leave it (with at most one transition), and what
// closing gives back (the active scene, the back button).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/framework/stage/GameSceneTransition.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"
#include "game/stage/status/GameStatus.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Racing::GameSceneTransition;
using Tamsel::Racing::GameSceneView;
using Tamsel::Racing::GameStatus;
using Tamsel::Racing::Stage;

// Runs the game scene's view inside a working flow and watches what it does to that flow. The
// graph below names a menu, the game scene and a popup, and the fixture prepares a scene for each.
// OpenGame stores a set-up, starts on the menu and triggers GO_TO_GAME; the registered builder
// then reads that set-up while it creates the view, its stage and its transitions. Tests act
// through the stage, the view or the flow, and read the outcome from the view stack, the
// activation counters and the subscriber counts of shared events.
constexpr const char* kSceneViewGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_GAME" view="GAME_SCENE"/>
  <action key="GO_TO_MENU" view="MENU"/>
  <action key="GO_TO_POPUP" view="POPUP" popup="true"/>
  <view key="MENU" name="Menu"/>
  <view key="GAME_SCENE" name="Game"/>
  <view key="POPUP" name="Popup"/>
</flow>)";

/// A transition that counts its activations.
class CountingTransition : public GameSceneTransition {
public:
    int Activations = 0;
    void Activate() override { ++Activations; }
};

/// What the game scene gets before it loads.
struct GameSceneSetUp {
    std::string customMap;  // resource path of the view's built-in track
    int transitions = 0;    // counting transitions, all for GAME_SCENE + GO_TO_MENU
};

class SceneViewTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        WriteFlow(kSceneViewGraph);
        // Stored with its extension, while the tests name the track without it, as Maps/Loop.
        WriteResource("Maps/Loop.json", R"({"name": "Loop"})");
        for (const char* name : {"Menu", "Popup"}) AddViewScene(name);
        // The lambda keeps the fixture and reads m_SetUp when it runs, not when it is registered,
        // so a set-up stored later still shapes the scene.
        Engine::SceneManager::RegisterSceneBuilder("Game", [this](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("Game", scene);
            auto* view = root->AddComponent<GameSceneView>();
            auto* stage = Engine::GameObject::Create("Stage", root->transform())->AddComponent<Stage>();
            view->SetStage(stage);
            view->SetCustomMap(m_SetUp.customMap);
            // Every transition gets the same view and action, so with two of them both match
            // GO_TO_MENU and just one may be taken.
            for (int i = 0; i < m_SetUp.transitions; ++i) {
                auto* transition = Engine::GameObject::Create("Transition" + std::to_string(i), root->transform())
                                       ->AddComponent<CountingTransition>();
                transition->SetViewNode("GAME_SCENE");
                transition->SetActionKey("GO_TO_MENU");
                view->Transitions().emplace_back(transition);
            }
        });
    }

    /// Starts on the menu and opens the game scene from it.
    void OpenGame(GameSceneSetUp setUp = {}, const ParameterDictionary& parameters = {}) {
        // Has to come before the trigger below, because the builder reads these values while the
        // scene is being created.
        m_SetUp = std::move(setUp);
        StartFlow("MENU");
        // A failed assertion returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(Flow().TriggerAction("GO_TO_GAME", parameters));
        RunUntilIdle();
        ASSERT_NE(Flow().CurrentView(), nullptr);
        ASSERT_EQ(Flow().CurrentView()->Key(), "GAME_SCENE");
    }

    // Looks the view up by object name on each call, and gives null while no game scene exists.
    static GameSceneView* Game() {
        Engine::GameObject* root = Engine::GameObject::Find("Game");
        return root ? root->GetComponent<GameSceneView>() : nullptr;
    }
    static Stage* GameStage() { return Game() ? Game()->GetStage() : nullptr; }
    static std::vector<CountingTransition*> Transitions() { return Engine::FindObjectsOfType<CountingTransition>(); }

private:
    // Keeps its defaults when a test opens the scene without OpenGame: no custom map and no
    // transitions.
    GameSceneSetUp m_SetUp;
};

// A custom map decides the id even when a track is selected: Track7 with Maps/Loop gives
// CustomMapStage, Track7 alone gives Track7. With neither, the stage gets the fixed id for an
// empty selection.
TEST_F(SceneViewTest, TheStageIdComesFromTheSelectionOrTheCustomMap) {
    struct Case {
        const char* selected;
        const char* customMap;
        const char* stageId;
    };
    for (const Case& c : {Case{"", "", "TamselQEV_EmptyStageId"}, Case{"Track7", "", "Track7"},
                          Case{"Track7", "Maps/Loop", "CustomMapStage"}, Case{"", "Maps/Loop", "CustomMapStage"}}) {
        SCOPED_TRACE(std::string(c.selected) + " / " + c.customMap);
        // Each case needs a fresh flow, so the loop ends the current fixture state and builds it
        // again. The framework's own SetUp is undone by the first pass, and its TearDown ends the
        // last case.
        TearDown();
        SetUp();
        GameStatus::Instance()->SetSelectedStageId(c.selected);
        OpenGame({c.customMap});
        ASSERT_NE(GameStage(), nullptr);
        EXPECT_EQ(GameStage()->StageId(), c.stageId);
        if (*c.customMap != '\0') {
            EXPECT_NE(GameStage()->CustomMap(), nullptr) << "the track reached the stage";
        }
    }
}

TEST_F(SceneViewTest, TheViewsOwnTrackWinsOverOneTheFlowPassed) {
    // Capturing starts before the scene opens, since the warning is logged on the way in.
    Engine::ScopedLogCapture log;
    // The flow passes the track as JSON text, whereas the view holds a resource path. The
    // differing names, Other and Loop, show which one reached the stage.
    ParameterDictionary parameters{{"CustomMap", std::string(R"({"name": "Other"})")}};
    OpenGame({"Maps/Loop"}, parameters);
    ASSERT_NE(GameStage()->CustomMap(), nullptr);
    const auto* name = GameStage()->CustomMap()->Find("name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->AsString(), "Loop");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "already hold CustomMap"));
}

TEST_F(SceneViewTest, LoadingTwiceInitialisesOnce) {
    Engine::ScopedLogCapture log;
    OpenGame();
    GameSceneView* view = Game();
    ASSERT_TRUE(view->IsInitialized());
    Engine::Transform* anchor = view->GenericPoolAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parent(), view->transform());
    EXPECT_EQ(anchor->gameObject()->name(), "Generic Pool Anchor");

    // Repeats both loading callbacks by hand on a view that is already initialised. A second
    // subscription would raise the counts below from 1 to 2.
    view->OnViewLoading({});
    view->OnViewLoaded({});
    EXPECT_EQ(Engine::Application::logMessageReceived().Count(), 1u) << "subscribed once";
    EXPECT_EQ(Flow().BackButtonReleased().Count(), 1u) << "one back-button chain";
    EXPECT_FALSE(log->Contains("already initialized")) << "the stage is not initialised again";
    EXPECT_EQ(view->GenericPoolAnchor(), anchor);
    // OpenGame ran without transitions, which would also be children here; a second anchor would
    // make the count 3.
    EXPECT_EQ(view->transform()->childCount(), 2) << "the stage and one anchor";
}

TEST_F(SceneViewTest, APopupOpensOverTheSceneAndNeverClosesIt) {
    OpenGame({"", 1});
    GameStage()->TriggerFlowAction("GO_TO_POPUP", {}, true);
    RunUntilIdle();
    // Index 0 is the bottom of the stack: the game scene stays there with the popup above it,
    // while the menu was replaced when the game opened.
    ASSERT_EQ(Flow().Stack().Count(), 2);
    EXPECT_EQ(Flow().CurrentView()->Key(), "POPUP");
    EXPECT_EQ(Flow().Stack().At(0), Game());
    EXPECT_FALSE(Game()->DidCleanup());
    EXPECT_TRUE(Game()->PendingFlowAction().empty());
    EXPECT_EQ(Transitions().front()->Activations, 0) << "popups take no transition";

    // The popup's answer reaches the stage when the scene regains the focus.
    std::vector<std::string> heard;
    GameStage()->OnFocusGainActionTriggered().Add(
        {&heard, [&](const Tamsel::Racing::ParameterDictionary& p) { heard.push_back(Text(p, "ANSWER")); }});
    Tamsel::Racing::ParameterDictionary answer{{"ANSWER", std::string("yes")}};
    // CLOSE names no view in the graph, so it uncovers the scene below. Its parameters travel with
    // it and come out of the stage's focus event, exactly once.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE", answer));
    RunUntilIdle();
    EXPECT_EQ(Flow().CurrentView(), Game());
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
}

TEST_F(SceneViewTest, LeavingActivatesAtMostOneTransition) {
    OpenGame({"", 2});
    GameStage()->TriggerFlowAction("GO_TO_MENU", {}, false);
    // Read before RunUntilIdle, while the game scene and its transition nodes still exist. It also
    // shows that the activation happens inside TriggerFlowAction and does not wait for a frame.
    const std::vector<CountingTransition*> transitions = Transitions();
    ASSERT_EQ(transitions.size(), 2u);
    EXPECT_EQ(transitions[0]->Activations, 1);
    EXPECT_EQ(transitions[1]->Activations, 0);
    RunUntilIdle();
    EXPECT_EQ(Flow().CurrentView()->Key(), "MENU");
}

TEST_F(SceneViewTest, AnEmptyActionActivatesATransitionButTriggersNothing) {
    OpenGame({"", 1});
    // The key is emptied so that the transition agrees with the empty action triggered next.
    Game()->Transitions().front()->SetActionKey("");
    GameStage()->TriggerFlowAction("", {}, false);
    EXPECT_EQ(Transitions().front()->Activations, 1);
    // Checked without running the flow first, so a screen change that had just been started would
    // still show as busy.
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_EQ(Flow().CurrentView(), Game());
}

TEST_F(SceneViewTest, ClosingRestoresTheActiveSceneAndTheBackButton) {
    StartFlow("MENU");
    // Taken while the menu is open, as this is the scene that closing must make active again.
    const Engine::Scene before = Engine::SceneManager::GetActiveScene();
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_GAME"));
    RunUntilIdle();
    GameSceneView* view = Game();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(Flow().BackButtonReleased().Count(), 1u) << "the scene's back-button chain is installed";
    EXPECT_EQ(Engine::Application::logMessageReceived().Count(), 1u);
    // With no scene action applying, a press ends in the quit confirmation.
    Flow().OnBackButtonPressed();
    EXPECT_NE(Flow().AppQuitConfirmationDialog(), nullptr);

    Engine::Ref<Stage> stage(view->GetStage());
    const Engine::Scene remembered = Engine::SceneManager::GetActiveScene();
    // Calling the callback directly closes the view but leaves its object alive, which separates
    // what closing undoes from what destruction undoes.
    view->OnViewClosed();
    EXPECT_TRUE(view->DidCleanup());
    EXPECT_EQ(view->BackButtonService(), nullptr);
    EXPECT_EQ(Flow().BackButtonReleased().Count(), 0u);
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene() == before) << "not " << remembered.name();

    Engine::Object::Destroy(view->gameObject());
    // Destruction is completed by the next frame, so the subscriber count is read after it.
    Frame();
    EXPECT_EQ(Engine::Application::logMessageReceived().Count(), 0u) << "the log subscription goes with the view";
}

TEST_F(SceneViewTest, LosingTheFocusCancelsTouches) {
    OpenGame();
    auto* touches = Tamsel::Input::TouchManager::Instance();
    // Compared with the earlier count because the touch manager is shared and may have counted
    // cancels before. Regaining the focus must add none.
    const int before = touches->CancelCount();
    Engine::Application::SetFocused(false);
    EXPECT_EQ(touches->CancelCount(), before + 1);
    Engine::Application::SetFocused(true);
    EXPECT_EQ(touches->CancelCount(), before + 1);
}

}  // namespace
