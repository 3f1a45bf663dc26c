// The logging package's overlays as the GUI draws them: the debug-buttons
// toggle's place, size, label and press in development builds (and nothing in
// release builds), and a screen capture of a development run that shows the
// frame-rate readout's text and the toggle.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/gui/GUIRecording.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/logging/DebugOverlays.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/core/logging/ShowFPS.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Debugging::DebugOverlays;
using Tamsel::Debugging::DisplayDebugButtons;
using Tamsel::Debugging::ShowFPS;

// The resolution is fixed here because the rectangle checks multiply by 1024 and 768 and the pixel
// scan flips rows with the same 768. Changing it means changing those numbers too.
class DebugOverlaysTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        Engine::Screen::SetResolution(1024, 768);
    }
};

TEST_F(DebugOverlaysTest, TheToggleSitsAtItsFractionsOfTheScreenAndFlipsThePreference) {
    Engine::Application::setIsDevelopmentBuild(true);
    Engine::GameObject::Create("Toggle")->AddComponent<DisplayDebugButtons>();
    Frame();
    const Engine::GUIControlRecord* toggle = Engine::GUIRecording::Find("Debug Buttons: ON");
    ASSERT_NE(toggle, nullptr);
    // The toggle fills the right quarter and top tenth of the screen: x is 768, width 256 and
    // height 76.8, so its right edge, 768 + 256, meets the screen's edge at 1024.
    EXPECT_FLOAT_EQ(toggle->rect.x, 0.75f * 1024);
    EXPECT_FLOAT_EQ(toggle->rect.y, 0.0f);
    EXPECT_FLOAT_EQ(toggle->rect.width, 0.25f * 1024);
    EXPECT_FLOAT_EQ(toggle->rect.height, 0.1f * 768);

    // The fallback of 1 in the read below matters: if the press stored nothing, the read would
    // give 1 and the check for 0 would fail.
    ASSERT_TRUE(Engine::GUITestInput::Click("Debug Buttons: ON"));
    Frames(3);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DisplayDebugButtons::SaveKey, 1), 0);
    EXPECT_NE(Engine::GUIRecording::Find("Debug Buttons: OFF"), nullptr);

    // The press left the preference off, so OFF is the label to look for. A search for ON would
    // come back empty in either build and prove nothing.
    Engine::Application::setIsDevelopmentBuild(false);
    Frame();
    EXPECT_EQ(Engine::GUIRecording::Find("Debug Buttons: OFF"), nullptr) << "release builds draw no toggle";
    EXPECT_EQ(DebugOverlays::Install(), nullptr) << "nor install the overlays";
}

TEST_F(DebugOverlaysTest, ACaptureOfADevelopmentRunShowsTheReadoutsTextAndTheToggle) {
    Engine::Application::setIsDevelopmentBuild(true);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color::black;
    Engine::GameObject* overlays = DebugOverlays::Install();
    ASSERT_NE(overlays, nullptr);
    ASSERT_NE(overlays->GetComponent<ShowFPS>(), nullptr);
    Frames(40);  // more than the half second before the first reading
    ASSERT_FALSE(overlays->GetComponent<ShowFPS>()->OutputText().empty());
    // The order counts: the text is ready first, then a frame is requested and run, and only then
    // is the screen captured.
    Engine::RenderPipeline::RequestFrame();
    Frame();
    const auto capture = Engine::ScreenCapture::CaptureScreenshotAsTexture();

    const Engine::GUIControlRecord* readout = nullptr;
    for (const auto& record : Engine::GUIRecording::Controls())
        if (record.kind == Engine::eGUIControlKind::Label && record.text.find("avg fps") != std::string::npos)
            readout = &record;
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text, "60.00 fps 60.00 avg fps");
    // Light text pixels inside the label, over the box's dark fill and the black screen.
    auto brightPixels = [&](const Engine::Rect& rect) {
        // The casts cut fractions off, so for the toggle, 76.8 high, y runs from 0 to 75 and x
        // from 768 to 1023, inside the captured image.
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                // GUI rows count down from the top while texture rows count up from the bottom, so
                // y = 0 reads row 767.
                const Engine::Color c = capture->GetPixel(x, 768 - 1 - y);
                // All three channels must pass 0.6, which leaves out black, dark fills and
                // strongly coloured pixels.
                if (c.r > 0.6f && c.g > 0.6f && c.b > 0.6f) ++count;
            }
        return count;
    };
    EXPECT_GT(brightPixels(readout->rect), 50) << "the readout's text";
    // This square is the control for the two bright counts: it lies left of the toggle, which
    // starts at x = 768, and below its 76.8 height.
    EXPECT_EQ(brightPixels(Engine::Rect(400, 400, 100, 100)), 0) << "the screen elsewhere";
    const Engine::GUIControlRecord* toggle = Engine::GUIRecording::Find("Debug Buttons: ON");
    ASSERT_NE(toggle, nullptr);
    EXPECT_GT(brightPixels(toggle->rect), 50) << "the toggle's label";
}

}  // namespace
