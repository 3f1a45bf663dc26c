// The platform's input pieces: the back button's edges, the stylus read from
// the activity each frame (its angles, and a tilt out of range clamped once
// with one warning), multi-window mode locking the orientation to the
// display's rotation with one hook however often it is entered.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/device/platforms/AndroidDisplay.h"
#include "framework/device/platforms/AndroidMultiWindowMode.h"
#include "framework/device/platforms/AndroidStylus.h"
#include "framework/device/platforms/BackButton.h"
#include "tests/framework/device/platforms/PlatformTesting.h"

namespace {

using namespace Tamsel::Platform;
constexpr float kPi = std::numbers::pi_v<float>;

using AndroidInputTest = PlatformTesting::AndroidTest;

/// Plays frames with the back key held or not, one a frame.
void PlayBack(const std::vector<bool>& held) {
    // Each entry becomes one input frame. The source is filled before it is installed, and it
    // replaces the former one, so a second call starts again from its own first frame.
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    for (const bool back : held) {
        Engine::InputFrame frame;
        frame.back = back;
        source->AddFrame(frame);
    }
    Engine::Input::SetSource(source);
}

TEST_F(AndroidInputTest, TheBackButtonRaisesPressedOnTheKeysDownAndReleasedOnItsUpWhileEnabled) {
    BackButton* button = BackButton::Create();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject()->name(), "BackButton");
    std::vector<std::string> events;
    button->Pressed().Add(Tamsel::Delegate<void()>(&events, [&events] { events.push_back("Pressed"); }));
    button->Released().Add(Tamsel::Delegate<void()>(button, [&events] { events.push_back("Released"); }));

    // The key goes down in the first frame and up in the second. The events follow these edges and
    // not the held state, so a tap of a single frame still gives one of each.
    PlayBack({true, false, false});
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"Pressed"});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Pressed", "Released"})) << "a one-frame tap reaches the flow";

    events.clear();
    button->SetIsEnabled(false);
    PlayBack({true, false});
    Frames(2);
    button->Press();
    button->Release();
    EXPECT_TRUE(events.empty()) << "disabled: neither the key nor the calls raise anything";
    button->SetIsEnabled(true);
    button->Press();
    button->Release();
    // Exactly two events: what happened while the button was disabled is dropped, not replayed
    // when it is enabled again.
    EXPECT_EQ(events, (std::vector<std::string>{"Pressed", "Released"}));
}

