// The canvas widget sample scene ("Scenes/CanvasWidgetSample") on a 1024 x 768 screen
// (its canvas scales 512 x 384 units up by 2), played with scripted taps and
// looked at in the drawn picture.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::Vector2;

class CanvasWidgetSampleTest : public UITesting::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Engine::Screen::SetResolution(1024, 768);
        Engine::Input::setDesktopOverride(false);
        Engine::ScopedLogCapture log;
        Engine::SceneManager::LoadScene("CanvasWidgetSample");
        Frames(2);
        EXPECT_EQ(log->Count(Engine::LogType::Warning) + log->Count(Engine::LogType::Error), 0u);
    }
    void TearDown() override {
        Engine::Input::setDesktopOverride(std::nullopt);
        UITest::TearDown();
    }
    static void Tap(Vector2 at) { Frames(EngineTesting::ScriptCanvasTouches(EngineTesting::TapFrames(at))); }
    /// A pixel's channels near a colour.
    static bool Near(Engine::Color32 pixel, float r, float g, float b) {
        const auto close = [](std::uint8_t got, float want) { return std::abs(got / 255.0f - want) < 0.03f; };
        return close(pixel.r, r) && close(pixel.g, g) && close(pixel.b, b);
    }
};

TEST_F(CanvasWidgetSampleTest, TappedTheToggleShowsItsCheckmarkAndTheSliderItsFillTo75Percent) {
    auto* toggle = Engine::GameObject::Find("Toggle")->GetComponent<Engine::Toggle>();
    auto* slider = Engine::GameObject::Find("Slider")->GetComponent<Engine::Slider>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(slider, nullptr);
    const Vector2 checkmark = EngineTesting::ScreenCentreOf("Checkmark");
    const Vector2 sliderCentre = EngineTesting::ScreenCentreOf("Slider");
    RenderFrame();
    EXPECT_FALSE(Near(ScreenPixel(static_cast<int>(checkmark.x), static_cast<int>(checkmark.y)), 0.1f, 0.5f, 0.2f));

    Tap(EngineTesting::ScreenCentreOf("Toggle"));
    // The handle slides over 140 of the slider's 160 units (280 pixels): 3/4
    // of the way is 35 units (70 pixels) right of its centre.
    Tap(sliderCentre + Vector2(70.0f, 0.0f));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    Frames(10);
    RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(static_cast<int>(checkmark.x), static_cast<int>(checkmark.y)), 0.1f, 0.5f, 0.2f));
    // The fill reaches 40 units right of the centre (3/4 of the 160), the
    // handle covers 25 to 45: blue at 10, the background at 55.
    const int y = static_cast<int>(sliderCentre.y);
    EXPECT_TRUE(Near(ScreenPixel(static_cast<int>(sliderCentre.x) + 20, y), 0.2f, 0.5f, 0.9f));
    EXPECT_TRUE(Near(ScreenPixel(static_cast<int>(sliderCentre.x) + 110, y), 0.8f, 0.8f, 0.8f));
    EXPECT_TRUE(Near(ScreenPixel(static_cast<int>(sliderCentre.x) - 150, y), 0.2f, 0.5f, 0.9f))
        << "the fill starts at the left end";
}

}  // namespace
