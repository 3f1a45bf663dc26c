// The button sample scene ("Scenes/ButtonSample") played with scripted
// taps on a 1024 x 768 screen, where its camera shows one world unit a
// pixel: the overlapping buttons, the blocked button under the dialog, the
// press effect and the action button.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tamsel::UI::UIButton;
using Log = std::vector<std::string>;

// Loads the sample scene, listens to the fired response of five of its buttons, and taps world
// points to see which names arrive. SetUp must finish before a tap, since it sets the screen size
// that Tap's pixel arithmetic relies on and subscribes to the buttons. Each tap appends to the
// shared list of fired names, so that list shows both who took a touch and in what order. A button
// that is covered or blocked shows up as a missing name.
class ButtonSampleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        Engine::SceneManager::LoadScene("ButtonSample");
        Frames(3);
        for (const char* name : {"PlayButton", "BackdropButton", "DialogButton", "PressButton", "BlockedButton"}) {
            Engine::GameObject* go = Engine::GameObject::Find(name);
            ASSERT_NE(go, nullptr) << name;
            auto* button = go->GetComponent<UIButton>();
            ASSERT_NE(button, nullptr) << name;
            // The lambda copies the pointer, not the text; that holds because the names are string
            // literals, which outlive the loop.
            button->ButtonFiredResponse.Add([this, name] { fired.push_back(name); });
        }
    }

    /// A tap at the world point (x, y) of the sample's camera.
    void Tap(Vector2 world, const std::function<void()>& whilePressed = {}) {
        // World (0, 0) is the screen's middle, so (140, 200) becomes pixel (652, 584). The sum
        // holds for the resolution chosen in SetUp.
        const Vector2 pixel{512.0f + world.x, 384.0f + world.y};
        Engine::TouchPoint finger;
        finger.position = pixel;
        Engine::InputFrame down;
        down.touches = {finger};
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        // The script holds a single frame with the finger down, so the second Frame call below
        // finds it used up, and that ends the touch.
        source->AddFrame(down);
        Engine::Input::SetSource(source);
        Frame();
        // Runs between press and lift, the one moment at which a pressed look can be read.
        if (whilePressed) whilePressed();
        Frame();  // the finger lifts where it was
    }

    Log fired;
};

TEST_F(ButtonSampleSceneTest, TheFrontButtonTakesTheTapAndTheBackdropOnlyAroundIt) {
    Tap({0, 200});
    Tap({140, 200});
    EXPECT_EQ(fired, (Log{"PlayButton", "BackdropButton"}));
}

TEST_F(ButtonSampleSceneTest, TheDialogsBlockerKeepsTheButtonBehindItFromBeingTouched) {
    Tap({0, -200});
    EXPECT_TRUE(fired.empty());
}

TEST_F(ButtonSampleSceneTest, ThePressButtonSinksAndShrinksWhilePressed) {
    Engine::Transform* press = Engine::GameObject::Find("PressButton")->transform();
    const Vector3 start = press->localPosition();
    Vector3 pressedScale;
    Vector3 pressedPosition;
    // The pressed values are copied inside the callback, because by the time Tap returns the
    // button is back at rest.
    Tap({300, 0}, [&] {
        pressedScale = press->localScale();
        pressedPosition = press->localPosition();
    });
    EXPECT_EQ(pressedScale, Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(pressedPosition, start + Vector3(0, -6, 0));
    EXPECT_EQ(press->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(press->localPosition(), start);
    EXPECT_EQ(fired, (Log{"PressButton"}));
}

TEST_F(ButtonSampleSceneTest, TheActionButtonAsksTheFlowForItsAction) {
    // The capture has to exist before the tap, as the message is logged while the button fires.
    Engine::ScopedLogCapture capture;
    Tap({-300, 0});
    EXPECT_EQ(fired, (Log{"DialogButton"}));
    EXPECT_TRUE(capture->Contains("Can't trigger the action GO_TO_DIALOG_PROMPT as the current view is null"))
        << "the sample shows no view of the flow, so the flow turns the action down";
}

}  // namespace
