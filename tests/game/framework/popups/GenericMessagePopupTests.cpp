// The generic message popup over a recording menu screen: the message key
// and popup id it is opened with, the answer and id the menu gets back when
// it closes (at once without a button panel, only after the panel has hidden
// with one), and the scene-node button's looks.
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/popups/GenericMessagePopupView.h"
#include "game/framework/popups/SceneNodeUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "tests/framework/flow_ui/support/FlowTestSupport.h"

namespace {

using namespace FlowTesting;
using Tamsel::Racing::EliteUIPanel;
using Tamsel::Racing::GenericMessagePopupView;
using Tamsel::Racing::SceneNodeUIButton;

// The view names must match the scenes registered in SetUp, "Menu" and "GenericMessagePopup",
// while the keys are what the tests trigger and compare. CLOSE names no view of its own; closing
// the popup leads back to the menu below it.
constexpr const char* kPopupFlowGraph = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_GENERIC_MESSAGE_POPUP" view="GENERIC_MESSAGE_POPUP" popup="true"/>
  <view key="MENU" name="Menu"/>
  <view key="GENERIC_MESSAGE_POPUP" name="GenericMessagePopup" defaultAction="CLOSE"/>
</flow>)";

class GenericMessagePopupTest : public FlowTest {
protected:
    // Types, flow and both scenes have to be in place before StartFlow, which already needs the
    // menu's scene.
    void SetUp() override {
        FlowTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        WriteFlow(kPopupFlowGraph);
        AddViewScene("Menu");
        // The builder runs when the popup's scene is loaded, not here. A test can therefore still
        // set withPanel after SetUp, as long as it does so before Open, and `popup` has no value
        // until then.
        Engine::SceneManager::RegisterSceneBuilder("GenericMessagePopup", [this](Engine::Scene scene) {
            Engine::GameObject* root = Engine::GameObject::Create("GenericMessagePopup", scene);
            // The root stays inactive while its parts are created and assigned, so the popup
            // becomes active only with all its references filled in.
            root->SetActive(false);
            popup = root->AddComponent<GenericMessagePopupView>();
            popup->m_Message = Engine::GameObject::Create("Message", root->transform())
                                   ->AddComponent<Tamsel::UI::Components::Text::LocalizedText>();
            Engine::GameObject* buttons = Engine::GameObject::Create("Buttons", root->transform());
            popup->m_ConfirmButton =
                Engine::GameObject::Create("Confirm", buttons->transform())->AddComponent<Tamsel::UI::UIButton>();
            popup->m_CancelButton =
                Engine::GameObject::Create("Cancel", buttons->transform())->AddComponent<Tamsel::UI::UIButton>();
            if (withPanel) {
                auto* panel = buttons->AddComponent<EliteUIPanel>();
                // Short enough to finish within the 30 frames the panel test runs, yet long enough
                // to be still under way after a single frame.
                panel->SetAnimationDuration(0.25f);
                panel->SetHiddenPositionDiff({0, -5, 0});
                popup->m_ButtonPanel = panel;
            }
            root->SetActive(true);
        });
        StartFlow("MENU");
    }

    // Returns void because the fatal assertions of GoogleTest need it. The last one also proves
    // that the view on show is the one the scene builder made.
    void Open(const ParameterDictionary& parameters) {
        ASSERT_TRUE(Flow().TriggerAction("GO_TO_GENERIC_MESSAGE_POPUP", parameters));
        RunUntilIdle();
        ASSERT_EQ(Flow().CurrentView(), popup);
    }
    /// The parameters the menu got back when it regained the focus.
    static const ParameterDictionary& Returned() { return ViewNamed("Menu")->Received["GainFocus"]; }

    // Read by the scene builder while the popup loads; changing it after Open has no effect on the
    // popup already built.
    bool withPanel = false;
    GenericMessagePopupView* popup = nullptr;
};

TEST_F(GenericMessagePopupTest, ConfirmingWithoutAPanelClosesAtOnceWithTheAnswerAndId) {
    Open({{"GENERIC_MESSAGE_LOCALIZED_KEY", std::string("SAVE_QUIT_POPUP")},
          {"POPUP_ID_KEY", std::string("BuilderModeExitPopup")}});
    EXPECT_EQ(popup->m_Message->LocalizedKey, "SAVE_QUIT_POPUP");
    EXPECT_EQ(popup->PopupID(), "BuilderModeExitPopup");

    // Invoking the response stands in for a tap and goes through the listener the popup added to
    // its button, so the wiring is tested along with the answer.
    popup->m_ConfirmButton->ButtonFiredResponse.Invoke();
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "MENU");
    const bool* confirmed = Tamsel::Flow::FindParameter<bool>(Returned(), "POPUP_WAS_CONFIRMED_KEY");
    // FindParameter gives a pointer that is null when the parameter is missing, so this must stop
    // the test before the value is read.
    ASSERT_NE(confirmed, nullptr);
    EXPECT_TRUE(*confirmed);
    EXPECT_EQ(Text(Returned(), "POPUP_ID_KEY"), "BuilderModeExitPopup");
}

