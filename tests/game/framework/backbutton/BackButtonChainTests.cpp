// The scene back-button chain over a recording menu screen: a dialog prompt
// on top is closed, one below another popup swallows the press, the
// builder's exit popup is confirmed, and a press no action takes logs the
// warning and opens the quit confirmation; the reusable close action.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/backbutton/BackButtonCloseAction.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/backbutton/SceneBackButtonViewComponent.h"
#include "game/framework/popups/GenericMessagePopupView.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Racing::BackButtonCloseAction;
using Tamsel::Racing::GameSceneBackButtonService;
using Tamsel::Racing::GenericMessagePopupView;

constexpr const char* kBackButtonFlowGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_SHOP" view="SHOP" popup="true"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true" queue="true"/>
  <action key="GO_TO_GENERIC_MESSAGE_POPUP" view="GENERIC_MESSAGE_POPUP" popup="true"/>
  <view key="MENU" name="Menu"/>
  <view key="SHOP" name="Shop" defaultAction="CLOSE"/>
  <view key="DIALOG_PROMPT" name="DialogPrompt" defaultAction="CLOSE"/>
  <view key="GENERIC_MESSAGE_POPUP" name="GenericMessagePopup" defaultAction="CLOSE"/>
</flow>)";

class BackButtonChainTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        WriteFlow(kBackButtonFlowGraph);
        AddViewScene("Menu");
        AddViewScene("Shop");
        Engine::SceneManager::RegisterSceneBuilder("DialogPrompt", [](Engine::Scene scene) {
            Engine::GameObject::Create("DialogPrompt", scene)
                ->AddComponent<Tamsel::UI::Views::Dialogs::DialogPromptView>();
        });
        Engine::SceneManager::RegisterSceneBuilder("GenericMessagePopup", [](Engine::Scene scene) {
            Engine::GameObject::Create("GenericMessagePopup", scene)->AddComponent<GenericMessagePopupView>();
        });
        StartFlow("MENU");
        chain = std::make_unique<GameSceneBackButtonService>();
        chain->Initialize(nullptr);
    }
    void TearDown() override {
        chain->CleanUp();
        chain.reset();
        FlowTest::TearDown();
    }

    void Go(std::string_view action, const ParameterDictionary& parameters = {}) {
        ASSERT_TRUE(Flow().TriggerAction(action, parameters));
        RunUntilIdle();
    }
    void Back() {
        Flow().OnBackButtonPressed();
        RunUntilIdle();
    }
    static std::string TopKey() { return Flow().CurrentView() ? Flow().CurrentView()->Key() : std::string(); }

    std::unique_ptr<GameSceneBackButtonService> chain;
};

TEST_F(BackButtonChainTest, ADialogOnTopIsClosed) {
    Go("GO_TO_DIALOG_PROMPT");
    ASSERT_EQ(TopKey(), "DIALOG_PROMPT");
    Back();
    EXPECT_EQ(TopKey(), "MENU");
    EXPECT_EQ(Flow().AppQuitConfirmationDialog(), nullptr);
}

TEST_F(BackButtonChainTest, ADialogBelowAnotherPopupSwallowsThePress) {
    Go("GO_TO_DIALOG_PROMPT");
    Go("GO_TO_SHOP");
    ASSERT_EQ(TopKey(), "SHOP");
    Back();
    EXPECT_EQ(TopKey(), "SHOP");
    EXPECT_TRUE(Flow().IsViewOnTheStack("DIALOG_PROMPT"));
    EXPECT_EQ(Flow().AppQuitConfirmationDialog(), nullptr);
}

TEST_F(BackButtonChainTest, TheBuilderExitPopupIsConfirmed) {
    Go("GO_TO_GENERIC_MESSAGE_POPUP", {{"POPUP_ID_KEY", std::string("BuilderModeExitPopup")}});
    Back();
    EXPECT_EQ(TopKey(), "MENU");
    const bool* confirmed =
        Tamsel::Flow::FindParameter<bool>(ViewNamed("Menu")->Received["GainFocus"], "POPUP_WAS_CONFIRMED_KEY");
    ASSERT_NE(confirmed, nullptr);
    EXPECT_TRUE(*confirmed);
}

TEST_F(BackButtonChainTest, APressNoActionTakesOpensTheQuitConfirmation) {
    // Another popup's id is not the builder's exit popup: nothing applies.
    Go("GO_TO_GENERIC_MESSAGE_POPUP", {{"POPUP_ID_KEY", std::string("SomeOtherPopup")}});
    Engine::ScopedLogCapture log;
    Back();
    EXPECT_TRUE(
        log.log().Contains(Engine::LogType::Warning, "No valid back button actions. Defaulting to ExitToHomeScreen"));
    EXPECT_NE(Flow().AppQuitConfirmationDialog(), nullptr);
    EXPECT_EQ(TopKey(), "DIALOG_PROMPT");
}

TEST_F(BackButtonChainTest, TheCloseActionAppliesToItsOpenedTargetAndClosesOnce) {
    int closes = 0;
    ParameterDictionary init{
        {std::string(BackButtonCloseAction::TARGET_VIEW), Flow().CurrentView()},
        {std::string(BackButtonCloseAction::CLOSE_ACTION), BackButtonCloseAction::CloseCallback([&] { ++closes; })}};
    BackButtonCloseAction action;
    action.Initialize(&init);
    EXPECT_TRUE(action.CanTriggerAction());
    action.TriggerAction();
    action.TriggerAction();  // the callback was dropped
    EXPECT_EQ(closes, 1);

    Go("GO_TO_SHOP");
    EXPECT_FALSE(action.CanTriggerAction()) << "another view is current";

    BackButtonCloseAction untargeted;
    ParameterDictionary wrongKinds{{std::string(BackButtonCloseAction::TARGET_VIEW), 42},
                                   {std::string(BackButtonCloseAction::CLOSE_ACTION), std::string("no")}};
    untargeted.Initialize(&wrongKinds);
    EXPECT_TRUE(untargeted.CanTriggerAction()) << "no target: any opened view";
    EXPECT_NO_THROW(untargeted.TriggerAction());
}

}  // namespace

namespace {

class SceneBackButtonComponentTest : public FlowTesting::FlowTest {};

TEST_F(SceneBackButtonComponentTest, AScreenWithTheComponentInstallsTheChainWhileLoaded) {
    Tamsel::Racing::RegisterGameFrameworkTypes();
    WriteFlow(R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_OTHER" view="OTHER"/>
  <view key="MENU" name="Menu" exitsOnBack="true"/>
  <view key="OTHER" name="Other"/>
</flow>)");
    Engine::SceneManager::RegisterSceneBuilder("Menu", [](Engine::Scene scene) {
        Engine::GameObject* root = Engine::GameObject::Create("Menu", scene);
        root->AddComponent<Tamsel::Racing::SceneBackButtonViewComponent>();
        root->AddComponent<FlowTesting::RecordingView>();
    });
    AddViewScene("Other");
    StartFlow("MENU");
    EXPECT_EQ(Flow().BackButtonReleased().Count(), 1u);

    Engine::ScopedLogCapture log;
    Flow().OnBackButtonPressed();
    EXPECT_TRUE(log.log().Contains("No valid back button actions"));
    EXPECT_NE(Flow().AppQuitConfirmationDialog(), nullptr);

    ASSERT_TRUE(Flow().TriggerAction("GO_TO_OTHER"));
    RunUntilIdle();
    EXPECT_EQ(Flow().BackButtonReleased().Count(), 0u) << "removed when the screen closed";
}

}  // namespace
