// The widget sample scene ("Scenes/WidgetSample") played with scripted
// fingers on a 1024 x 768 screen, where its camera shows one world unit a
// pixel: the toggle, the slider and its step button, the directional
// button, the swipe area, the touch pad, the held button and the game's
// panel with its buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/widgets/UIDirectionalButton.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "framework/flow_ui/widgets/UISlider.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/input/TouchPad.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Log = std::vector<std::string>;

// Loads the scene afresh for each test, and turns points of the world into touches on the screen,
// so the tests can name places as the scene does.
class WidgetSampleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before LoadScene, so the game's component types are known when the scene
        // that uses them is built.
        Tamsel::Racing::RegisterGameFrameworkTypes();
        // Touch() adds half of this size to each point, so the two must change together.
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        Engine::SceneManager::LoadScene("WidgetSample");
        // Gives the scene's objects a few frames to start before a test looks them up or touches
        // them.
        Frames(3);
    }

    template <typename T>
    static T* Find(const char* path) {
        // Null when either the object or the component is not there, so the tests assert on the
        // result before they use it.
        Engine::GameObject* go = Engine::GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// One frame per entry of (world point, phase) for one finger.
    static void Touch(const std::vector<std::pair<Vector2, TouchPhase>>& steps) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        for (const auto& [world, phase] : steps) {
            Engine::TouchPoint finger;
            // The world's origin lies in the middle of the screen, so half the width and height
            // are added: the point (-300, 50) becomes the pixel (212, 434).
            finger.position = {512.0f + world.x, 384.0f + world.y};
            finger.phase = phase;
            Engine::InputFrame frame;
            // The finger's id keeps its default in each frame, so the steps read as one finger
            // moving and not as several.
            frame.touches = {finger};
            source->AddFrame(frame);
        }
        // A last frame with no touch follows the steps, and the frame count below includes it, so
        // the widgets also see the finger gone.
        source->AddFrame(Engine::InputFrame{});
        Engine::Input::SetSource(source);
        Frames(static_cast<int>(steps.size()) + 1);
    }
    static void Tap(Vector2 world) { Touch({{world, TouchPhase::Began}, {world, TouchPhase::Ended}}); }
};

TEST_F(WidgetSampleSceneTest, TheToggleSliderAndArrowsAnswerFingers) {
    auto* toggle = Find<Tamsel::UI::UIToggleButton>("SoundToggle");
    auto* slider = Find<Tamsel::UI::UISlider>("VolumeSlider");
    auto* arrows = Find<Tamsel::UI::UIDirectionalButton>("Arrows");
    ASSERT_TRUE(toggle && slider && arrows);
    ASSERT_NE(toggle->AnimatedSprite.get(), nullptr) << "the toggle's face plays its clips";

    Tap({-300, 50});
    // The first tap turns the toggle off, so the scene must have started it on.
    EXPECT_FALSE(toggle->ButtonOn);

    Touch({{{150, 50}, TouchPhase::Began}, {{214, 50}, TouchPhase::Moved}, {{214, 50}, TouchPhase::Ended}});
    EXPECT_NEAR(slider->CurrentValue(), 75.0f, 0.5f);
    Tap({320, 50});
    EXPECT_GT(slider->CurrentValue(), 75.0f) << "the up button steps the value";

    Log pressed;
    arrows->ButtonLeft->ButtonDownResponse.Add([&] { pressed.push_back("left"); });
    arrows->ButtonRight->ButtonDownResponse.Add([&] { pressed.push_back("right"); });
    // One finger goes from the left arm to the right without lifting, so both arms have to report
    // a press in the course of a single touch.
    Touch({{{-340, -150}, TouchPhase::Began}, {{-260, -150}, TouchPhase::Moved}, {{-260, -150}, TouchPhase::Ended}});
    EXPECT_EQ(pressed, (Log{"left", "right"}));
    // With the finger lifted, the arm pressed last must not linger as the direction.
    EXPECT_EQ(arrows->CurrentDirection(), Tamsel::UI::UIButtonDirection::None);
}

TEST_F(WidgetSampleSceneTest, TheSwipeAreaPadAndHeldButtonAnswerFingers) {
    auto* swipe = Find<Tamsel::Racing::VehicleSelection::SwipeDetector>("SwipeArea");
    auto* pad = Find<Tamsel::Racing::TouchPad>("TouchPad");
    auto* held = Find<Tamsel::Racing::HeldStateUIButton>("HeldButton");
    ASSERT_TRUE(swipe && pad && held);

    int swipes = 0;
    swipe->SwipeEnded.Add([&](const Tamsel::Input::TouchEvent&, Vector2) { ++swipes; });
    Touch({{{200, -150}, TouchPhase::Began}, {{260, -150}, TouchPhase::Moved}, {{260, -150}, TouchPhase::Ended}});
    EXPECT_EQ(swipes, 1);

    EXPECT_FLOAT_EQ(pad->CurrentValue(), 0.5f) << "set up at start by the scene";
    // The finger moves 32 units. As that is a quarter of the pad, the value goes from 0.5 to 0.75.
    Touch({{{-300, -320}, TouchPhase::Began}, {{-268, -320}, TouchPhase::Moved}, {{-268, -320}, TouchPhase::Ended}});
    EXPECT_NEAR(pad->CurrentValue(), 0.75f, 1e-4f) << "a quarter of the pad's width";

    int fires = 0;
    held->ButtonFiredResponse.Add([&] { ++fires; });
    // One touch, twenty frames of resting and a lift. The long rest lets the button fire while the
    // finger is still down, and the lift then tests that it does not fire a second time.
    std::vector<std::pair<Vector2, TouchPhase>> hold{{{250, -320}, TouchPhase::Began}};
    for (int i = 0; i < 20; ++i) hold.push_back({{250, -320}, TouchPhase::Stationary});
    hold.push_back({{250, -320}, TouchPhase::Ended});
    Touch(hold);
    EXPECT_EQ(fires, 1) << "fired once by its canceller, not again by the lift";
}

TEST_F(WidgetSampleSceneTest, ThePanelsSlideAwayAndTheElitePanelsButtonsFollowIt) {
    auto* panel = Find<Tamsel::UI::UIPanel>("Panel");
    auto* elite = Find<Tamsel::Racing::EliteUIPanel>("ElitePanel");
    auto* play = Find<Tamsel::Racing::EliteUIButton>("PlayButton");
    ASSERT_TRUE(panel && elite && play);
    int fires = 0;
    play->ButtonFiredResponse.Add([&] { ++fires; });
    Tap({200, 280});
    EXPECT_EQ(fires, 1);

    panel->Hide();
    elite->Hide();
    // Read before a frame has passed: the button goes off as the slide begins, not when it ends.
    EXPECT_FALSE(play->IsEnabled);
    // Thirty frames are enough for both panels to finish, so their end state can be checked
    // exactly.
    Frames(30);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 550.0f);
    EXPECT_EQ(elite->CurrentStatus(), Tamsel::Racing::EliteUIPanel::ePanelStatus::HIDDEN);
    elite->Show();
    Frames(30);
    EXPECT_TRUE(play->IsEnabled);
    // The same point as the first tap, so a second fire shows that the button is back in its place
    // as well as enabled.
    Tap({200, 280});
    EXPECT_EQ(fires, 2);
}

}  // namespace
