// The pause popup and the race-control settings as the game ships them:
// their documents read cleanly, pausing the race scene opens the pause popup
// with its menu, the controls popup opens over it, and play resumes the race
// and closes the popup.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/PausePopupView.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/mode/PauseMenu.h"
#include "game/racing/mode/RaceControlsMenu.h"
#include "game/racing/mode/RaceControlsMenuView.h"
#include "game/racing/mode/SteeringWheelHintPopupView.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

// Opens the race scene through the flow, pauses the race and then works the popups by firing their
// buttons and flow actions. PausedRaceScene is the common start of the two race tests; after it,
// TopKey tells which view is in front, and each change is awaited for at most 60 frames before
// being asserted. The race context obtained at the start is kept throughout, so that its state can
// be checked again once the popups are gone.
class PausePopupSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }
    static FlowManager& Flow() { return *FlowManager::Instance(); }
    /// The race scene opened by the flow and its race paused; null without a race.
    RacingModeContext* PausedRaceScene() {
        Flow().Initialize("XML/Flow", "", "GAME_SCENE");
        Flow().Launch();
        Frames(3);
        auto* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>();
        if (race == nullptr) return nullptr;
        // Only the race's state is set here; the popup follows from it some frames later. The wait
        // does not report a timeout, so callers check TopKey themselves where they need the popup.
        race->SetState(eRacingModeStateID::PAUSE);
        for (int i = 0; i < 60 && TopKey() != "PAUSE_POPUP"; ++i) Frame();
        return race;
    }
    // Gives an empty key while there is no view, so the waiting loops can call it at any moment of
    // a change.
    static std::string TopKey() { return Flow().CurrentView() != nullptr ? Flow().CurrentView()->Key() : ""; }
};

TEST_F(PausePopupSceneTest, ThePopupDocumentsReadCleanly) {
    for (const char* scene :
         {"Scenes/PausePopup", "Scenes/RaceControlsMenuPopup", "Scenes/SteeringWheelOnboardingPopup",
          "Scenes/SteeringWheelHintPopup", "Scenes/SteeringWheelHintMultiplayerPopup"}) {
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(scene);
        EXPECT_TRUE(report.ok()) << scene << ": " << report.ToString();
    }
}

TEST_F(PausePopupSceneTest, PausingTheRaceOpensThePauseMenuAndPlayResumesIt) {
    // Spans the whole round trip, from opening the scene to the resumed race, and is checked on
    // the last line.
    Engine::ScopedLogCapture log;
    RacingModeContext* race = PausedRaceScene();
    ASSERT_NE(race, nullptr);
    ASSERT_EQ(TopKey(), "PAUSE_POPUP");
    auto* view = dynamic_cast<PausePopupView*>(Flow().CurrentView());
    ASSERT_NE(view, nullptr);
    // This pointer is used again after the controls popup has closed. That works because the pause
    // popup stays on the stack beneath it.
    PauseMenu* menu = view->m_PauseMenu.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->RacePauseState(), nullptr) << "the menu drives the race's pause";
    // The panel takes time to appear; its status is asserted before a button on it is fired.
    Frames(30);
    ASSERT_EQ(menu->m_MainUIPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN);

    menu->m_GoToRaceControlsMenuButton->OnButtonFire();
    for (int i = 0; i < 60 && TopKey() != "RACE_CONTROLS_MENU_POPUP"; ++i) Frame();
    ASSERT_EQ(TopKey(), "RACE_CONTROLS_MENU_POPUP");
    EXPECT_TRUE(Flow().IsViewOnTheStack("PAUSE_POPUP"));
    auto* controls = dynamic_cast<RaceControlsMenuView*>(Flow().CurrentView());
    ASSERT_NE(controls, nullptr);
    RaceControlsMenu* panel = controls->m_RaceControlsMenuSinglePlayer.get();
    ASSERT_NE(panel, nullptr);
    // With a single player, the panel for multiplayer must be switched off, not merely empty.
    EXPECT_FALSE(controls->m_RaceControlsMenuMultiplayerOne->gameObject()->activeSelf()) << "one player";
    Frames(20);
    for (auto* player : {panel->m_LeftVideoPlayer.get(), panel->m_RightVideoPlayer.get()}) {
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->VideoPlaying()) << "the demonstration video on both pictures";
        // Frame numbers start at 0, so the very first picture already counts.
        EXPECT_GE(player->Frame(), 0) << "a decoded picture";
    }
    // The flow's answer is asserted, so a refused action fails here and not after 60 frames of
    // waiting.
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));  // back from the settings
    for (int i = 0; i < 60 && TopKey() != "PAUSE_POPUP"; ++i) Frame();
    ASSERT_EQ(TopKey(), "PAUSE_POPUP");
    Frames(30);
    // Being on top again is not enough: the main panel has to be shown once more before its play
    // button is fired.
    ASSERT_EQ(menu->m_MainUIPanel->CurrentStatus(), EliteUIPanel::ePanelStatus::SHOWN) << "the panel again";

    menu->m_PlayButton->OnButtonFire();
    for (int i = 0; i < 60 && TopKey() != "GAME_SCENE"; ++i) Frame();
    EXPECT_EQ(TopKey(), "GAME_SCENE");
    // Play leads back through the countdown and not straight into driving.
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(PausePopupSceneTest, TheFirstSteeringPopupOfARaceIsTheChoiceAndLeavingItResumesTheRace) {
    Engine::ScopedLogCapture log;
    RacingModeContext* race = PausedRaceScene();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(Flow().TriggerAction("GO_TO_STEERING_WHEEL_ONBOARDING_POPUP"));
    for (int i = 0; i < 60 && TopKey() != "STEERING_WHEEL_ONBOARDING_POPUP"; ++i) Frame();
    ASSERT_EQ(TopKey(), "STEERING_WHEEL_ONBOARDING_POPUP");
    auto* view = dynamic_cast<SteeringWheelHintPopupView*>(Flow().CurrentView());
    ASSERT_NE(view, nullptr);
    // The view holds its manager by a general type; the cast succeeds only if the one in use is
    // the onboarding kind, the one that offers the choice.
    auto* manager = dynamic_cast<SteeringWheelOnboardingUIManager*>(view->m_UIManager.get());
    ASSERT_NE(manager, nullptr);
    Frames(40);
    EXPECT_FALSE(manager->IsWaitingForVideos()) << "the demonstration video prepares";
    for (auto* player : {manager->m_LeftVideoPlayer.get(), manager->m_RightVideoPlayer.get()})
        EXPECT_TRUE(player->VideoPlaying()) << "the demonstration video on both pictures";
    // Checked before anything is pressed: the button that leaves the popup is not on offer while
    // the choice is still open.
    EXPECT_FALSE(manager->m_ScreenButton->gameObject()->activeSelf());
    // The order matters: the steering choice is made first, and only then does the screen button
    // dismiss the popup.
    manager->m_SteeringButton->OnButtonFire();
    manager->m_ScreenButton->OnButtonFire();
    // Waits for the popup to go and not for a particular view; that the race goes on is checked by
    // its state below.
    for (int i = 0; i < 60 && TopKey() == "STEERING_WHEEL_ONBOARDING_POPUP"; ++i) Frame();
    EXPECT_NE(TopKey(), "STEERING_WHEEL_ONBOARDING_POPUP");
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