TEST_F(AndroidInputTest, TheStylusAnglesComeFromTheActivitysTiltAndOrientation) {
    struct Case {
        float orientation, azimuth;
    };
    // The orientations -pi and pi are the same direction and must give the same azimuth, pi / 2.
    // Orientation 0 stays 0.
    for (const Case c : {Case{-kPi, kPi / 2}, Case{-kPi / 2, kPi}, Case{0.0f, 0.0f}, Case{kPi, kPi / 2}})
        EXPECT_NEAR(AndroidStylus::AzimuthOf(c.orientation), c.azimuth, 1e-5f) << c.orientation;
    // Altitude is otherwise the complement of the tilt: a tilt of 0.5 gives about 1.571 - 0.5 =
    // 1.071. Zero is a special case, as the same sum would make it upright.
    EXPECT_EQ(AndroidStylus::AltitudeOf(0.0f), 0.0f) << "no tilt: 0, not upright";
    EXPECT_NEAR(AndroidStylus::AltitudeOf(0.5f), AndroidStylus::HalfPI - 0.5f, 1e-6f);

    // The distance from the centre shrinks as the pen stands up: altitude pi / 4 lies half way out
    // and altitude 0 on the circle itself. Azimuth 0 points along x and pi / 2 along negative y.
    // Altitude and azimuth both 0 give the centre, not the point (1, 0).
    const Engine::Vector2 tilt = AndroidStylus::ToUnitCirclePoint(kPi / 4, 0.0f);
    EXPECT_NEAR(tilt.x, 0.5f, 1e-6f);
    EXPECT_NEAR(tilt.y, 0.0f, 1e-6f);
    const Engine::Vector2 flat = AndroidStylus::ToUnitCirclePoint(0.0f, kPi / 2);
    EXPECT_NEAR(flat.x, 0.0f, 1e-6f);
    EXPECT_NEAR(flat.y, -1.0f, 1e-6f);
    const Engine::Vector2 none = AndroidStylus::ToUnitCirclePoint(0.0f, 0.0f);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    // The value 2.0 is past pi / 2, about 1.571, and 7.0 is past a full turn, about 6.283. A try
    // block is used because the name of the rejected parameter is checked as well as the type of
    // the exception.
    for (const auto& [altitude, azimuth, name] :
         {std::tuple{-0.1f, 0.0f, "altitude"}, std::tuple{2.0f, 0.0f, "altitude"}, std::tuple{0.5f, 7.0f, "azimuth"},
          std::tuple{0.5f, -0.1f, "azimuth"}}) {
        try {
            AndroidStylus::ToUnitCirclePoint(altitude, azimuth);
            ADD_FAILURE() << name << " out of range accepted";
        } catch (const Tamsel::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    }
}

TEST_F(AndroidInputTest, TheStylusReadsTheActivityBeforeEachFrameAndResetsIt) {
    activity->Returns("resetStylus", Engine::JavaValue());
    auto setPen = [this](float tilt, float orientation) {
        activity->SetField("mStylusTilt", tilt);
        activity->SetField("mStylusOrientation", orientation);
        activity->SetField("mStylusPositionX", 12.0f);
        activity->SetField("mStylusPositionY", 34.0f);
        activity->SetField("mStylusPressure", 0.25f);
    };
    // The tilt is written as the complement of the wanted altitude: pi / 2 - pi / 4 gives pi / 4
    // back. Orientation -pi becomes azimuth pi / 2, so the tilt point is half way out along
    // negative y, at -0.5.
    setPen(AndroidStylus::HalfPI - kPi / 4, -kPi);
    AndroidStylus stylus;
    // If each stylus added its own hook, the single frame below would reset the activity twice and
    // not once.
    AndroidStylus again;  // one hook for the class
    EXPECT_EQ(Tamsel::Utilities::PlayerLoopHooks::GetSubsystemIndex(Engine::PlayerLoopPhase::PreUpdate,
                                                                    AndroidStylus::HookTag) >= 0,
              true);
    Frame();
    EXPECT_NEAR(stylus.AltitudeAngle(), kPi / 4, 1e-5f);
    EXPECT_NEAR(stylus.AzimuthAngle(), kPi / 2, 1e-5f);
    EXPECT_EQ(stylus.Position().x, 12.0f);
    EXPECT_EQ(stylus.Position().y, 34.0f);
    EXPECT_EQ(stylus.Pressure(), 0.25f);
    EXPECT_NEAR(stylus.Tilt().y, -0.5f, 1e-5f);
    EXPECT_EQ(activity->CallCount("resetStylus"), 1);
    EXPECT_NE(stylus.ToString().find("AndroidStylus (AltitudeAngle=0.785"), std::string::npos) << stylus.ToString();

    // A pen the activity reports tilted past flat: clamped, with one warning.
    setPen(3.0f, 0.0f);
    Engine::ScopedLogCapture log;
    Frames(3);
    EXPECT_EQ(stylus.AltitudeAngle(), 0.0f);
    EXPECT_NO_THROW(stylus.Tilt());
    // The same bad reading comes in three frames running but is logged once, so a faulty pen does
    // not fill the log. The resets go on: one from before and three here make four.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(activity->CallCount("resetStylus"), 4);
}

TEST_F(AndroidInputTest, MultiWindowModeLocksTheOrientationToTheDisplaysRotation) {
    auto multiWindow = Engine::JavaBridge::Script(std::string(AndroidMultiWindowMode::JavaClassName));
    multiWindow->Returns("setProxy", Engine::JavaValue());
    int rotation = 1;
    auto display = Engine::JavaBridge::Script(std::string(AndroidDisplay::JavaClassName));
    // The rotation is captured by reference, so the test can turn the display between frames.
    display->On("getDisplaySurfaceRotation", [&rotation] { return rotation; });
    AndroidMultiWindowMode::Initialize();
    ASSERT_NE(AndroidMultiWindowMode::Proxy(), nullptr);
    EXPECT_EQ(multiWindow->CallCount("setProxy"), 1);

    int activations = 0;
    AndroidMultiWindowMode::Activated().Add(Tamsel::Delegate<void()>(&activations, [&activations] { ++activations; }));
    // Entering twice raises Activated twice, but the lock must be hooked in once; the calls
    // counted per frame below tell the two apart.
    Engine::JavaBridge::CallProxy(AndroidMultiWindowMode::Proxy(), "OnMultiWindowModeActivated", {});
    Engine::JavaBridge::CallProxy(AndroidMultiWindowMode::Proxy(), "OnMultiWindowModeActivated", {});
    Frames(2);
    EXPECT_TRUE(AndroidMultiWindowMode::IsActive());
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    // The negated either-or requires both flags to be off: while locked, the screen must not turn
    // by itself.
    EXPECT_FALSE(Engine::Screen::autorotateToPortrait || Engine::Screen::autorotateToLandscapeRight);
    // The frames before this have already asked for the rotation, so the next check takes the
    // difference over one frame.
    const int callsPerFrame = display->CallCount("getDisplaySurfaceRotation");
    Frame();
    EXPECT_EQ(display->CallCount("getDisplaySurfaceRotation") - callsPerFrame, 1) << "one lock, not two";
    // The rotation is read again in each frame while the mode is active, so a change takes effect
    // in the next one.
    rotation = 5;
    Frame();
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Unknown) << "5 is no rotation";

    Engine::JavaBridge::CallProxy(AndroidMultiWindowMode::Proxy(), "OnMultiWindowModeDeactivated", {});
    Frame();
    EXPECT_FALSE(AndroidMultiWindowMode::IsActive());
    // Leaving must turn all four directions on again, or the screen would stay limited after the
    // window mode has ended.
    EXPECT_TRUE(Engine::Screen::autorotateToPortrait && Engine::Screen::autorotateToPortraitUpsideDown &&
                Engine::Screen::autorotateToLandscapeLeft && Engine::Screen::autorotateToLandscapeRight);
    const int afterLeaving = display->CallCount("getDisplaySurfaceRotation");
    Frame();
    EXPECT_EQ(display->CallCount("getDisplaySurfaceRotation"), afterLeaving) << "no lock once left";

    // The rotations 0 to 3 map to the four orientations; a value outside them, such as -1, gives
    // Unknown and no error.
    for (const auto& [value, orientation] :
         {std::pair{0, Engine::ScreenOrientation::Portrait}, std::pair{1, Engine::ScreenOrientation::LandscapeLeft},
          std::pair{2, Engine::ScreenOrientation::PortraitUpsideDown},
          std::pair{3, Engine::ScreenOrientation::LandscapeRight}, std::pair{-1, Engine::ScreenOrientation::Unknown}})
        EXPECT_EQ(AndroidDisplay::OrientationOfRotation(value), orientation) << value;
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AndroidDisplay::GetScreenOrientation(), Engine::ScreenOrientation::Unknown);
}

}  // namespace
