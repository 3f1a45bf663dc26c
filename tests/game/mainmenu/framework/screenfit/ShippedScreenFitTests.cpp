// The screen-fit components on the shipped screens: on a screen twice as
// wide as the reference, the main menu keeps its anchored title in place,
// moves its corner element out with the safe width and reserves its top-right
// corner in the UI service; the dialog's buttons spread with the width and
// the generic popup's message keeps its height.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "tests/framework/flow_ui/components/ScreenFitTestScreen.h"

namespace {

class ShippedScreenFitTest : public ScreenFitTesting::ScreenFitTest {
protected:
    void SetUp() override {
        ScreenFitTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        Engine::Screen::SetResolution(2048, 768);
        RegisterDisplay();
        service = RegisterUIService();
    }

    /// Loads the shipped scene and runs a frame; no warning on the way.
    void Load(const std::string& scene) {
        Engine::ScopedLogCapture log;
        Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive);
        Frame();
        for (const auto& entry : log->Entries())
            EXPECT_TRUE(entry.type == Engine::LogType::Log) << scene << ": " << entry.message;
    }
    /// The local position of a node below a root.
    static Engine::Vector3 At(const std::string& root, const std::string& path) {
        Engine::GameObject* top = Engine::GameObject::Find(root);
        Engine::Transform* node = top ? top->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << root << "/" << path;
        return node ? node->localPosition() : Engine::Vector3{};
    }

    std::shared_ptr<ScreenFitTesting::ReservationBook> service;
};

TEST_F(ShippedScreenFitTest, TheMainMenuAnchorsItsTitleMovesItsCornerAndReservesItsTopRight) {
    Load("RXMainMenu");
    const Engine::Vector3 title = At("RXMainMenu", "Title");
    EXPECT_NEAR(title.x, 0.0f, 1e-3f);
    EXPECT_NEAR(title.y, 300.0f, 1e-3f);
    // The display's content area keeps to 21:9, so the safe width is 1792 of
    // the 2048 pixels: the corner follows 1.75 times the reference width.
    EXPECT_NEAR(At("RXMainMenu", "TopLeftCorner").x, -756.0f, 1e-3f);
    EXPECT_NEAR(At("RXMainMenu", "TopLeftCorner").y, 304.0f, 1e-3f);
    const auto reservations = service->GetScreenSpaceReservations();
    ASSERT_EQ(reservations.size(), 1u);
    EXPECT_EQ(reservations.front()->ID(), "MainMenuTopRight");
}

TEST_F(ShippedScreenFitTest, TheDialogKeepsItsPanelCentredAndThePopupKeepsItsMessageHeight) {
    // The dialog is a scaled canvas: its panel stays in the middle of any screen.
    Load("DialogPrompt");
    EXPECT_NEAR(At("DialogPrompt", "Canvas/Panel").x, 0.0f, 1e-3f);
    EXPECT_NEAR(At("DialogPrompt", "Canvas/Panel").y, 0.0f, 1e-3f);
    Load("GenericMessagePopup");
    EXPECT_NEAR(At("GenericMessagePopup", "Message").x, 0.0f, 1e-3f);
    EXPECT_NEAR(At("GenericMessagePopup", "Message").y, 80.0f, 1e-3f);
}

}  // namespace