TEST_F(GenericMessagePopupTest, CancellingWithoutAnIdClosesWithFalseAndNoId) {
    // With no parameters the popup has neither a message key nor an id, and it must still open.
    Open({});
    popup->m_CancelButton->ButtonFiredResponse.Invoke();
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "MENU");
    const bool* confirmed = Tamsel::Flow::FindParameter<bool>(Returned(), "POPUP_WAS_CONFIRMED_KEY");
    // A missing answer and a false one are different results: the menu must find the parameter and
    // read false from it.
    ASSERT_NE(confirmed, nullptr);
    EXPECT_FALSE(*confirmed);
    const auto id = Returned().find("POPUP_ID_KEY");
    ASSERT_NE(id, Returned().end());
    // The id's entry is present but holds no value, so the menu has to check for a value and not
    // just for the key.
    EXPECT_FALSE(id->second.has_value());
}

TEST_F(GenericMessagePopupTest, WithAPanelItClosesOnlyOnceThePanelHasHidden) {
    // Must come before Open, because the panel is added while the popup's scene is being built.
    withPanel = true;
    Open({});
    Frames(30);  // the panel's showing completes: that closes nothing
    EXPECT_EQ(Flow().CurrentView(), popup);

    // Confirming only starts the hiding here. The answer is kept until the panel reports that it
    // has hidden, and the popup closes then.
    popup->OnConfirmButtonFired();
    Frame();
    EXPECT_EQ(Flow().CurrentView(), popup) << "still hiding";
    Frames(30);
    RunUntilIdle();
    EXPECT_EQ(Top()->Key(), "MENU");
    const bool* confirmed = Tamsel::Flow::FindParameter<bool>(Returned(), "POPUP_WAS_CONFIRMED_KEY");
    ASSERT_NE(confirmed, nullptr);
    EXPECT_TRUE(*confirmed);
}

// Listener counts are compared because a handler added twice would run twice for one tap, and one
// left behind would still be called after the popup has closed.
TEST_F(GenericMessagePopupTest, ButtonsAreWiredOnceAndUnwiredOnClose) {
    Open({});
    // A plain pointer to the button is taken first, so the same object is examined before and
    // after the popup closes.
    Tamsel::UI::UIButton* confirm = popup->m_ConfirmButton.get();
    EXPECT_EQ(confirm->ButtonFiredResponse.Count(), 1u);
    popup->OnViewLoaded({});  // loading again adds nothing twice
    EXPECT_EQ(confirm->ButtonFiredResponse.Count(), 1u);
    EXPECT_EQ(confirm->ButtonUpResponse.Count(), 1u);
    popup->OnViewClosed();
    EXPECT_EQ(confirm->ButtonFiredResponse.Count(), 0u);
    EXPECT_EQ(confirm->ButtonDownResponse.Count(), 0u);
}

class SceneNodeButtonTest : public EngineTesting::EngineTest {};

TEST_F(SceneNodeButtonTest, PressedThenCancelledShowsOnlyItsUpNode) {
    Engine::GameObject* go = Engine::GameObject::Create("NodeButton");
    auto* button = go->AddComponent<SceneNodeUIButton>();
    Engine::GameObject* up = Engine::GameObject::Create("Up", go->transform());
    Engine::GameObject* down = Engine::GameObject::Create("Down", go->transform());
    button->m_ButtonUpContainerObject = up;
    button->m_ButtonDownContainerObject = down;
    // Called by hand because the two nodes were assigned after the component was added, so their
    // first look has to be set from here.
    button->RefreshVisualStartState();
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());

    button->OnButtonDown();
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    button->OnButtonCancel();
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());

    // Pressed again first, so that the up node's return is the work of the fire and not left over
    // from the cancel.
    button->OnButtonDown();
    button->OnButtonFire();
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
}

}  // namespace

namespace {

class ShippedPopupSceneTest : public EngineTesting::EngineTest {};

// Loads the real scene instead of one built in code, so it catches references that were lost or
// mixed up in the scene's data. The types are registered before the load so that the scene's
// components can be created.
TEST_F(ShippedPopupSceneTest, TheShippedSceneWiresMessageButtonsAndPanel) {
    Tamsel::Racing::RegisterGameFrameworkTypes();
    Engine::SceneManager::LoadScene("GenericMessagePopup");
    Frame();
    const auto popups = Engine::FindObjectsOfType<GenericMessagePopupView>();
    // Fatal, since front() on an empty result would be undefined behaviour.
    ASSERT_EQ(popups.size(), 1u);
    const GenericMessagePopupView* popup = popups.front();
    ASSERT_TRUE(popup->m_Message);
    EXPECT_EQ(popup->m_Message->LocalizedKey, "SAVE_QUIT_POPUP");
    EXPECT_TRUE(popup->m_ConfirmButton);
    EXPECT_TRUE(popup->m_CancelButton);
    // Both fields could be filled and still point to one button, which would then confirm and
    // cancel at the same time.
    EXPECT_NE(popup->m_ConfirmButton.get(), popup->m_CancelButton.get());
    EXPECT_TRUE(popup->m_ButtonPanel);
}

}  // namespace
